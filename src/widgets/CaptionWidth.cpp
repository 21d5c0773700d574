#include "widgets/CaptionWidth.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace {

// Title bars often use a bold font somewhat larger than the window's own.
constexpr double TitleFontScale = 1.2;
// The window icon and the minimise, maximise and close buttons.
constexpr int TitleBarButtons = 4;

} // namespace

int CaptionWidth(const QWidget &window)
{
    QFont font = window.font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * TitleFontScale);
    else
        font.setPixelSize(static_cast<int>(font.pixelSize() * TitleFontScale));
    const QFontMetrics metrics(font);
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return metrics.horizontalAdvance(window.windowTitle()) + TitleBarButtons * button +
           metrics.averageCharWidth() * 4;
}
