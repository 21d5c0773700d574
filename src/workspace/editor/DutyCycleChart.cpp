/*
 * Turns the editor's duty-cycle levels into chart data. DescribeDutyChart copies each level's flow
 * and time share into plain arrays and passes them to DescribeBars. DescribeBars picks the bars,
 * snaps the bottom axis outward and sets the bar width. A failed description becomes an empty one,
 * so the chart always holds some data.
 */
#include "workspace/editor/DutyCycleChart.h"

#include "engine/NumberText.h"

#include <algorithm>

std::optional<TBarChartDescription>
DescribeBars(const TLevelValues &flows, const TLevelValues &values, double divisor,
             const TLevelValues &times, const TFeatureSwitches &switches, double axisIncrement)
{
    if (divisor == 0)
        return std::nullopt;
    const bool snapping = !switches.IsDisabled(TFeature::ChartAxisSnapping);
    TBarChartDescription description;
    // When no level yields a bar, lowest stays 100 and highest stays 1, so the snapped bottom can
    // lie above the top and the axis is left open.
    double lowest = 100;
    double highest = 1;
    for (std::size_t i = 0; i < flows.size(); ++i) {
        const double x = flows[i];
        // A flow or time share of 0 drops the level; the negated test also drops a NaN flow.
        if (!(x > 0 && times[i] > 0))
            continue;
        if (snapping) {
            highest = std::max(highest, x);
            lowest = std::min(lowest, x);
        }
        // A divisor of 1 skips the division and uses the value unchanged.
        const double height = divisor == 1 ? values[i] : values[i] / divisor;
        description.bars.push_back({x, height});
    }
    const int n = static_cast<int>(description.bars.size());
    // Example: 4 bars give a width of 3 * 4 + 3 = 15.
    int width = 3 * n + 3;
    if (snapping) {
        const double top = RoundUpToMultiple(highest, axisIncrement, 100);
        const double bottom = RoundDownToMultiple(lowest, axisIncrement, 0);
        if (top >= bottom)
            description.bottomAxis = TAxisRange{bottom, top};
        // The span is truncated to an int, and the widening below is integer division: a span of
        // 40 gives 100 / 40 = 2, so the width becomes 30.
        const int span = static_cast<int>(top - bottom);
        // A single snapped point, with top equal to bottom, gets a fixed wide bar instead: 4 bars
        // give 150.
        if (top == bottom)
            width = 30 * n + 30;
        else if (span > 0)
            width *= 100 / span;
    }
    description.barWidthPercent = width;
    return description;
}

TDutyCycleChart DescribeDutyChart(const TDutyCycleLevels &levels, const TDutyCycleCheck &check,
                                  const TFeatureSwitches &switches)
{
    TLevelValues flows{};
    TLevelValues times{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        flows[i] = levels[i].flow;
        times[i] = levels[i].time;
    }
    TDutyCycleChart chart;
    chart.title = QStringLiteral("          Duty Cycle");
    chart.barColour = BarColour(check);
    // The time shares serve as both heights and times with divisor 1, so each bar's height is its
    // level's time share.
    chart.chart = DescribeBars(flows, times, 1, times, switches, DutyChartAxisIncrement)
                      .value_or(TBarChartDescription{});
    return chart;
}
