#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// What a window is centred on when it is placed.
enum class TCentreOn
{
    Screen, // the middle of the screen's available area
    Parent, // the middle of the window it belongs to; the screen when it has none
};

// The client geometry of a window that wants the client size `wanted` and can shrink to
// `minimum`, with `frame` (title bar and borders) around it, centred on `centre` and kept
// wholly inside `available`. A window that cannot shrink far enough keeps its top-left
// corner, and with it the title bar and the menus, inside `available`.
QRect FitWindowGeometry(const QSize &wanted, const QSize &minimum, const QMargins &frame,
                        const QPoint &centre, const QRect &available);

// Places a window now: no larger than the available area of its screen and wholly on it.
void FitToScreen(QWidget &window, TCentreOn centreOn);

// Places a window with FitToScreen every time it is shown.
void FitToScreenOnShow(QWidget &window, TCentreOn centreOn);

// Places a window with FitToScreen when it is first shown, and afterwards where and as
// large as it was when it was last hidden, moved and shrunk onto the screen as needed.
void FitToScreenOnShowKeepingPlace(QWidget &window, TCentreOn firstCentreOn);
