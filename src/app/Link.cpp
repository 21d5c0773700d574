/*
 * Implements the program's hyperlink label. The constructors make it plain-text, underlined and
 * blue. Hover events swap the colour and cursor while the mouse is inside: enterEvent saves the
 * current ones for leaveEvent to restore, and hovering_ keeps a repeated enter or leave from
 * saving or restoring twice. A left-button release inside the label calls Click, which opens url_
 * through DesktopShell or emits Clicked.
 */
#include "app/Link.h"

#include "app/DesktopShell.h"

#include <QMouseEvent>

TLink::TLink(QWidget *parent) : TLink(QString(), parent) {}

TLink::TLink(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // Plain text keeps a caption containing markup from being rendered as rich text.
    setTextFormat(Qt::PlainText);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    SetFontColor(Qt::blue);
    setMinimumWidth(DefaultWidth);
}

QColor TLink::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLink::SetFontColor(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

bool TLink::Click()
{
    if (!url_.isEmpty())
        return DesktopShell().Open(url_);
    emit Clicked();
    return true;
}

void TLink::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    if (hovering_)
        return;
    hovering_ = true;
    savedColor_ = FontColor();
    savedCursor_ = cursor();
    SetFontColor(hoverColor_);
    setCursor(Qt::PointingHandCursor);
}

void TLink::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (!hovering_)
        return;
    hovering_ = false;
    SetFontColor(savedColor_);
    setCursor(savedCursor_);
}

void TLink::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label's rectangle does nothing, so dragging off the link cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}
