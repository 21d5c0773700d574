#pragma once

#include "workspace/charts/ChartDescription.h"

#include <array>

class TFeatureSwitches;

inline constexpr int ChartLevelCount = 10;
inline constexpr int PaybackColumnCount = 7;
using TChartLevelValues = std::array<float, ChartLevelCount>;
using TPaybackColumns = std::array<float, PaybackColumnCount>;

// The value mark of `value` in a mark format: an optional prefix followed by "#,##0",
// which writes the value rounded to a whole number with the locale's thousands separator.
QString MarkText(const QString &format, double value);

// Draws one bar per level whose flow x and time share t are both above 0, at x with the
// height y / divisor, and sets the series' bar width from the number of bars. While
// axis snapping is on, the bottom axis is snapped outward to multiples of its increment
// (at most 100) and the bars widened to match. Nothing happens without a chart or a
// series, or with a divisor of 0.
void PlotBars(TChartDescription *chart, TChartSeries *series, const TChartLevelValues &x,
              double divisor, const TChartLevelValues &y, const TChartLevelValues &t,
              const TFeatureSwitches &switches);

// Draws the initial position and years 1 to 5 (columns 1 to 6; the five-year total of
// column 7 is not drawn) as a line over a zero line. A negative start fixes the left
// axis's lower bound 10 % below the lowest point drawn, so that neither the investment
// nor a curve that falls further (savings below zero) is cut off.
void PlotPayback(TChartDescription *chart, TChartSeries *line, TChartSeries *zeroLine,
                 const TPaybackColumns &columns, const QString &currencySymbol);
