#include "workspace/charts/ChartRenderingGeometry.h"

#include "common/TestEnvironment.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TChartSeries Bars(std::vector<double> positions, double height, int widthPercent)
{
    TChartSeries series;
    series.kind = TSeriesKind::Bar;
    series.barWidthPercent = widthPercent;
    for (double x : positions)
        series.points.push_back({x, height, QString()});
    return series;
}

std::vector<double> TenFlows()
{
    return {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
}

TEST(ChartRenderingGeometry, BarsShareTheSpaceOfTheirPositionByTheWidthPercent)
{
    struct TCase
    {
        const char *what;
        std::vector<double> positions;
        int widthPercent;
        bool fixedRange;
        double expectedWidth;
    };
    // Ten bars over the automatic range 5..105 have 10 each, of which 33 % is drawn; five
    // bars 18 % of 20; the same ten bars on a fixed 0..100 axis keep 10 each.
    const TCase cases[] = {
        {"ten bars, 33 %", TenFlows(), 33, false, 3.3},
        {"five bars, 18 %", {100, 80, 60, 40, 20}, 18, false, 3.6},
        {"ten bars on 0..100", TenFlows(), 33, true, 3.3},
        {"one bar", {50}, 6, false, 0.6},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        TChartDescription chart;
        chart.series.push_back(Bars(c.positions, 7, c.widthPercent));
        if (c.fixedRange) {
            chart.bottomAxis.automaticMinimum = chart.bottomAxis.automaticMaximum = false;
            chart.bottomAxis.minimum = 0;
            chart.bottomAxis.maximum = 100;
        }
        const TResolvedAxis bottom = ResolveBottomAxis(chart);
        const std::vector<TBarRect> bars = BarRects(chart, 0, bottom);
        ASSERT_EQ(bars.size(), c.positions.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_NEAR(bars[i].right - bars[i].left, c.expectedWidth, 1e-9);
            EXPECT_NEAR((bars[i].left + bars[i].right) / 2, c.positions[i], 1e-9);
            EXPECT_EQ(bars[i].bottom, 0);
            EXPECT_EQ(bars[i].top, 7);
        }
    }
}

TEST(ChartRenderingGeometry, TwoSeriesStandSideBySideAndNegativeBarsHangFromZero)
{
    TChartDescription chart;
    chart.series.push_back(Bars(TenFlows(), 4, 33));
    chart.series.push_back(Bars(TenFlows(), -2, 33));
    const TResolvedAxis bottom = ResolveBottomAxis(chart);
    EXPECT_EQ(bottom.minimum, 5);
    EXPECT_EQ(bottom.maximum, 105);

    const std::vector<TBarRect> present = BarRects(chart, 0, bottom);
    const std::vector<TBarRect> drive = BarRects(chart, 1, bottom);
    ASSERT_EQ(present.size(), 10u);
    ASSERT_EQ(drive.size(), 10u);
    // Together they fill the 3.3 of their position, the first series on the left.
    EXPECT_NEAR(present[0].left, 100 - 1.65, 1e-9);
    EXPECT_NEAR(present[0].right, 100, 1e-9);
    EXPECT_NEAR(drive[0].left, 100, 1e-9);
    EXPECT_NEAR(drive[0].right, 100 + 1.65, 1e-9);
    EXPECT_EQ(drive[0].bottom, -2);
    EXPECT_EQ(drive[0].top, 0);
}

TEST(ChartRenderingGeometry, OnlyBarSeriesHaveBars)
{
    TChartDescription chart;
    TChartSeries line;
    line.kind = TSeriesKind::Line;
    line.points = {{0, 1, QString()}, {1, 2, QString()}};
    chart.series.push_back(line);
    EXPECT_TRUE(BarRects(chart, 0, ResolveBottomAxis(chart)).empty());
    EXPECT_TRUE(BarRects(chart, 3, ResolveBottomAxis(chart)).empty());
}

TEST(ChartRenderingGeometry, LeftAxisEnclosesZeroOrKeepsItsFixedBound)
{
    TChartDescription chart;
    TChartSeries line;
    line.kind = TSeriesKind::Line;
    line.points = {{0, -5200, QString()}, {5, 1346, QString()}};
    chart.series.push_back(line);

    TResolvedAxis automatic = ResolveLeftAxis(chart);
    EXPECT_LE(automatic.minimum, -5200);
    EXPECT_GE(automatic.maximum, 1346);
    EXPECT_EQ(std::fmod(automatic.minimum, automatic.tickInterval), 0);

    // A negative start fixes the lower bound 10 % below it; only the top follows the data.
    chart.leftAxis.automaticMinimum = false;
    chart.leftAxis.minimum = -5720;
    const TResolvedAxis fixed = ResolveLeftAxis(chart);
    EXPECT_EQ(fixed.minimum, -5720);
    EXPECT_GE(fixed.maximum, 1346);

    // Bars stand on 0 even when all are high.
    TChartDescription bars;
    bars.series.push_back(Bars({50}, 900, 6));
    const TResolvedAxis left = ResolveLeftAxis(bars);
    EXPECT_EQ(left.minimum, 0);
    EXPECT_GT(left.maximum, 900);
}

// A chart too low for its labels asks for fewer: the step grows until they fit, the
// range still encloses every point, and a fixed bound stays where it is.
TEST(ChartRenderingGeometry, LeftAxisWithFewerLabelsStillEnclosesThePoints)
{
    const auto labels = [](const TResolvedAxis &axis) {
        return static_cast<int>(
                   std::floor((axis.maximum - axis.minimum) / axis.tickInterval + 1e-9)) +
               1;
    };
    TChartDescription chart;
    TChartSeries line;
    line.kind = TSeriesKind::Line;
    line.points = {{0, -14800, QString()}, {5, 212000, QString()}, {10, 445559, QString()}};
    chart.series.push_back(line);
    const TResolvedAxis roomy = ResolveLeftAxis(chart);
    EXPECT_EQ(ResolveLeftAxis(chart, 20), roomy);
    for (const int most : {5, 4, 3}) {
        SCOPED_TRACE(most);
        const TResolvedAxis axis = ResolveLeftAxis(chart, most);
        EXPECT_LE(labels(axis), most);
        EXPECT_LE(axis.minimum, -14800);
        EXPECT_GE(axis.maximum, 445559);
        EXPECT_EQ(std::fmod(axis.minimum, axis.tickInterval), 0);
    }
    EXPECT_GT(labels(roomy), 5);

    chart.leftAxis.automaticMinimum = false;
    chart.leftAxis.minimum = -16280;
    const TResolvedAxis fixed = ResolveLeftAxis(chart, 3);
    EXPECT_EQ(fixed.minimum, -16280);
    EXPECT_LE(labels(fixed), 3);
}

// A payback chart cut to fewer than five years: the value range follows the years shown,
// and only their points are shown.
TEST(ChartRenderingGeometry, PointsBeyondTheBottomAxisNeitherShowNorScaleTheLeftAxis)
{
    TChartDescription chart;
    TChartSeries line;
    line.kind = TSeriesKind::Line;
    for (int year = 0; year <= 5; ++year)
        line.points.push_back({static_cast<double>(year), -1000.0 + year * 2000, QString()});
    chart.series.push_back(line);
    chart.bottomAxis.automaticMaximum = false;

    struct TCase
    {
        double years;
        std::vector<bool> shown;
    };
    for (const TCase &c : {TCase{5, {true, true, true, true, true, true}},
                           TCase{2, {true, true, true, false, false, false}},
                           TCase{1, {true, true, false, false, false, false}}}) {
        chart.bottomAxis.maximum = c.years;
        const TResolvedAxis bottom = ResolveBottomAxis(chart);
        std::vector<bool> shown;
        for (const TChartPoint &p : chart.series[0].points)
            shown.push_back(IsOnAxis(bottom, p.x));
        EXPECT_EQ(shown, c.shown) << c.years;

        const double highest = -1000.0 + c.years * 2000;
        const TResolvedAxis left = ResolveLeftAxis(chart);
        EXPECT_GE(left.maximum, highest) << c.years;
        EXPECT_LT(left.maximum, highest + 2 * left.tickInterval) << c.years;
        EXPECT_LE(left.minimum, -1000) << c.years;
    }
}

// Whatever a description holds, the axis has a finite range and a readable number of
// labels, so that drawing it can neither fail nor stall.
TEST(ChartRenderingGeometry, AxesStayDrawable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, double> ranges[] = {{nan, 5}, {0, infinity}, {0, 1e12}, {7, 7}};
    for (const auto &[minimum, maximum] : ranges) {
        SCOPED_TRACE(maximum);
        TChartDescription chart;
        chart.bottomAxis = {QString(), false, false, minimum, maximum, 10};
        chart.leftAxis = {QString(), false, false, minimum, maximum, 0.001};
        for (const TResolvedAxis &axis : {ResolveBottomAxis(chart), ResolveLeftAxis(chart)}) {
            ASSERT_TRUE(std::isfinite(axis.minimum) && std::isfinite(axis.maximum));
            EXPECT_LT(axis.minimum, axis.maximum);
            EXPECT_LE((axis.maximum - axis.minimum) / axis.tickInterval, 50);
        }
    }
}

TEST(ChartRenderingGeometry, NiceTickIntervals)
{
    const std::pair<double, double> cases[] = {
        {100, 20}, {6900, 2000}, {1, 0.2}, {0, 1}, {-3, 1},
    };
    for (const auto &[span, interval] : cases)
        EXPECT_DOUBLE_EQ(NiceTickInterval(span, 5), interval) << span;
}

// A mark's box sits just above its point (below a negative bar) and keeps inside the
// plot at every edge; a plot too low for it keeps it under the title rather than on it.
TEST(ChartRenderingGeometry, ValueMarksKeepInsideThePlot)
{
    // Text 20 wide in a 12 high font: a box of 24 by 14, 3 from its point.
    struct TCase
    {
        const char *where;
        QPointF at;
        bool below;
        QRectF plot;
        QRectF box;
    };
    const QRectF plot(0, 0, 200, 100);
    const TCase cases[] = {
        {"above its point", {100, 50}, false, plot, {88, 33, 24, 14}},
        {"below a negative bar", {100, 50}, true, plot, {88, 53, 24, 14}},
        {"beneath a point at the top", {100, 10}, false, plot, {88, 13, 24, 14}},
        {"above a negative bar at the bottom", {100, 95}, true, plot, {88, 78, 24, 14}},
        {"right of the left edge", {5, 50}, false, plot, {1, 33, 24, 14}},
        {"left of the right edge", {195, 50}, false, plot, {175, 33, 24, 14}},
        {"at the top of a low plot", {100, 5}, false, {0, 0, 200, 10}, {88, 0, 24, 14}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(ValueMarkBox(c.at, 20, 12, c.below, c.plot), c.box) << c.where;
}

} // namespace
