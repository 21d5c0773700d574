/*
 * Tests the life-cycle economics functions against hand-worked figures. CashFlows turns costs,
 * savings, rebates and settings into yearly flows, and LifeCycleEconomics, InternalRateOfReturn,
 * NetPresentValue and DiscountedPayback derive their figures from those flows. The IRR cases cover
 * flows with two roots, where the root nearest the discount rate is expected, and the limits of
 * the searched range. The payback cases cover flows that pay back and then lose it again. A
 * fixture runs SystemEconomics and ProjectEconomics on the two worked systems, showing that a
 * project sums the systems' flows before computing its rates.
 */
#include "engine/LifeCycleEconomics.h"

#include "EngineTestSupport.h"
#include "engine/NrxEnergyProjectAnalysis.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using TFlows = std::vector<double>;

// The sizes must match first; each year then gets a tolerance relative to its own expected flow.
void ExpectFlows(const TFlows &actual, const TFlows &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t t = 0; t < expected.size(); ++t)
        EXPECT_NEAR(actual[t], expected[t], Tol(expected[t])) << "year " << t;
}

// Presence is asserted first, so the value is compared only when both sides hold one.
void ExpectOptional(const std::optional<double> &actual, const std::optional<double> &expected,
                    double tolerance, const char *what)
{
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, tolerance) << what;
    }
}

// Flows, NPV, IRR and discounted payback worked out by hand (the IRRs by bisection on
// the same flows, independently of this code).
struct TWorkedCase
{
    const char *name;
    // In these cases the inputs read as cost, first-year savings, rebate, and a value that, when
    // nonzero, moves the rebate from year 0 to each of years 1 to N.
    TCashFlowInputs inputs;
    // Settings read as years, discount rate and escalation, both in percent, so {5, 8, 3} gives
    // six flows growing 3 % a year.
    TEconomicsSettings settings;
    TFlows flows;
    double npv;
    std::optional<double> irr;
    std::optional<double> payback;
};

// Case 4 traces escalation: 300 in year 1, then 300 x 1.03 = 309 and 309 x 1.03 = 318.27. In case
// 1 the running sum -900 + 3 x 300 reaches exactly 0 in year 3, which counts as paid back.
const TWorkedCase WorkedCases[] = {
    // d = 0: the NPV is the plain sum; the rebate lowers the purchase once.
    {"one-time rebate, no escalation, no discounting",
     {1000, 300, 100, 0},
     {5, 0, 0},
     {-900, 300, 300, 300, 300, 300},
     600,
     19.85770978732012,
     3.0},
    // The yearly rebate belongs to years 1..N, not to year 0.
    {"yearly rebate never paying back within the period",
     {1000, 200, 100, 100},
     {4, 10, 0},
     {-1000, 300, 300, 300, 300},
     -49.04036609521219,
     7.713847295208353,
     std::nullopt},
    {"escalating savings that never pay back, negative IRR",
     {1000, 100, 0, 0},
     {3, 0, 10},
     {-1000, 100, 110, 121},
     -669,
     -39.189666011534946,
     std::nullopt},
    {"escalation and discounting together",
     {1000, 300, 0, 0},
     {5, 8, 3},
     {-1000, 300, 309, 318.27, 327.8181, 337.652643},
     266.1052656473677,
     17.416849860285076,
     3.849331260232428},
    {"rebates above the costs pay back at once; no rate gives 0",
     {100, 50, 300, 0},
     {2, 5, 0},
     {200, 50, 50},
     200 + 50 / 1.05 + 50 / 1.1025,
     std::nullopt,
     0.0},
    {"no savings at all",
     {500, 0, 0, 0},
     {3, 5, 2},
     {-500, 0, 0, 0},
     -500,
     std::nullopt,
     std::nullopt},
    {"every flow 0", {0, 0, 0, 0}, {10, 5, 2}, TFlows(11, 0.0), 0, std::nullopt, 0.0},
};

TEST(LifeCycleEconomicsTest, HandWorkedCashFlows)
{
    for (const TWorkedCase &c : WorkedCases) {
        SCOPED_TRACE(c.name);
        const TFlows flows = CashFlows(c.inputs, c.settings);
        ExpectFlows(flows, c.flows);
        // The yearly energy and CO2 savings passed in are 2 and 3, so the lifetime figures must
        // equal these times the years, whatever the flows are.
        const TLifeCycleEconomics e = LifeCycleEconomics(flows, c.settings, 2, 3);
        EXPECT_NEAR(e.Npv, c.npv, 1e-9 * std::max(1.0, std::abs(c.npv)));
        ExpectOptional(e.Irr, c.irr, 1e-6, "IRR");
        ExpectOptional(e.DiscountedPayback, c.payback, 1e-9, "payback");
        EXPECT_EQ(e.LifetimeEnergySavings, 2.0 * c.settings.Years);
        EXPECT_EQ(e.LifetimeCo2Savings, 3.0 * c.settings.Years);
    }
}

// A drive bought for 668,496 that saves for 30 years, with costs in its last two years
// (12 % discount, 5 % escalation): its value is 0 at -46.56 % and at 45.53 %.
const TFlows LateCosts = {-668496, 317901, 312426, 306676, 300639, 294300, 287644, 280656,
                          273318,  265613, 257523, 249028, 240108, 230743, 220909, 210584,
                          199742,  188359, 176406, 163855, 150677, 136840, 122311, 107056,
                          91038,   74219,  56559,  38016,  18546,  -1897,  -23363};

TEST(LifeCycleEconomicsTest, IrrIsTheRateNearestTheDiscountRate)
{
    struct TIrrCase
    {
        const char *name;
        TFlows flows;
        double discount;
        std::optional<double> irr;
    };
    // The range ends are checked exactly: {-1, 10001} needs 10000 = 1,000,000 %, the top, which
    // still counts, and 10002 lies just above it. {-1, 0.01} needs -99 %, which is not accepted;
    // {-1, 12.15} gives 11.15, that is 1115 %.
    const TIrrCase cases[] = {
        // (1 + r)^2 - 2.3 (1 + r) + 1.32 = 0 at 10 % and 20 %.
        {"two rates, the lower nearer", {-100, 230, -132}, 5, 10.0},
        {"two rates, the higher nearer", {-100, 230, -132}, 16, 20.0},
        {"costs at the end of a profitable life", LateCosts, 12, 45.534101519743},
        // Positive, then costs: the sign changes the other way round.
        {"loan-like flows", {100, -150}, 5, 50.0},
        // One change of sign: one rate, however high (spreadsheets agree).
        {"pays back within weeks", {-1, 12.15}, 5, 1115.0},
        {"pays back within days", {-100, 11168}, 5, 11068.0},
        {"the top of the range counts", {-1, 10001}, 5, 1000000.0},
        {"above the range", {-1, 10002}, 5, std::nullopt},
        {"the bottom of the range does not", {-1, 0.01}, 5, std::nullopt},
        {"no change of sign", {100, 50, 50}, 5, std::nullopt},
        {"NaN flows", {-1, std::nan("")}, 5, std::nullopt},
    };
    for (const TIrrCase &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOptional(InternalRateOfReturn(c.flows, c.discount), c.irr, 1e-6, "IRR");
    }
    // The root found is one: the value there is 0 to within a cent of flows of 668,496.
    const std::optional<double> late = InternalRateOfReturn(LateCosts, 12);
    ASSERT_TRUE(late);
    EXPECT_NEAR(NetPresentValue(LateCosts, *late), 0, 1e-2);
}

TEST(LifeCycleEconomicsTest, DiscountedPaybackIsWhenTheSumStaysAboveZero)
{
    struct TPaybackCase
    {
        const char *name;
        TFlows flows;
        std::optional<double> payback;
    };
    const TPaybackCase cases[] = {
        {"a cost paid back in year 3", {-900, 300, 300, 300, 300}, 3.0},
        {"never below 0", {100, 50, -50, 0}, 0.0},
        // Rebates above the cost in year 0, then costs every year.
        {"below 0 after year 0 for good",
         {249485246, -130972566, -133655222, -136337878},
         std::nullopt},
        {"paid back, then lost again at the end", {-100, 150, -100}, std::nullopt},
        {"paid back, lost, and paid back again", {-100, 150, -100, 100}, 2.5},
        {"NaN flows", {-100, std::nan(""), 200}, std::nullopt},
    };
    for (const TPaybackCase &c : cases) {
        SCOPED_TRACE(c.name);
        // With a discount rate of 0 the payback is where the running sum reaches 0 for good. For
        // {-100, 150, -100, 100} the sums are -100, 50, -50, 50, and the last rise from -50 by 100
        // crosses 0 halfway, giving 2.5. {-100, 150, -100} ends at -50, so it has none.
        ExpectOptional(DiscountedPayback(c.flows, 0), c.payback, 1e-9, "payback");
    }
}

TEST(LifeCycleEconomicsTest, SettingsOutsideTheirLimitsAreBroughtToThem)
{
    // Clamped brings years into 1..30, discount into 0..50 and escalation into -10..20. Rates are
    // rounded to one decimal, so 4.25 becomes 4.3 and -0.04 becomes 0. Ten years with NaN rates
    // equal a default TEconomicsSettings.
    const TEconomicsSettings low = TEconomicsSettings{0, -1, -50}.Clamped();
    EXPECT_EQ(low, (TEconomicsSettings{1, 0, -10}));
    const TEconomicsSettings high = TEconomicsSettings{99, 80, 30}.Clamped();
    EXPECT_EQ(high, (TEconomicsSettings{30, 50, 20}));
    const TEconomicsSettings nan = TEconomicsSettings{10, std::nan(""), std::nan("")}.Clamped();
    EXPECT_EQ(nan, TEconomicsSettings{});
    EXPECT_EQ((TEconomicsSettings{10, 4.25, -0.04}.Clamped()), (TEconomicsSettings{10, 4.3, 0}));
    // Years of 0 become 1, so CashFlows returns flows for year 0 and year 1.
    EXPECT_EQ(CashFlows({}, {0, 5, 2}).size(), 2u);
}

// The worked fan (see EngineTestSupport) twice: slot 1 for 2 units with its one-time
// rebates, slot 2 for 3 units with a cheaper drive and no rebates.
class LifeCycleProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The change goes to the global switch set. switches is declared before project, so it
        // saves the set before SetUp runs and restores it after project is destroyed.
        FeatureSwitches().Disable(TFeature::NetDriveCost);
        bool created = false;
        project = std::make_unique<TNrxEnergyProjectAnalysis>(created);
        ASSERT_TRUE(created);
        ASSERT_TRUE(SetUpTwoWorkedSystems(*project));
    }

    // One unit's yearly flow before escalation is 5680 + 483.2136 = 6163.2136, not rounded like
    // Worked::TotalSavings.
    static constexpr double YearlySavings = Worked::CostSavings + Worked::DemandSavings;
    TFeatureSwitchGuard switches;
    std::unique_ptr<TNrxEnergyProjectAnalysis> project;
    const TEconomicsSettings settings{10, 5, 2};
};

TEST_F(LifeCycleProjectTest, SystemsCountEveryUnit)
{
    const TLifeCycleEconomics first = SystemEconomics(*project->System(1), settings);
    ASSERT_EQ(first.CashFlows.size(), 11u);
    // Year 0 for 2 units is -2 x (8000 + 2000) plus 2 x (500 + 201.339), that is -20000 + 1402.678
    // = -18597.322.
    EXPECT_NEAR(first.CashFlows[0], -20000 + 2 * (500 + Worked::DemandChargeRebate), Tol(18597));
    EXPECT_NEAR(first.CashFlows[1], 2 * YearlySavings, Tol(12326));
    EXPECT_NEAR(first.CashFlows[2], 2 * YearlySavings * 1.02, Tol(12572));
    EXPECT_NEAR(first.Npv, 84798.05167062292, 1e-6);
    EXPECT_NEAR(*first.Irr, 67.82480157337837, 1e-6);
    EXPECT_NEAR(*first.DiscountedPayback, 1.6013541365249875, 1e-9);
    // 2 units over 10 years gives the factor 20; CO2 equals energy because the custom factor is 1.
    EXPECT_NEAR(first.LifetimeEnergySavings, 20 * Worked::EnergySavings, Tol(906771));
    EXPECT_NEAR(first.LifetimeCo2Savings, 20 * Worked::EnergySavings, Tol(906771));

    const TLifeCycleEconomics second = SystemEconomics(*project->System(2), settings);
    EXPECT_NEAR(*second.Irr, 125.21952348991054, 1e-6);
}

TEST_F(LifeCycleProjectTest, ProjectSumsTheFlowsNotTheRates)
{
    const TLifeCycleEconomics p = ProjectEconomics(*project, settings);
    // Slot 1's -18597.322 plus slot 2's 3 x -(4000 + 1000) = -15000 gives -33597.322.
    EXPECT_NEAR(p.CashFlows[0], -33597.322, Tol(33597));
    EXPECT_NEAR(p.Npv, 224891.11217655733, 1e-6);
    EXPECT_NEAR(*p.Irr, 93.57041295927453, 1e-6);
    // The project's rate, about 93.57, is more than one point away from the mean of the two
    // systems' rates.
    EXPECT_GT(std::abs(*p.Irr - (67.82480157337837 + 125.21952348991054) / 2), 1);
    EXPECT_NEAR(*p.DiscountedPayback, 1.1490238636125116, 1e-9);
    // 2 units x 10 years plus 3 units x 10 years gives 50.
    EXPECT_NEAR(p.LifetimeEnergySavings, 50 * Worked::EnergySavings, Tol(2266928));
}

TEST_F(LifeCycleProjectTest, ProjectIncentiveRebateOneTimeOrYearly)
{
    project->SetIncentiveRebate(1000);
    // Interval 1 adds the 1000 once, in year 0: -33597.322 + 1000 = -32597.322.
    project->SetIncentiveRebateInterval(1);
    TLifeCycleEconomics p = ProjectEconomics(*project, settings);
    EXPECT_NEAR(p.CashFlows[0], -32597.322, Tol(32597));
    EXPECT_NEAR(p.CashFlows[1], 5 * YearlySavings, Tol(30816));

    // Interval 0 adds the 1000 in each of years 1 to 10, without escalation, while the savings
    // still grow 2 % a year.
    project->SetIncentiveRebateInterval(0);
    p = ProjectEconomics(*project, settings);
    EXPECT_NEAR(p.CashFlows[0], -33597.322, Tol(33597));
    EXPECT_NEAR(p.CashFlows[1], 5 * YearlySavings + 1000, Tol(31816));
    EXPECT_NEAR(p.CashFlows[10], 5 * YearlySavings * std::pow(1.02, 9) + 1000, Tol(37827));
    EXPECT_NEAR(p.Npv, 232612.84710574214, 1e-6);
    EXPECT_NEAR(*p.Irr, 96.50289280084806, 1e-6);
}

TEST_F(LifeCycleProjectTest, EmptyProjectHasNoRate)
{
    // With no systems every flow is 0, so the IRR is absent and the payback is 0, as in the case
    // where every flow is 0.
    project->SetSystemCount(0);
    const TLifeCycleEconomics p = ProjectEconomics(*project, settings);
    EXPECT_EQ(p.Npv, 0);
    EXPECT_FALSE(p.Irr);
    EXPECT_EQ(p.DiscountedPayback, 0.0);
    EXPECT_EQ(p.LifetimeEnergySavings, 0);
}

} // namespace
