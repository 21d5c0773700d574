/*
 * Checks the life-cycle view. It turns TLifeCycleEconomics into texts for NPV, IRR, discounted
 * payback, lifetime energy and CO2, and the settings, plus a chart of cumulative discounted cash
 * flows with a line marking the payback. The settings are given as {years, discount rate,
 * escalation}, as the settings text shows. The last two cases go through the results model, which
 * takes its settings from the program setup and must empty every figure on reset or clear.
 */
#include "workspace/results/LifeCycleView.h"

#include "ResultsWorld.h"
#include "common/TestEnvironment.h"
#include "project/ProgramSetup.h"

#include <gtest/gtest.h>

namespace {

// The five-year case reads 500 kWh and 100.00 Lbs, five times the fixed 100 and 20 passed here.
TLifeCycleEconomics Economics(const std::vector<double> &flows, const TEconomicsSettings &settings)
{
    return LifeCycleEconomics(flows, settings, 100, 20);
}

const TLifeCycleUnits Dollars{QStringLiteral("$"), false, false};

// At a 0 % discount rate the cumulative flows are -900, -600, -300, 0, 300 and 600. They reach 0
// in year 3, which is the payback, and end at 600, which is the NPV. The payback line runs at x =
// 3 from the lowest bar, -900, to the highest, 600.
TEST(LifeCycleView, TextsOfADrivePayingBackWithinThePeriod)
{
    TResultsGuard guard;
    NumberSeparators() = TNumberSeparators{};
    const TLifeCycleView view = BuildLifeCycleView(
        Economics({-900, 300, 300, 300, 300, 300}, {5, 0, 2.5}), Dollars, QStringLiteral("Fan"));
    EXPECT_EQ(view.npv, QStringLiteral("$ 600"));
    EXPECT_EQ(view.irr, QStringLiteral("19.9 %"));
    EXPECT_EQ(view.discountedPayback, QStringLiteral("3.00 Years"));
    EXPECT_EQ(view.lifetimeEnergy, QStringLiteral("500 kWh"));
    EXPECT_EQ(view.lifetimeCo2, QStringLiteral("100.00 Lbs"));
    EXPECT_EQ(
        view.settings,
        QStringLiteral("5 years, discount rate 0.0 %, energy price escalation 2.5 % per year"));

    const TChartDescription &chart = view.chart;
    EXPECT_EQ(chart.title, QStringLiteral("Cumulative Discounted Cash Flow: Fan"));
    const TChartSeries *bars = chart.Series(QStringLiteral("DiscountedCashFlow"));
    ASSERT_NE(bars, nullptr);
    const std::vector<double> expected = {-900, -600, -300, 0, 300, 600};
    ASSERT_EQ(bars->points.size(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t) {
        EXPECT_EQ(bars->points[t].x, static_cast<double>(t));
        EXPECT_EQ(bars->points[t].y, expected[t]);
    }
    // The payback is marked by a line at its time through the bars' range.
    const TChartSeries *payback = chart.Series(QStringLiteral("DiscountedPaybackYear"));
    ASSERT_NE(payback, nullptr);
    ASSERT_EQ(payback->points.size(), 2u);
    EXPECT_EQ(payback->points[0].x, 3.0);
    EXPECT_EQ(payback->points[0].y, -900.0);
    EXPECT_EQ(payback->points[1].y, 600.0);
    EXPECT_NE(chart.Series(QStringLiteral("DiscountedCashFlowZero")), nullptr);
}

// -500 followed by zeros has no rate of return, so the IRR shows a dash. The flows never pay back
// within 2 years, so the payback reads "> 2 Years" and the chart gets no payback line.
TEST(LifeCycleView, NoRateAndNoPaybackWithinThePeriod)
{
    TResultsGuard guard;
    NumberSeparators() = TNumberSeparators{};
    const TLifeCycleView view =
        BuildLifeCycleView(Economics({-500, 0, 0}, {2, 10, 0}), Dollars, QStringLiteral("Pump"));
    EXPECT_EQ(view.irr, QStringLiteral("\u2014"));
    EXPECT_EQ(view.discountedPayback, QStringLiteral("> 2 Years"));
    EXPECT_EQ(view.npv, QStringLiteral("$ -500"));
    EXPECT_EQ(view.chart.Series(QStringLiteral("DiscountedPaybackYear")), nullptr);
}

// Above 1,000 % the rate only says that the drive pays for itself at once.
TEST(LifeCycleView, RatesAboveAThousandPercentAreNotSpelledOut)
{
    TResultsGuard guard;
    NumberSeparators() = TNumberSeparators{};
    // One year from -100: a return of 1050 gives r = 1050/100 - 1 = 9.5, shown as "950.0 %". A
    // return of 1215 gives 1115 %, which is shown only as "> 1,000 %". The discount rate plays no
    // part in either figure.
    const struct
    {
        std::vector<double> flows;
        const char *irr;
    } cases[] = {
        {{-100, 1050}, "950.0 %"},
        {{-100, 1215}, "> 1,000 %"},
        {{-100, 11168}, "> 1,000 %"},
    };
    for (const auto &c : cases) {
        const TLifeCycleView view =
            BuildLifeCycleView(Economics(c.flows, {1, 5, 0}), Dollars, QStringLiteral("Fan"));
        EXPECT_EQ(view.irr, QString::fromUtf8(c.irr));
    }
}

// The settings must be on the program setup before ShowResults, which reads them; restoring them
// afterwards does not change the shown view. Both the project and system cash flows must equal a
// fresh computation with {7, 3, 1}.
TEST(LifeCycleView, ResultsFollowTheProgramSettings)
{
    TResultsWorld world;
    world.AddSystem(10, 4000, 2);
    world.AddSystem(20, 2000);
    const TEconomicsSettings saved = ProgramSetup().Economics();
    ProgramSetup().SetEconomics({7, 3, 1});
    ASSERT_TRUE(world.results->ShowResults(2));
    ProgramSetup().SetEconomics(saved);

    const TLifeCycleView &project = world.results->ProjectLifeCycle();
    EXPECT_EQ(project.economics.Settings, (TEconomicsSettings{7, 3, 1}));
    EXPECT_EQ(project.economics.CashFlows, ProjectEconomics(world.analysis, {7, 3, 1}).CashFlows);
    EXPECT_EQ(world.results->SystemLifeCycle().economics.CashFlows,
              SystemEconomics(*world.analysis.System(2), {7, 3, 1}).CashFlows);
}

// Cleared results show no figures of the project they were shown for.
TEST(LifeCycleView, ResetAndClearDropTheFigures)
{
    // Results are shown again on each pass, so Clear starts from filled figures just as
    // ResetResults did, and both must empty the project texts, the system texts and the cash
    // flows.
    TResultsWorld world;
    world.AddSystem(10, 4000, 2);
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "Clear" : "ResetResults");
        ASSERT_TRUE(world.results->ShowResults(1));
        ASSERT_FALSE(world.results->ProjectLifeCycle().npv.isEmpty());
        if (clear)
            world.results->Clear();
        else
            world.results->ResetResults();
        EXPECT_TRUE(world.results->ProjectLifeCycle().npv.isEmpty());
        EXPECT_TRUE(world.results->SystemLifeCycle().npv.isEmpty());
        EXPECT_TRUE(world.results->ProjectLifeCycle().economics.CashFlows.empty());
    }
}

} // namespace
