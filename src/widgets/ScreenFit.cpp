#include "widgets/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Start, from `start`, of a run of `length` inside [low, low + room): moved in from the
// far end first, so that when it is too long the near end (left, top) stays visible.
int KeepInside(int start, int length, int low, int room)
{
    return std::max(std::min(start, low + room - length), low);
}

QMargins FrameMargins(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

QScreen *ScreenAt(const QPoint &point, const QWidget &window)
{
    if (QScreen *screen = QGuiApplication::screenAt(point))
        return screen;
    if (QScreen *screen = window.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

// Fits a window each time it is shown, and once more when the window manager has put
// its frame around it: the frame's size is only known then.
class TScreenFitFilter final : public QObject
{
public:
    TScreenFitFilter(QWidget &window, TCentreOn centreOn) : QObject(&window), centreOn_(centreOn) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            FitToScreen(*window, centreOn_);
            awaitingFrame_ = FrameMargins(*window).isNull();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (awaitingFrame_ && window->isVisible() && !FrameMargins(*window).isNull()) {
                awaitingFrame_ = false;
                FitToScreen(*window, centreOn_);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    TCentreOn centreOn_;
    bool awaitingFrame_ = false;
};

} // namespace

QRect FitWindowGeometry(const QSize &wanted, const QSize &minimum, const QMargins &frame,
                        const QPoint &centre, const QRect &available)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int width =
        std::max(std::min(wanted.width(), available.width() - frameWidth), minimum.width());
    const int height =
        std::max(std::min(wanted.height(), available.height() - frameHeight), minimum.height());
    const int outerWidth = width + frameWidth;
    const int outerHeight = height + frameHeight;
    const int left =
        KeepInside(centre.x() - outerWidth / 2, outerWidth, available.left(), available.width());
    const int top =
        KeepInside(centre.y() - outerHeight / 2, outerHeight, available.top(), available.height());
    return QRect(left + frame.left(), top + frame.top(), width, height);
}

void FitToScreen(QWidget &window, TCentreOn centreOn)
{
    if (!window.isWindow())
        return;
    if (QLayout *layout = window.layout())
        layout->activate();
    const QWidget *parent =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    const bool onParent = centreOn == TCentreOn::Parent && parent != nullptr && parent->isVisible();
    const QPoint parentCentre = onParent ? parent->frameGeometry().center() : QPoint();
    const QScreen *screen =
        onParent ? ScreenAt(parentCentre, window) : ScreenAt(window.geometry().center(), window);
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QPoint centre = onParent ? parentCentre : available.center();
    // Qt gives a window that was never sized at most two thirds of the screen; the window
    // may have all the room it asks for.
    const QSize wanted = window.size().expandedTo(window.sizeHint());
    const QRect placed =
        FitWindowGeometry(wanted, window.minimumSize(), FrameMargins(window), centre, available);
    window.resize(placed.size());
    // move() places the frame; the frame's top-left is the client's less the margins.
    const QMargins frame = FrameMargins(window);
    window.move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

void FitToScreenOnShow(QWidget &window, TCentreOn centreOn)
{
    window.installEventFilter(new TScreenFitFilter(window, centreOn));
}
