#include "widgets/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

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

// Where a window stood: the middle of its frame and its client size.
struct TPlace
{
    QPoint centre;
    QSize size;
};

// Gives a window the client size `wanted` (less if the screen is smaller) around
// `centre`, or, without one, around what `centreOn` names.
void Place(QWidget &window, const QSize &wanted, const std::optional<QPoint> &centre,
           TCentreOn centreOn)
{
    if (!window.isWindow())
        return;
    if (QLayout *layout = window.layout())
        layout->activate();
    const QWidget *parent =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    const bool onParent =
        !centre && centreOn == TCentreOn::Parent && parent != nullptr && parent->isVisible();
    std::optional<QPoint> middle = centre;
    if (onParent)
        middle = parent->frameGeometry().center();
    const QScreen *screen =
        middle ? ScreenAt(*middle, window) : ScreenAt(window.geometry().center(), window);
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QRect placed = FitWindowGeometry(wanted, window.minimumSize(), FrameMargins(window),
                                           middle.value_or(available.center()), available);
    window.resize(placed.size());
    // move() places the frame; the frame's top-left is the client's less the margins.
    const QMargins frame = FrameMargins(window);
    window.move(placed.topLeft() - QPoint(frame.left(), frame.top()));
}

// Fits a window each time it is shown, and once more when the window manager has put
// its frame around it: the frame's size is only known then. With `keepPlace`, a window
// shown again goes back where it was when it was hidden.
class TScreenFitFilter final : public QObject
{
public:
    TScreenFitFilter(QWidget &window, TCentreOn centreOn, bool keepPlace)
        : QObject(&window), centreOn_(centreOn), keepPlace_(keepPlace)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            Fit(*window);
            awaitingFrame_ = FrameMargins(*window).isNull();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (awaitingFrame_ && window->isVisible() && !FrameMargins(*window).isNull()) {
                awaitingFrame_ = false;
                Fit(*window);
            }
            break;
        case QEvent::Hide:
            if (keepPlace_ && !event->spontaneous()) {
                // QRect::center() rounds down: the window would creep left and up.
                const QRect frame = window->frameGeometry();
                last_ = TPlace{frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2),
                               window->size()};
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Fit(QWidget &window) const
    {
        if (last_)
            Place(window, last_->size, last_->centre, centreOn_);
        else
            FitToScreen(window, centreOn_);
    }

    TCentreOn centreOn_;
    bool keepPlace_;
    bool awaitingFrame_ = false;
    std::optional<TPlace> last_;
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
    // Qt gives a window that was never sized at most two thirds of the screen; the window
    // may have all the room it asks for.
    Place(window, window.size().expandedTo(window.sizeHint()), std::nullopt, centreOn);
}

void FitToScreenOnShow(QWidget &window, TCentreOn centreOn)
{
    window.installEventFilter(new TScreenFitFilter(window, centreOn, false));
}

void FitToScreenOnShowKeepingPlace(QWidget &window, TCentreOn firstCentreOn)
{
    window.installEventFilter(new TScreenFitFilter(window, firstCentreOn, true));
}
