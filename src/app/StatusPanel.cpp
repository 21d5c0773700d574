/*
 * Builds a sunken status-bar label that shows plain text, with left and right margins of one
 * average character width. Its text colour is set through the palette, and it emits Clicked when
 * the left button is released inside the panel.
 */
#include "app/StatusPanel.h"

#include <QMouseEvent>

TStatusPanel::TStatusPanel(const QString &name, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const int margin = fontMetrics().averageCharWidth();
    setContentsMargins(margin, 0, margin, 0);
}

void TStatusPanel::SetTextColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

QColor TStatusPanel::TextColor() const
{
    return palette().color(QPalette::WindowText);
}

void TStatusPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the panel and released outside it does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}
