/*
 * Checks how result charts are filled with level values. PlotBars draws one bar for each level
 * whose flow and time are both above zero, divides the values by a divisor, and sets the bar width
 * from the bars; with ChartAxisSnapping enabled it also fixes the bottom axis to the bars' span.
 * PlotPayback draws six yearly savings points and a zero line, and it fixes the left minimum only
 * when the start is negative. SelectChartValues and SelectChartYears choose which series show
 * marks and how many years the bottom axis covers. Each case starts from a fresh
 * DesignResultCharts.
 */
#include "workspace/charts/ChartPlotting.h"

#include "ResultsWorld.h"
#include "common/TestEnvironment.h"
#include "workspace/charts/ResultCharts.h"

#include <gtest/gtest.h>

namespace {

// The ten level flows from 100 down to 10, which become the bars' positions on the bottom axis.
const TChartLevelValues Flows = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

struct TBarsCase
{
    const char *name;
    bool snapping;
    TChartLevelValues flow;
    TChartLevelValues time;
    int width;
    // The bottom axis range while snapping; min > max when it stays automatic.
    double minimum;
    double maximum;
};

TEST(PlotBars, OneBarPerLevelWithFlowAndTimeAndItsWidth)
{
    const TChartLevelValues allTen = {1, 2, 9, 17, 24, 17, 13, 11, 6, 1};
    const TChartLevelValues five = {0, 20, 0, 20, 0, 20, 0, 20, 0, 20};
    const TChartLevelValues middle = {0, 0, 0, 30, 40, 30, 0, 0, 0, 0};
    const TChartLevelValues one = {0, 0, 0, 0, 0, 100, 0, 0, 0, 0};
    // Unsnapped widths are 33 for ten bars, 18 for five and 3 for none; snapped, three bars or one
    // bar get 60, and the two uneven bars get 9. Snapped ranges span the flows that have a bar:
    // 10..100, 50..70, 50..50 for a single bar, and 40..100 for flows 42 and 95.
    const TBarsCase cases[] = {
        {"ten", false, Flows, allTen, 33, 1, 0},
        {"five", false, Flows, five, 18, 1, 0},
        {"none", false, Flows, {}, 3, 1, 0},
        {"ten snapped", true, Flows, allTen, 33, 10, 100},
        {"three snapped", true, Flows, middle, 60, 50, 70},
        {"one snapped", true, Flows, one, 60, 50, 50},
        {"uneven flows snapped",
         true,
         {95, 0, 0, 0, 0, 0, 0, 0, 0, 42},
         {50, 0, 0, 0, 0, 0, 0, 0, 0, 50},
         9,
         40,
         100},
    };
    for (const TBarsCase &c : cases) {
        SCOPED_TRACE(c.name);
        TResultsGuard guard;
        TFeatureSwitches switches = TFeatureSwitches::RunTime();
        if (c.snapping)
            switches.Enable(TFeature::ChartAxisSnapping);
        TResultCharts charts = DesignResultCharts();
        TChartDescription &chart = charts.dutyCycle;
        // Time serves as both the values and the time, with a divisor of 1, so each bar's height
        // is its time percentage.
        PlotBars(&chart, &chart.series[0], c.flow, 1, c.time, c.time, switches);
        const TChartSeries &bars = chart.series[0];
        EXPECT_EQ(bars.barWidthPercent, c.width);
        EXPECT_EQ(chart.BarWidthPercent(), c.width);
        std::size_t expected = 0;
        for (std::size_t i = 0; i < c.flow.size(); ++i)
            expected += c.flow[i] > 0 && c.time[i] > 0 ? 1 : 0;
        EXPECT_EQ(bars.points.size(), expected);
        const bool fixed = c.minimum <= c.maximum;
        EXPECT_EQ(chart.bottomAxis.automaticMinimum, !fixed);
        if (fixed) {
            EXPECT_EQ(chart.bottomAxis.minimum, c.minimum);
            EXPECT_EQ(chart.bottomAxis.maximum, c.maximum);
        }
    }
}

TEST(PlotBars, LevelsWithoutFlowOrTimeDrawNoBarAndValuesAreScaled)
{
    TResultCharts charts = DesignResultCharts();
    TChartDescription &chart = charts.powerRequired;
    const TChartLevelValues flow = {100, 0, 80, 70, 0, 0, 0, 0, 0, 0};
    const TChartLevelValues time = {50, 50, 0, 50, 0, 0, 0, 0, 0, 0};
    // Divided by 1000, 1234567 becomes 1234.567 with the label "1,235", and 1499.5 becomes 1.4995
    // with the label "1". Levels 2 and 3 lack flow or time, so they draw nothing.
    const TChartLevelValues values = {1234567, 2, 3, 1499.5, 5, 6, 7, 8, 9, 10};
    PlotBars(&chart, &chart.series[1], flow, 1000, values, time, TFeatureSwitches::RunTime());
    const std::vector<TChartPoint> expected = {{100, 1234.567, QStringLiteral("1,235")},
                                               {70, 1.4995, QStringLiteral("1")}};
    EXPECT_EQ(chart.series[1].points, expected);
    // Two bars give width 9, as in the uneven-flows case above.
    EXPECT_EQ(chart.series[1].barWidthPercent, 9);

    // No chart, no series or a divisor of 0: nothing is drawn.
    TChartDescription untouched = chart;
    PlotBars(&chart, &chart.series[1], flow, 0, values, time, TFeatureSwitches::RunTime());
    PlotBars(&chart, nullptr, flow, 1, values, time, TFeatureSwitches::RunTime());
    PlotBars(nullptr, &chart.series[1], flow, 1, values, time, TFeatureSwitches::RunTime());
    EXPECT_EQ(chart, untouched);
}

TEST(PlotPayback, ANegativeStartFixesTheLowerBoundUnderEveryPointAndTheTotalIsNotDrawn)
{
    struct TCase
    {
        TPaybackColumns columns;
        bool automaticMinimum;
        double minimum;
    };
    // A start of -10000 gives a bound 10 % under it, -11000. The falling curve ends at -47500, so
    // its bound is -52250. A start of 0 or above leaves the minimum automatic. The seventh column
    // is the total, which neither becomes a point nor moves the bound.
    const TCase cases[] = {
        {{-10000, -7500, -5000, -2500, 0, 2500, 99999}, false, -11000},
        // Negative savings: the curve falls from the investment to -47,500; the bound is
        // under its end, not 10 % under the start (-12,870).
        {{-11700, -18860, -26020, -33180, -40340, -47500, -99999}, false, -52250},
        {{0, -7500, -5000, -2500, 0, 2500, 99999}, true, 0},
        {{250, -7500, -5000, -2500, 0, 2500, 99999}, true, 0},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.columns[0]);
        TResultsGuard guard;
        // Default separators make the mark read "$ -7,500".
        NumberSeparators() = TNumberSeparators{};
        TResultCharts charts = DesignResultCharts();
        TChartDescription &chart = charts.payback;
        const TPaybackColumns &columns = c.columns;
        PlotPayback(&chart, &chart.series[0], &chart.series[1], columns, QStringLiteral("$"));
        EXPECT_EQ(chart.leftAxis.automaticMinimum, c.automaticMinimum);
        EXPECT_TRUE(chart.leftAxis.automaticMaximum);
        if (!c.automaticMinimum) {
            EXPECT_DOUBLE_EQ(chart.leftAxis.minimum, c.minimum);
        }
        EXPECT_EQ(chart.leftAxis.title, QStringLiteral("\tSavings ($)"));
        EXPECT_EQ(chart.series[0].markFormat, QStringLiteral("$ #,##0"));
        ASSERT_EQ(chart.series[0].points.size(), 6u);
        ASSERT_EQ(chart.series[1].points.size(), 6u);
        // The points sit at years 0 to 5, and the second series is a zero line.
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(chart.series[0].points[i].x, static_cast<double>(i));
            EXPECT_EQ(chart.series[0].points[i].y, columns[i]);
            EXPECT_EQ(chart.series[1].points[i].y, 0.0);
        }
        if (c.columns[1] == -7500) {
            EXPECT_EQ(chart.series[0].points[1].mark, QStringLiteral("$ -7,500"));
        }
    }
}

TEST(ChartLists, ShowValuesAndYears)
{
    TResultCharts charts = DesignResultCharts();
    TChartDescription &power = charts.powerRequired;
    // A third entry lets index 2 be selected.
    power.valuesList << QStringLiteral("Inlet Vane ");
    struct TCase
    {
        int index;
        bool present;
        bool drive;
    };
    // Index 1 shows only the drive series' marks, index 2 only the present series' marks, and
    // index 0 neither.
    for (const TCase &c : {TCase{1, false, true}, TCase{2, true, false}, TCase{0, false, false}}) {
        SelectChartValues(power, c.index);
        EXPECT_EQ(power.valuesIndex, c.index);
        EXPECT_EQ(power.series[0].marksVisible, c.present);
        EXPECT_EQ(power.series[1].marksVisible, c.drive);
    }
    // An index beyond the list falls back to 0.
    SelectChartValues(power, 3);
    EXPECT_EQ(power.valuesIndex, 0);

    TChartDescription &payback = charts.payback;
    // The payback chart starts at five years, and index 0 sets it to one.
    EXPECT_EQ(payback.yearsList.last(), QStringLiteral("5 Years"));
    EXPECT_EQ(payback.bottomAxis.maximum, 5);
    SelectChartYears(payback, 0);
    EXPECT_EQ(payback.yearsList.at(0), QStringLiteral("1 Year"));
    EXPECT_EQ(payback.bottomAxis.maximum, 1);
    // On the payback chart, index 1 shows only the first series' marks.
    SelectChartValues(payback, 1);
    EXPECT_TRUE(payback.series[0].marksVisible);
    EXPECT_FALSE(payback.series[1].marksVisible);
}

} // namespace
