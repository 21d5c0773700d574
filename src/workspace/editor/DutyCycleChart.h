#pragma once

#include "engine/FeatureSwitches.h"
#include "workspace/editor/DutyCycle.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// A bar chart over the flow levels as data: what a window draws and what a report or
// the command line can print without a chart component.

struct TChartBar
{
    double position = 0; // flow percent
    double height = 0;

    bool operator==(const TChartBar &) const = default;
};

struct TAxisRange
{
    double minimum = 0;
    double maximum = 0;

    bool operator==(const TAxisRange &) const = default;
};

struct TBarChartDescription
{
    std::vector<TChartBar> bars;
    // Bar width in percent of the room a bar has.
    int barWidthPercent = 0;
    // The bottom axis range; none leaves the chart its own range.
    std::optional<TAxisRange> bottomAxis;
};

using TLevelValues = std::array<double, DutyCycleLevelCount>;

// One bar for every level whose flow and time share are above 0, at the flow with the
// height value / divisor. While axis snapping is switched on, the bottom axis is snapped
// outward to multiples of `axisIncrement` and the bars are widened to match. None for a
// divisor of 0.
std::optional<TBarChartDescription>
DescribeBars(const TLevelValues &flows, const TLevelValues &values, double divisor,
             const TLevelValues &times, const TFeatureSwitches &switches, double axisIncrement);

// The editor's duty-cycle chart.
struct TDutyCycleChart
{
    QString title;
    TBarChartDescription chart;
    TDutyCycleColour barColour = TDutyCycleColour::Blue;
};

// The bottom-axis increment of the editor's chart: the flow levels' step.
inline constexpr double DutyChartAxisIncrement = 10;

// Bars of the time shares over the flows, coloured by the check.
TDutyCycleChart DescribeDutyChart(const TDutyCycleLevels &levels, const TDutyCycleCheck &check,
                                  const TFeatureSwitches &switches);
