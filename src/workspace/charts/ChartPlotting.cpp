/*
 * Fills chart descriptions with data. Bar charts reuse the duty-cycle bar rule, copying its bars
 * and any fixed bottom range into a series. Payback charts get a savings line and a zero line,
 * with the left axis bounds set from the savings. MarkText writes the value marks for both.
 */
#include "workspace/charts/ChartPlotting.h"

#include "engine/FeatureSwitches.h"
#include "engine/NumberText.h"
#include "workspace/editor/DutyCycleChart.h"

#include <algorithm>

namespace {

const QString WholeNumberFormat = QStringLiteral("#,##0");

} // namespace

// Whatever precedes a trailing "#,##0" is kept as a prefix, and the value is appended as
// FormatNumber writes it with no decimals. A currency symbol, a space and "#,##0" therefore give
// that symbol and a space before the number, while a format without "#,##0" is kept whole as the
// prefix.
QString MarkText(const QString &format, double value)
{
    QString prefix = format;
    if (prefix.endsWith(WholeNumberFormat))
        prefix.chop(WholeNumberFormat.size());
    return prefix + QString::fromStdString(FormatNumber(value, 0, 0, 0));
}

void PlotBars(TChartDescription *chart, TChartSeries *series, const TChartLevelValues &x,
              double divisor, const TChartLevelValues &y, const TChartLevelValues &t,
              const TFeatureSwitches &switches)
{
    if (chart == nullptr || series == nullptr)
        return;
    TLevelValues flows{};
    TLevelValues values{};
    TLevelValues times{};
    // As many levels as x holds are copied into the level arrays, with y and t read at the same
    // indexes; levels not filled stay zero.
    for (std::size_t level = 0; level < x.size(); ++level) {
        flows[level] = x[level];
        values[level] = y[level];
        times[level] = t[level];
    }
    // The bar rule is the editor's duty-cycle chart's; here it fills a chart description.
    const std::optional<TBarChartDescription> bars =
        DescribeBars(flows, values, divisor, times, switches, chart->bottomAxis.increment);
    // When DescribeBars gives no description, the series and the axes keep what they held.
    if (!bars)
        return;
    series->points.clear();
    for (const TChartBar &bar : bars->bars)
        series->points.push_back(
            {bar.position, bar.height, MarkText(series->markFormat, bar.height)});
    // A fixed range from the bar rule turns off both automatic bottom bounds; without one the
    // bottom axis is left unchanged.
    if (bars->bottomAxis) {
        chart->bottomAxis.automaticMinimum = false;
        chart->bottomAxis.automaticMaximum = false;
        chart->bottomAxis.minimum = bars->bottomAxis->minimum;
        chart->bottomAxis.maximum = bars->bottomAxis->maximum;
    }
    series->barWidthPercent = bars->barWidthPercent;
}

void PlotPayback(TChartDescription *chart, TChartSeries *line, TChartSeries *zeroLine,
                 const TPaybackColumns &columns, const QString &currencySymbol)
{
    if (chart == nullptr || line == nullptr || zeroLine == nullptr)
        return;
    line->markFormat = currencySymbol + u' ' + WholeNumberFormat;

    // The last column, PaybackColumnCount - 1, is neither drawn nor used for the bound.
    const double start = columns[0];
    // Savings that are negative every year take the curve below the investment: the bound
    // lies under the lowest point drawn, not under the start alone.
    const double lowest =
        *std::min_element(columns.begin(), columns.begin() + (PaybackColumnCount - 1));
    TChartAxis &left = chart->leftAxis;
    left.automaticMaximum = true;
    // A negative start fixes the minimum 10% below the lowest drawn value, so a lowest value of
    // -20000 gives -22000; a start at or above zero leaves the minimum automatic.
    left.automaticMinimum = start >= 0;
    if (start < 0)
        left.minimum = lowest * 1.1;
    left.title = QStringLiteral("\tSavings (") + currencySymbol + u')';

    line->points.clear();
    zeroLine->points.clear();
    // Points sit at x = 0 to PaybackColumnCount - 2, one per drawn column, and the zero line gets
    // a point of value 0 at each of the same x.
    for (int column = 0; column < PaybackColumnCount - 1; ++column) {
        const double value = columns[static_cast<std::size_t>(column)];
        line->points.push_back(
            {static_cast<double>(column), value, MarkText(line->markFormat, value)});
        zeroLine->points.push_back(
            {static_cast<double>(column), 0, MarkText(zeroLine->markFormat, 0)});
    }
}
