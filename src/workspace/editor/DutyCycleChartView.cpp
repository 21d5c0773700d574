/*
 * Paints the chart description the widget holds. SetChart stores it and schedules a repaint.
 * paintEvent draws a frame, the title, the height grid with its labels, the flow ticks, both axes
 * and then the bars. The height axis runs to the tallest bar rounded up to a 1-2-5 tick step. The
 * flow axis comes from the description's bottom-axis range, or else from the bars' own positions.
 * Each bar takes barWidthPercent of an equal share of the plot's width.
 */
#include "workspace/editor/DutyCycleChartView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The axis range the chart takes for itself when the description leaves it open: the
// bars' positions with half a bar's room on either side.
TAxisRange OwnRange(const std::vector<TChartBar> &bars)
{
    // With no bars the range is 0 to 100.
    if (bars.empty())
        return {0, 100};
    double lowest = bars.front().position;
    double highest = lowest;
    for (const TChartBar &bar : bars) {
        lowest = std::min(lowest, bar.position);
        highest = std::max(highest, bar.position);
    }
    // The step is the mean gap between positions, and a single bar uses 10. Example: positions 20,
    // 40 and 60 give a step of 20 and a half of 10, so the range is 10 to 70.
    const double step =
        bars.size() > 1 ? (highest - lowest) / static_cast<double>(bars.size() - 1) : 10;
    // Taking at least 1 keeps some margin when all bars sit at one position.
    const double half = std::max(step, 1.0) / 2;
    return {lowest - half, highest + half};
}

// A tick step of 1, 2 or 5 times a power of ten that gives about `count` ticks.
double TickStep(double span, int count)
{
    // A span of zero or less gets a step of 1, which keeps log10 away from non-positive input.
    if (span <= 0)
        return 1;
    const double raw = span / count;
    // Example: a span of 73 over 5 ticks gives raw 14.6 and power 10; 14.6 exceeds 10 but not 20,
    // so the step is 20.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power)
            return factor * power;
    }
    return 10 * power;
}

QColor ColourOf(TDutyCycleColour colour)
{
    // QColor::fromRgb ignores the alpha byte, so the 0xRRGGBB value gives an opaque colour.
    return QColor::fromRgb(static_cast<QRgb>(RgbOf(colour)));
}

} // namespace

TDutyCycleChartView::TDutyCycleChartView(QWidget *parent) : QWidget(parent)
{
    // The paint event fills the whole rect first, so Qt need not erase the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TDutyCycleChartView::SetChart(const TDutyCycleChart &chart)
{
    chart_ = chart;
    // The repaint is only scheduled; several calls in a row give one paint.
    update();
}

QSize TDutyCycleChartView::sizeHint() const
{
    // Both size hints are in font line heights, so they scale with the font.
    const int line = fontMetrics().height();
    return {18 * line, 14 * line};
}

QSize TDutyCycleChartView::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {12 * line, 9 * line};
}

void TDutyCycleChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    // Shrinking by one pixel keeps the frame's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QColor text = palette().color(QPalette::Text);
    painter.setPen(text);
    const QRect titleRect(0, line / 2, width(), line);
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter, chart_.title);

    const std::vector<TChartBar> &bars = chart_.chart.bars;
    double top = 0;
    for (const TChartBar &bar : bars)
        top = std::max(top, bar.height);
    // Taking at least 1 gives TickStep a positive span when every height is 0. Example: a top of
    // 35 gives raw 7, which is above 5, so the step is 10 and yMax is ceil(3.5) * 10 = 40.
    const double yStep = TickStep(std::max(top, 1.0), 5);
    // yMax is at least one step, so yOf never divides by zero.
    const double yMax = std::max(yStep, std::ceil(top / yStep) * yStep);
    const TAxisRange xRange = chart_.chart.bottomAxis.value_or(OwnRange(bars));
    // A span of at least 1 keeps xOf from dividing by zero when the range collapses.
    const double xSpan = std::max(xRange.maximum - xRange.minimum, 1.0);

    // The label column is sized from yMax's label plus half a line.
    const int labelWidth = metrics.horizontalAdvance(QString::number(yMax)) + line / 2;
    // Room for half the last bottom-axis label, which is centred on the plot's edge.
    const int rightMargin =
        std::max(line, metrics.horizontalAdvance(QString::number(xRange.maximum)) / 2 + line / 2);
    const QRect plot(QPoint(labelWidth + line / 2, titleRect.bottom() + line / 2),
                     QPoint(width() - rightMargin, height() - 2 * line));
    // A plot this small shows only the frame and title.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    auto xOf = [&](double x) { return plot.left() + (x - xRange.minimum) / xSpan * plot.width(); };
    auto yOf = [&](double y) { return plot.bottom() - y / yMax * plot.height(); };

    // Grid and axis labels.
    const QColor grid = palette().color(QPalette::Midlight);
    // The half-step slack lets the top line be drawn despite floating-point drift in the repeated
    // additions.
    for (double y = 0; y <= yMax + yStep / 2; y += yStep) {
        const int py = static_cast<int>(std::lround(yOf(y)));
        painter.setPen(grid);
        painter.drawLine(plot.left(), py, plot.right(), py);
        painter.setPen(text);
        painter.drawText(QRect(0, py - line / 2, labelWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    }
    const double xStep = TickStep(xSpan, 5);
    // The first tick is the smallest multiple of the step that is not below the range's minimum.
    for (double x = std::ceil(xRange.minimum / xStep) * xStep; x <= xRange.maximum; x += xStep) {
        const int px = static_cast<int>(std::lround(xOf(x)));
        painter.drawLine(px, plot.bottom(), px, plot.bottom() + line / 4);
        painter.drawText(QRect(px - 2 * line, plot.bottom() + line / 4, 4 * line, line),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(x));
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    if (bars.empty())
        return;
    // Each bar has the plot's width shared out among the bars; it fills its percentage.
    const double room = static_cast<double>(plot.width()) / static_cast<double>(bars.size());
    // Example: a 300-pixel plot with 4 bars gives a room of 75, and 15 percent of it gives a width
    // of 11.25; a width below 2 pixels is raised to 2.
    const double barWidth = std::max(2.0, room * chart_.chart.barWidthPercent / 100.0);
    // The clip keeps bars off the left axis line and cuts off any part that falls outside the
    // plot.
    painter.setClipRect(plot.adjusted(1, 0, 0, 0));
    const QColor fill = ColourOf(chart_.barColour);
    for (const TChartBar &bar : bars) {
        const QRectF shape(QPointF(xOf(bar.position) - barWidth / 2, yOf(bar.height)),
                           QPointF(xOf(bar.position) + barWidth / 2, plot.bottom()));
        painter.fillRect(shape, fill);
    }
}
