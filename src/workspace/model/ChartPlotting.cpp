/*
 * Fills chart series: PlotBars plots one bar per level and, with axis snapping on, fixes the
 * bottom axis and scales bar width by its span; PlotPayback sets the left axis and draws the
 * savings line beside a zero line.
 */
#include "workspace/model/ChartPlotting.h"

#include "engine/FeatureSwitches.h"
#include "engine/NumberText.h"

#include <algorithm>

namespace {

const QString WholeNumberFormat = QStringLiteral("#,##0");

} // namespace

QString MarkText(const QString &format, double value)
{
    // Example: the format "$ #,##0" keeps the prefix "$ ", and the number as FormatNumber renders
    // it is appended; any other format is kept whole as the prefix.
    QString prefix = format;
    if (prefix.endsWith(WholeNumberFormat))
        prefix.chop(WholeNumberFormat.size());
    return prefix + QString::fromStdString(FormatNumber(value, 0, 0, 0));
}

void PlotBars(TChartDescription *chart, TChartSeries *series, const TChartLevelValues &x,
              double divisor, const TChartLevelValues &y, const TChartLevelValues &t,
              const TFeatureSwitches &switches)
{
    // A zero divisor returns before the points are cleared, leaving the series as it was.
    if (chart == nullptr || series == nullptr || divisor == 0)
        return;
    const bool snapping = !switches.IsDisabled(TFeature::ChartAxisSnapping);
    series->points.clear();
    // Starting values mean lo never exceeds 100 and hi is never below 1.
    double lo = 100;
    double hi = 1;
    int n = 0;
    for (std::size_t level = 0; level < x.size(); ++level) {
        // Levels whose x or t is not positive are skipped; y and t are read at the same index as
        // x.
        if (!(x[level] > 0 && t[level] > 0))
            continue;
        if (snapping) {
            hi = std::max(hi, static_cast<double>(x[level]));
            lo = std::min(lo, static_cast<double>(x[level]));
        }
        const double height =
            divisor == 1 ? static_cast<double>(y[level]) : static_cast<double>(y[level]) / divisor;
        series->points.push_back(
            {static_cast<double>(x[level]), height, MarkText(series->markFormat, height)});
        ++n;
    }

    double top = 0;
    double bottom = 0;
    if (snapping) {
        const double increment = chart->bottomAxis.increment;
        top = RoundUpToMultiple(hi, increment, 100);
        bottom = RoundDownToMultiple(lo, increment, 0);
        if (top >= bottom) {
            chart->bottomAxis.automaticMinimum = false;
            chart->bottomAxis.automaticMaximum = false;
            chart->bottomAxis.minimum = bottom;
            chart->bottomAxis.maximum = top;
        }
    }

    // Example: 3 bars give width 12; with snapping, a span of 50 doubles it to 24 through the
    // integer quotient 100 / 50, and equal bottom and top give 120.
    int width = 3 * n + 3;
    if (snapping) {
        const int span = static_cast<int>(top - bottom);
        if (bottom == top)
            width = 30 * n + 30;
        else if (span > 0)
            width *= 100 / span;
    }
    series->barWidthPercent = width;
}

void PlotPayback(TChartDescription *chart, TChartSeries *line, TChartSeries *zeroLine,
                 const TPaybackColumns &columns, const QString &currencySymbol)
{
    if (chart == nullptr || line == nullptr || zeroLine == nullptr)
        return;
    line->markFormat = currencySymbol + u' ' + WholeNumberFormat;

    const double start = columns[0];
    TChartAxis &left = chart->leftAxis;
    left.automaticMaximum = true;
    // A negative first column turns off the automatic minimum and sets it 10% below that value:
    // -500 gives -550.
    left.automaticMinimum = start >= 0;
    if (start < 0)
        left.minimum = start * 1.1;
    left.title = QStringLiteral("\tSavings (") + currencySymbol + u')';

    line->points.clear();
    zeroLine->points.clear();
    // Columns 0 to PaybackColumnCount - 2 are plotted, and the zero line gets a point at 0 for
    // each.
    for (int column = 0; column < PaybackColumnCount - 1; ++column) {
        const double value = columns[static_cast<std::size_t>(column)];
        line->points.push_back(
            {static_cast<double>(column), value, MarkText(line->markFormat, value)});
        zeroLine->points.push_back(
            {static_cast<double>(column), 0, MarkText(zeroLine->markFormat, 0)});
    }
}
