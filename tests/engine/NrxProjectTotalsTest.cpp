/*
 * Tests the project totals of TNrxEnergyProjectAnalysis. Method figures are summed over every unit
 * of each slot inside the count. Seven-column rows of costs, savings and rebates show column 1 as
 * the up-front amount, columns 2..6 as years 1..5 and column 7 as the total. The file also covers
 * the project payback, net cash flow with an incentive rebate, and TotalsValidity, where each
 * total family has its own bit. SetUp disables NetDriveCost so that equipment cost is the plain
 * drive price.
 */
#include "EngineTestSupport.h"
#include "engine/NrxEnergyProjectAnalysis.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using P = TNrxEnergyProjectAnalysis;
using TRow = std::array<double, 7>;
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Two worked systems in the project:
//   slot 1 stands for 2 units: drive 8000, installation 2000, rebates 500 + 201.339;
//   slot 2 stands for 3 units: drive 4000, installation 1000, no rebates.
// Slot 3 holds a worked system too but is not part of the project.
class NrxProjectTotalsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without NetDriveCost, slot 1's equipment is 8000 rather than 8000 less the motor price,
        // which the rows below rely on.
        FeatureSwitches().Disable(TFeature::NetDriveCost);
        bool created = false;
        project = std::make_unique<TNrxEnergyProjectAnalysis>(created);
        ASSERT_TRUE(created);
        ASSERT_TRUE(SetUpTwoWorkedSystems(*project, 3));
    }

    // Calls a member total(method, column) for columns 1..7 through the member pointer and
    // compares it with expected[c − 1]. The tolerance comes from Tol, scaled to the expected
    // value.
    void ExpectRow(double (P::*total)(int, int) const, int method, const TRow &expected)
    {
        for (int c = 1; c <= 7; ++c)
            EXPECT_NEAR((project.get()->*total)(method, c), expected[c - 1], Tol(expected[c - 1]))
                << "column " << c;
    }

    TFeatureSwitchGuard switches;
    std::unique_ptr<TNrxEnergyProjectAnalysis> project;
};

// Five units: 2 in slot 1 plus 3 in slot 2, each with the worked figures. Method 1 is the
// reference, so its savings total is 0.
TEST_F(NrxProjectTotalsTest, MethodTotalsSumEveryUnitOfTheProjectsSystems)
{
    EXPECT_NEAR(project->AnnualEnergyTotal(3), 5 * Worked::EnergyPresent, Tol(1133464));
    EXPECT_NEAR(project->AnnualEnergyTotal(1), 5 * Worked::EnergyAfd, Tol(906771));
    EXPECT_NEAR(project->EnergySavingsTotal(3), 5 * Worked::EnergySavings, Tol(226692));
    EXPECT_NEAR(project->CostSavingsTotal(3), 5 * 5680.0, Tol(28400));
    EXPECT_EQ(project->TotalSavingsTotal(3), 5 * 6163.0);
    EXPECT_NEAR(project->AnnualCo2Total(3), 5 * Worked::EnergyPresent, Tol(1133464));
    EXPECT_NEAR(project->Co2SavingsTotal(3), 5 * Worked::EnergySavings, Tol(226692));
    EXPECT_EQ(project->CostSavingsTotal(1), 0);
}

TEST_F(NrxProjectTotalsTest, CostAndSavingsColumns)
{
    // 2 × 8000 + 3 × 4000 = 28000 and 2 × 2000 + 3 × 1000 = 7000. Savings are 5 × 5680 = 28400 in
    // each of years 1..5, 142000 in all. Demand savings appear only in year 1: 5 × 483.2136 =
    // 2416.068.
    ExpectRow(&P::EquipmentCostTotal, 3, {28000, 28000, 0, 0, 0, 0, 28000});
    ExpectRow(&P::InstallationCostTotal, 3, {7000, 7000, 0, 0, 0, 0, 7000});
    ExpectRow(&P::EquipmentAndInstallationTotal, 3, {35000, 35000, 0, 0, 0, 0, 35000});
    ExpectRow(&P::EnergySavingsColumnTotal, 3, {0, 28400, 28400, 28400, 28400, 28400, 142000});
    ExpectRow(&P::DemandSavingsColumnTotal, 3, {0, 2416.068, 0, 0, 0, 0, 2416.068});
}

// The incentive is the same for every method. Interval 1 places it in columns 1 and 2 with a total
// of 1000. Interval 0 spreads it over years 1..5 for a total of 5000.
TEST_F(NrxProjectTotalsTest, IncentiveRebateColumnsForEveryMethod)
{
    project->SetIncentiveRebate(1000);
    for (int method : {1, 3, 7}) {
        SCOPED_TRACE(method);
        ExpectRow(&P::IncentiveRebateColumn, method, {1000, 1000, 0, 0, 0, 0, 1000});
    }
    project->SetIncentiveRebateInterval(0);
    for (int method : {1, 3, 7}) {
        SCOPED_TRACE(method);
        ExpectRow(&P::IncentiveRebateColumn, method, {0, 1000, 1000, 1000, 1000, 1000, 5000});
    }
}

TEST_F(NrxProjectTotalsTest, RebatesAddTheIncentiveToTheSystemsRebates)
{
    project->SetIncentiveRebate(1000);
    // Slot 1: 2 x (500 up front; 500 + 201.339 in year 1).
    ExpectRow(&P::RebatesTotal, 3, {2000, 2402.678, 0, 0, 0, 0, 2402.678});
    project->SetIncentiveRebateInterval(2); // any value but 1 is yearly
    // Column 1 keeps slot 1's 2 × 500. Years 2..5 get 1000 each, so the total is 2402.678 + 4 ×
    // 1000 = 6402.678.
    ExpectRow(&P::RebatesTotal, 3, {1000, 2402.678, 1000, 1000, 1000, 1000, 6402.678});
}

// The project payback uses PaybackYears on the method's totals. Method 1 has no savings, so it
// never pays back while every rebate is one-time.
TEST_F(NrxProjectTotalsTest, PaybackTotalFollowsTheRebateIntervalsOfAllSystems)
{
    project->SetIncentiveRebate(1000);
    // Every system one-time: (35000 - 2402.678) / 28400.
    EXPECT_NEAR(project->PaybackTotal(3), (35000 - 2402.678) / 28400, 1e-12);
    EXPECT_EQ(project->PaybackTotal(1), Infinity);

    // One yearly system: 35000 / (2402.678 + 28400).
    project->System(2)->SetMotorPowerRebateInterval(0);
    EXPECT_NEAR(project->PaybackTotal(3), 35000 / (2402.678 + 28400), 1e-12);
    // Method 1 has no costs and the incentive comes in: paid back at once.
    EXPECT_EQ(project->PaybackTotal(1), 0);
    project->SetIncentiveRebate(0);
    // Still yearly with zero costs; infinity here means method 1's rebates total 0 without the
    // incentive.
    EXPECT_EQ(project->PaybackTotal(1), Infinity);
}

// Column 2 traced: 2 × (−3135.4474) + 3 × 1163.2136 + 100 = −2681.254. Column 1 has no incentive:
// 2 × (−9500) + 3 × (−5000) = −34000.
TEST_F(NrxProjectTotalsTest, NetCashFlowCumulativeCountsEachYearsIncentiveOnce)
{
    project->SetIncentiveRebate(100);
    project->SetIncentiveRebateInterval(0);
    // Slot 1 cumulated: -9500, -3135.4474, 2544.5526, 8224.5526, 13904.5526, 19584.5526, total
    // 19584.5526 Slot 2 cumulated: -5000, 1163.2136, 6843.2136, 12523.2136, 18203.2136, 23883.2136,
    // total 23883.2136 2 x slot 1 + 3 x slot 2 + incentive 0, 100, 200, 300, 400, 500, 500
    ExpectRow(&P::NetCashFlowTotal, 3,
              {-34000, -2681.254, 25818.746, 54318.746, 82818.746, 111318.746, 111318.746});
    // The chart array holds the seven columns as floats; index i is column i + 1.
    const auto chart = project->NetCashFlowTotalValues(3);
    EXPECT_FLOAT_EQ(chart[3], 54318.746f);
    EXPECT_FLOAT_EQ(chart[6], 111318.746f);
}

// Without cumulation, columns 3..6 are each year alone: 28400 savings + 100 incentive = 28500.
// Columns 1, 2 and the total match the cumulated row.
TEST_F(NrxProjectTotalsTest, NetCashFlowPlain)
{
    project->SetIncentiveRebate(100);
    project->SetIncentiveRebateInterval(0);
    project->SetCumulativePayback(false);
    ExpectRow(&P::NetCashFlowTotal, 3, {-34000, -2681.254, 28500, 28500, 28500, 28500, 111318.746});
}

TEST(NrxProjectTotalsEdge, AYearlyIncentiveAloneAddsUpOverTheYears)
{
    bool created = false;
    TNrxEnergyProjectAnalysis project(created);
    ASSERT_TRUE(project.SetStartupDefaults());
    project.SetSystemCount(1);
    ASSERT_TRUE(project.ApplyAllParameters());
    project.SetIncentiveRebate(100);
    project.SetIncentiveRebateInterval(0);
    const TRow expected{0, 100, 200, 300, 400, 500, 500};
    for (int c = 1; c <= 7; ++c)
        EXPECT_NEAR(project.NetCashFlowTotal(3, c), expected[c - 1], 1e-9) << "column " << c;
}

// Without systems no system drops its results, yet the cumulated incentive still depends on
// the cumulative choice: 100 a year is 100, 200, 300, 400, 500 cumulated and 100 each plain.
TEST(NrxProjectTotalsEdge, CumulativeChoiceReachesTheTotalsOfAProjectWithoutSystems)
{
    bool created = false;
    TNrxEnergyProjectAnalysis project(created);
    ASSERT_TRUE(project.SetStartupDefaults());
    project.SetIncentiveRebate(100);
    project.SetIncentiveRebateInterval(0);
    // Column 4 is year 3: 3 × 100 cumulated.
    EXPECT_NEAR(project.NetCashFlowTotal(3, 4), 300, 1e-9);
    project.SetCumulativePayback(false);
    const TRow plain{0, 100, 100, 100, 100, 100, 500};
    for (int c = 1; c <= 7; ++c)
        EXPECT_NEAR(project.NetCashFlowTotal(3, c), plain[c - 1], 1e-9) << "column " << c;
}

// PaybackTotal fills its own bit and the bits of the families it reads: incentive, rebates,
// equipment with installation, and cost savings. A system input, an incentive or interval change,
// or a new count each clear every bit.
TEST_F(NrxProjectTotalsTest, TotalsAreCachedPerFamilyAndDroppedTogether)
{
    project->PaybackTotal(3);
    EXPECT_EQ(project->TotalsValidity(),
              (1u << P::BitIncentiveRebateColumn) | (1u << P::BitRebatesTotal) |
                  (1u << P::BitEquipmentAndInstallationTotal) | (1u << P::BitCostSavingsTotal) |
                  (1u << P::BitPaybackTotal));

    // A system input drops the system's results, and with them every total.
    project->System(2)->SetDrivePrice(5000);
    EXPECT_EQ(project->TotalsValidity(), 0u);
    // Recomputed with slot 2's new drive price: 2 × 8000 + 3 × 5000 = 31000.
    ExpectRow(&P::EquipmentCostTotal, 3, {31000, 31000, 0, 0, 0, 0, 31000});

    project->SetIncentiveRebate(10);
    EXPECT_EQ(project->TotalsValidity(), 0u);
    project->NetCashFlowTotal(3, 1);
    EXPECT_EQ(project->TotalsValidity(),
              (1u << P::BitIncentiveRebateColumn) | (1u << P::BitNetCashFlowTotal));
    project->SetIncentiveRebateInterval(0);
    EXPECT_EQ(project->TotalsValidity(), 0u);

    project->AnnualEnergyTotal(3);
    project->SetSystemCount(3);
    EXPECT_EQ(project->TotalsValidity(), 0u);
    // A slot joining the project gets its parameters from whoever added it.
    ASSERT_TRUE(project->ApplySystemParameters(3));
    // Slot 3 joins with one unit: 2 + 3 + 1 = 6 worked systems.
    EXPECT_NEAR(project->AnnualEnergyTotal(3), 6 * Worked::EnergyPresent, Tol(1360156));
}

TEST_F(NrxProjectTotalsTest, EqualSettingsKeepEveryCache)
{
    project->CostSavingsTotal(3);
    const std::uint16_t cached = project->TotalsValidity();
    const std::uint64_t systemCached = project->System(1)->ResultValidity();
    ASSERT_NE(systemCached, 0u);
    // Each value equals what the project already holds, so no cache is dropped.
    project->SetPowerFactor(0.98);
    project->SetCarbonMode(3);
    project->SetIncentiveRebate(0);
    project->SetCurveValue(1, 3, 0.8, 1);
    EXPECT_EQ(project->TotalsValidity(), cached);
    // Re-applying unchanged parameters keeps the systems' results; only the sums are redone.
    ASSERT_TRUE(project->ApplyAllParameters());
    EXPECT_EQ(project->System(1)->ResultValidity(), systemCached);
    EXPECT_EQ(project->TotalsValidity(), 0u);
}

} // namespace
