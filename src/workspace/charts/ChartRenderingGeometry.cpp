/*
 * Works out, without drawing, the ranges of both axes, the rectangles of the bars, the series
 * colours and the box of each value mark from a chart description. Every resolved axis passes
 * through Drawable, which makes it finite and non-empty and gives it a usable step. The left axis
 * depends on the bottom one: points whose x falls off the bottom axis do not count toward it.
 * BarRects spreads the bars over the bottom axis's span.
 */
#include "workspace/charts/ChartRenderingGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The number of parts the left axis step aims at before any label limit applies.
constexpr int LeftAxisParts = 6;
// The fraction of the left range added above a positive automatic maximum.
constexpr double HeadRoom = 0.05;
// More labels than this say the axis was given a step that does not fit its range.
constexpr double MostTicks = 50;

bool HasBars(const TChartDescription &chart)
{
    return std::any_of(chart.series.begin(), chart.series.end(),
                       [](const TChartSeries &s) { return s.kind == TSeriesKind::Bar; });
}

// The positions of the first bar series; every bar series of a chart shares them.
std::vector<double> BarPositions(const TChartDescription &chart)
{
    std::vector<double> positions;
    for (const TChartSeries &s : chart.series) {
        if (s.kind != TSeriesKind::Bar)
            continue;
        for (const TChartPoint &p : s.points)
            positions.push_back(p.x);
        break;
    }
    return positions;
}

int BarSeriesCount(const TChartDescription &chart)
{
    return static_cast<int>(
        std::count_if(chart.series.begin(), chart.series.end(),
                      [](const TChartSeries &s) { return s.kind == TSeriesKind::Bar; }));
}

// The data's own range along the bottom axis.
TResolvedAxis DataBottomRange(const TChartDescription &chart)
{
    if (HasBars(chart)) {
        const std::vector<double> positions = BarPositions(chart);
        // A bar chart whose first bar series has no points gets a fixed range of 0 to 100.
        if (positions.empty())
            return {0, 100, 10};
        const auto [low, high] = std::minmax_element(positions.begin(), positions.end());
        // The position step is the mean spacing: bars at 10, 20 and 30 give 10, so the axis runs
        // from 5 to 35. A single bar takes a step of 10, and a spacing below 1 still leaves 0.5 on
        // each side.
        const double step =
            positions.size() > 1 ? (*high - *low) / static_cast<double>(positions.size() - 1) : 10;
        const double half = std::max(step, 1.0) / 2;
        return {*low - half, *high + half, 0};
    }
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const TChartSeries &s : chart.series) {
        for (const TChartPoint &p : s.points) {
            low = std::min(low, p.x);
            high = std::max(high, p.x);
        }
    }
    // A chart with no points at all gets the range 0 to 1.
    if (low > high)
        return {0, 1, 1};
    return {low, high, 0};
}

// A range that can be drawn: finite, not empty, with a step that gives a readable
// number of labels.
TResolvedAxis Drawable(TResolvedAxis axis)
{
    // Non-finite bounds fall back to 0 to 1, and an empty or reversed range gets a span of 1 above
    // its minimum.
    if (!std::isfinite(axis.minimum) || !std::isfinite(axis.maximum))
        axis = {0, 1, 0};
    if (axis.maximum <= axis.minimum)
        axis.maximum = axis.minimum + 1;
    const double span = axis.maximum - axis.minimum;
    // The negated test also catches a NaN step. A span of 35 with no step gets
    // NiceTickInterval(35, 5) = 10.
    if (!(axis.tickInterval > 0) || span / axis.tickInterval > MostTicks)
        axis.tickInterval = NiceTickInterval(span, 5);
    return axis;
}

} // namespace

double NiceTickInterval(double span, int count)
{
    // A span that is zero, negative, NaN or infinite, or a count of 0 or less, gives 1.
    if (!(span > 0) || count <= 0 || !std::isfinite(span))
        return 1;
    // Returns the first of 1, 2 or 5 times the power of ten below raw that reaches raw. 120 in 6
    // parts gives raw 20 and power 10, so 20. A raw of 7 passes all three and gets 10.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power)
            return factor * power;
    }
    return 10 * power;
}

bool IsOnAxis(const TResolvedAxis &axis, double x)
{
    // A point at a bound is on the axis, whatever rounding the bound went through.
    const double tolerance = (axis.maximum - axis.minimum) * 1e-9;
    return x >= axis.minimum - tolerance && x <= axis.maximum + tolerance;
}

TResolvedAxis ResolveBottomAxis(const TChartDescription &chart)
{
    const TChartAxis &axis = chart.bottomAxis;
    const TResolvedAxis data = DataBottomRange(chart);
    TResolvedAxis resolved;
    resolved.minimum = axis.automaticMinimum ? data.minimum : axis.minimum;
    resolved.maximum = axis.automaticMaximum ? data.maximum : axis.maximum;
    // The increment is kept only if Drawable finds it positive and giving at most 50 labels.
    resolved.tickInterval = axis.increment;
    return Drawable(resolved);
}

TResolvedAxis ResolveLeftAxis(const TChartDescription &chart, int mostLabels)
{
    const TChartAxis &axis = chart.leftAxis;
    const TResolvedAxis bottom = ResolveBottomAxis(chart);
    // Both start at 0, so automatic bounds keep 0 inside them.
    double low = 0;
    double high = 0;
    for (const TChartSeries &s : chart.series) {
        for (const TChartPoint &p : s.points) {
            // Non-finite values and points off the bottom axis are ignored.
            if (!std::isfinite(p.y) || !IsOnAxis(bottom, p.x))
                continue;
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    }
    if (!axis.automaticMinimum)
        low = axis.minimum;
    if (!axis.automaticMaximum)
        high = axis.maximum;
    // Set bounds that meet or cross get a span of 1.
    if (high <= low)
        high = low + 1;
    // Room above the highest point for its mark.
    if (axis.automaticMaximum && high > 0)
        high += (high - low) * HeadRoom;

    const auto withStep = [&axis, low, high](double step) {
        TResolvedAxis resolved;
        resolved.tickInterval = step;
        // Automatic bounds round outward to the step; set bounds stay as given.
        resolved.minimum = axis.automaticMinimum ? std::floor(low / step) * step : low;
        resolved.maximum = axis.automaticMaximum ? std::ceil(high / step) * step : high;
        if (resolved.maximum <= resolved.minimum)
            resolved.maximum = resolved.minimum + step;
        return Drawable(resolved);
    };
    // Data from 0 to 100 becomes 0 to 105 with head room. NiceTickInterval(105, 6) = 20 then gives
    // 0 to 120 with 7 labels.
    TResolvedAxis resolved =
        withStep(axis.increment > 0 ? axis.increment : NiceTickInterval(high - low, LeftAxisParts));
    const auto labels = [](const TResolvedAxis &a) {
        // The count includes both ends; the tiny addition keeps a division like 120 / 20 from
        // falling just short of 6.
        return std::floor((a.maximum - a.minimum) / a.tickInterval + 1e-9) + 1;
    };
    const int most = std::max(mostLabels, 3);
    // With mostLabels 4 the loop tries 3 parts: NiceTickInterval(105, 3) = 50 gives 0 to 150 with
    // 4 labels, which fits. A set increment can be replaced here as well, and after 1 part the
    // loop stops whatever the count.
    for (int parts = most - 1; mostLabels > 0 && labels(resolved) > most && parts >= 1; --parts)
        resolved = withStep(NiceTickInterval(high - low, parts));
    return resolved;
}

std::vector<TBarRect> BarRects(const TChartDescription &chart, std::size_t seriesIndex,
                               const TResolvedAxis &bottom)
{
    std::vector<TBarRect> rects;
    if (seriesIndex >= chart.series.size() || chart.series[seriesIndex].kind != TSeriesKind::Bar)
        return rects;
    // slot counts the bar series before this one, which fixes its place within each group.
    int slot = 0;
    for (std::size_t i = 0; i < seriesIndex; ++i)
        slot += chart.series[i].kind == TSeriesKind::Bar ? 1 : 0;
    const TChartSeries &series = chart.series[seriesIndex];
    const std::size_t bars = series.points.size();
    if (bars == 0)
        return rects;

    // Bottom from 5 to 35 with three bars gives room 10, and at 80 % the group is 8. With two bar
    // series each bar is 4 wide, so at x = 10 slot 0 spans 6 to 10 and slot 1 spans 10 to 14.
    const double room = (bottom.maximum - bottom.minimum) / static_cast<double>(bars);
    const double group = room * series.barWidthPercent / 100.0;
    const double width = group / BarSeriesCount(chart);
    for (const TChartPoint &p : series.points) {
        const double left = p.x - group / 2 + slot * width;
        // bottom is min(y, 0) and top is max(y, 0), so for any finite value 0 lies between them.
        rects.push_back({left, left + width, std::min(p.y, 0.0), std::max(p.y, 0.0)});
    }
    return rects;
}

TChartColour SeriesColour(const TChartSeries &series)
{
    // Kind decides first, so a Line or FastLine series keeps its colour whatever its name; only
    // the remaining series go by name suffix.
    const QString &name = series.objectName;
    if (series.kind == TSeriesKind::FastLine)
        return {0, 0, 0};
    if (series.kind == TSeriesKind::Line)
        return {0x1b, 0x7a, 0x3a};
    if (name.endsWith(QStringLiteral("_Drive")))
        return {0x3c, 0xa0, 0x46};
    if (name.endsWith(QStringLiteral("_Compare")))
        return {0xd2, 0x4b, 0x32};
    return {0x2f, 0x6f, 0xb8};
}

QRectF ValueMarkBox(const QPointF &at, double textWidth, double lineHeight, bool below,
                    const QRectF &plot)
{
    // With lineHeight 12 the pad is 2 and the gap 3, giving a box 14 high and textWidth + 4 wide.
    const double pad = lineHeight / 6;
    const double gap = lineHeight / 4;
    QRectF box(0, 0, textWidth + 2 * pad, lineHeight + pad);
    box.moveCenter(at);
    box.moveTop(below ? at.y() + gap : at.y() - gap - box.height());
    // A box past the plot's top goes under its point instead.
    if (box.top() < plot.top())
        box.moveTop(at.y() + gap);
    // The box moves up to sit above its point, but its top never rises above the plot's top.
    if (box.bottom() > plot.bottom())
        box.moveBottom(std::max(plot.top() + box.height(), at.y() - gap));
    // Sideways, the box is pulled 1 unit inside whichever plot edge it crossed.
    if (box.left() < plot.left())
        box.moveLeft(plot.left() + 1);
    if (box.right() > plot.right())
        box.moveRight(plot.right() - 1);
    return box;
}
