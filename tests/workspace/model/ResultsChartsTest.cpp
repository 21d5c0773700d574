/*
 * Checks the chart descriptions the results model builds for one system and for the project:
 * titles, axis titles, series, marks, the order of the report's charts, and the value and year
 * choices made in the window's lists. Each test builds a TResultsWorld, adds systems, and calls
 * ShowResults(1) before it reads Charts(). PrintedCharts gives the report's view, which leaves out
 * those choices.
 */
#include "ResultsWorld.h"
#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultsCharts, TitlesSeriesAndListsOfASystem)
{
    TResultsWorld world;
    world.project.Customer.ProjectName = QStringLiteral("Plant");
    TNrxEnergySystemAnalysis &system = world.AddSystem(1.0f, 1000, 2);
    system.SetSystemName("Supply Fan");
    ASSERT_TRUE(world.results->ShowResults(1));
    const TResultCharts &charts = world.results->Charts();

    struct TCase
    {
        // A reference member binds each case to a chart inside charts, so the cases must not
        // outlive charts.
        const TChartDescription &chart;
        const char *title;
        const char *leftAxis;
    };
    const TCase cases[] = {
        {charts.dutyCycle, "Duty Cycle: Supply Fan", "Time (%)"},
        {charts.payback, "Simple Payback: Supply Fan", "\tSavings ($)"},
        {charts.powerRequired, "Power Required: Supply Fan", "Power (kW)"},
        {charts.energyUsage, "Annual Energy Usage: Supply Fan", "Power (kWh)"},
        {charts.energySavings, "Annual Energy Savings: Supply Fan", "Power (kWh)"},
        // Two units at 1,250 kWh x 2 Lbs: 5,000 Lbs at full flow, above a US ton.
        {charts.co2Emissions, "CO2 Emissions: Supply Fan", "CO2 Emissions ( Ton(s)/US)"},
        {charts.projectPayback, "Simple Payback: Plant", "\tSavings ($)"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.chart.title, QString::fromUtf8(c.title));
        EXPECT_EQ(c.chart.leftAxis.title, QString::fromUtf8(c.leftAxis));
    }

    const TChartDescription &co2 = charts.co2Emissions;
    // Series titles keep their trailing spaces. The values list starts with "None", followed by
    // the series in reverse order.
    EXPECT_EQ(co2.series[0].title, QStringLiteral("Inlet Vane "));
    EXPECT_EQ(co2.series[1].title, QStringLiteral("Adjustable Frequency Drive"));
    EXPECT_EQ(co2.valuesList,
              (QStringList{QStringLiteral("None"), QStringLiteral("Adjustable Frequency Drive"),
                           QStringLiteral("Inlet Vane ")}));
    ASSERT_EQ(co2.series[0].points.size(), 1u);
    EXPECT_EQ(co2.series[0].points[0].x, 100);
    EXPECT_NEAR(co2.series[0].points[0].y, 2.5, 1e-6);
    // The point's y of 2.5 tons (5,000 Lbs / 2000) is printed with "#,##0", so its mark rounds to
    // "3".
    EXPECT_EQ(co2.series[0].points[0].mark, QStringLiteral("3"));
    EXPECT_EQ(co2.series[0].markFormat, QStringLiteral("#,##0"));
    EXPECT_EQ(charts.payback.series[0].markFormat, QStringLiteral("$ #,##0"));
    EXPECT_EQ(charts.energySavings.series[0].DisplayName(), QStringLiteral("Savings "));
    EXPECT_EQ(charts.dutyCycle.series[0].DisplayName(), QStringLiteral("DutySeries2"));
    // The step 3 duty chart shows the same points as the results duty chart.
    EXPECT_EQ(charts.step3DutyCycle.series[0].points, charts.dutyCycle.series[0].points);

    std::vector<QString> reportOrder;
    // The report lists seven charts in a fixed order that differs from the member order.
    for (const TChartDescription *chart : charts.ReportCharts())
        reportOrder.push_back(chart->objectName);
    EXPECT_EQ(reportOrder,
              (std::vector<QString>{QStringLiteral("PaybackChart1"), QStringLiteral("DutyChart3"),
                                    QStringLiteral("PowerChart1"), QStringLiteral("PowerChart2"),
                                    QStringLiteral("Co2Chart"), QStringLiteral("SaveChart"),
                                    QStringLiteral("PaybackChart2")}));
}

// A level with flow or time share 0 draws no bar and does not count for the unit: the
// full-flow level below draws 1,250 kW but runs no hours.
TEST(ResultsCharts, LevelsWithoutTimeNeitherDrawNorChooseTheUnit)
{
    TResultsWorld world;
    world.project.Globals.AutoPowerUnit = true;
    TNrxEnergySystemAnalysis &system = world.AddSystem(1000, 1000);
    // Level 1 gets no time share, so the one bar left belongs to level 6, at x 50.
    system.SetFlowTime(1, 0);
    system.SetFlowTime(6, 100);
    ASSERT_TRUE(world.results->ShowResults(1));
    const TResultCharts &charts = world.results->Charts();
    EXPECT_EQ(charts.powerRequired.leftAxis.title, QStringLiteral("Power (kW)"));
    ASSERT_EQ(charts.powerRequired.series[0].points.size(), 1u);
    EXPECT_EQ(charts.powerRequired.series[0].points[0].x, 50);
    EXPECT_EQ(charts.powerRequired.series[0].barWidthPercent, 6);
    // 156.25 kW present for 1,000 hours: above 1,000 kWh, so the energy charts use MWh.
    EXPECT_EQ(charts.energyUsage.leftAxis.title, QStringLiteral("Power (MWh)"));
    // 156.25 kW for 1,000 hours is 156,250 kWh, which reads as 156.25 on the MWh axis.
    EXPECT_NEAR(charts.energyUsage.series[0].points[0].y, 156.25, 1e-3);

    world.project.Globals.AutoPowerUnit = false;
    ASSERT_TRUE(world.results->ShowResults(1));
    // With AutoPowerUnit off, a refresh falls back to kWh for the same values.
    EXPECT_EQ(world.results->Charts().energyUsage.leftAxis.title, QStringLiteral("Power (kWh)"));
}

TEST(ResultsCharts, PresentSeriesTakesTheApplicationWithoutAFlowControl)
{
    TResultsWorld world;
    world.AddSystem(1.0f, 1000, 1, 0, 2);
    ASSERT_TRUE(world.results->ShowResults(1));
    // With no flow control, the present series is named after the application.
    EXPECT_EQ(world.results->Charts().powerRequired.series[0].title, QStringLiteral("Fan System "));
}

TEST(ResultsCharts, ValuesChoicesOfOneSeriesChartsSurviveARefresh)
{
    TResultsWorld world;
    world.AddSystem(1.0f, 1000);
    ASSERT_TRUE(world.results->ShowResults(1));
    world.results->SelectValues(QStringLiteral("SaveChart"), 1);
    world.results->SelectValues(QStringLiteral("PowerChart1"), 2);
    world.results->SelectYears(QStringLiteral("PaybackChart2"), 2);
    ASSERT_TRUE(world.results->ShowResults(1));
    const TResultCharts &charts = world.results->Charts();
    // The savings chart keeps choice 1 with its marks shown, while the power chart's choice of 2
    // comes back as 0.
    EXPECT_EQ(charts.energySavings.valuesIndex, 1);
    EXPECT_TRUE(charts.energySavings.series[0].marksVisible);
    EXPECT_EQ(charts.powerRequired.valuesIndex, 0);
    EXPECT_FALSE(charts.powerRequired.series[0].marksVisible);
    EXPECT_EQ(charts.projectPayback.yearsIndex, 2);
    // The bottom axis maximum is the years index plus one: index 2 gives 3, and the reset to index
    // 4 gives 5.
    EXPECT_EQ(charts.projectPayback.bottomAxis.maximum, 3);

    world.results->ResetPaybackAxes();
    EXPECT_EQ(world.results->Charts().projectPayback.yearsIndex, 4);
    EXPECT_EQ(world.results->Charts().projectPayback.bottomAxis.maximum, 5);
}

// What the report prints is the charts' default view: the choices of the window's lists
// stay with the window.
TEST(ResultsCharts, PrintedChartsKeepTheirDefaultView)
{
    TResultsWorld untouched;
    untouched.AddSystem(1.0f, 1000);
    ASSERT_TRUE(untouched.results->ShowResults(1));

    TResultsWorld world;
    world.AddSystem(1.0f, 1000);
    ASSERT_TRUE(world.results->ShowResults(1));
    world.results->SelectValues(QStringLiteral("SaveChart"), 1);
    world.results->SelectValues(QStringLiteral("DutyChart3"), 1);
    world.results->SelectYears(QStringLiteral("PaybackChart1"), 0);
    world.results->SelectYears(QStringLiteral("PaybackChart2"), 2);
    // The printed charts equal those of a world with no choices made, both before and after a
    // refresh, while the window's charts keep the choices.
    EXPECT_EQ(world.results->PrintedCharts(), untouched.results->Charts());
    ASSERT_TRUE(world.results->ShowResults(1));
    EXPECT_EQ(world.results->PrintedCharts(), untouched.results->Charts());
    EXPECT_EQ(world.results->Charts().projectPayback.bottomAxis.maximum, 3);
    EXPECT_TRUE(world.results->Charts().energySavings.series[0].marksVisible);
}

TEST(ResultsCharts, PaybackChartsStartAtTheInvestment)
{
    TResultsWorld world;
    world.AddSystem(0.72f, 1000, 2).SetDrivePrice(5000);
    ASSERT_TRUE(world.results->ShowResults(1));
    const TChartDescription &payback = world.results->Charts().payback;
    // The six points run from the investment through five years.
    ASSERT_EQ(payback.series[0].points.size(), 6u);
    EXPECT_EQ(payback.series[0].points[0].y, -10000);
    EXPECT_EQ(payback.series[0].points[0].mark, QStringLiteral("$ -10,000"));
    EXPECT_FALSE(payback.leftAxis.automaticMinimum);
    // The left axis is fixed 10 % below the investment: -10,000 gives -11,000.
    EXPECT_DOUBLE_EQ(payback.leftAxis.minimum, -11000);
    // Cumulative: year 1 pays the drive, each year saves 40 more.
    EXPECT_EQ(payback.series[0].points[5].y, -10000 + 5 * 40);
}

} // namespace
