/*
 * Turns a QLabel into a clickable control: a left-button press arms it, and a release inside the
 * label emits clicked; Space, Return or Enter with no modifier, or only the keypad one, also emit
 * it.
 */
#include "workspace/window/ClickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

TClickLabel::TClickLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void TClickLabel::ShowAsLink()
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    setPalette(colours);
}

void TClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left-button press arms the label; a press of any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the label and released elsewhere is no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the click is emitted, so the next release needs a new press.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void TClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // KeypadModifier lets the keypad's Enter count as a click.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            // A key taken as a click does not reach QLabel; other keys do.
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}
