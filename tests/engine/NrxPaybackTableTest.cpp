/*
 * Checks the seven-column cash-flow table that the analysis builds per method for one worked
 * system. Column 1 is the up-front amount, columns 2 to 6 are years one to five, and column 7 is
 * their sum, e.g. energy savings of 5 x 5680 = 28400. The fixture disables the NetDriveCost
 * feature, loads the worked system and applies its parameters with cumulative payback on. Tests
 * then change single inputs and read columns, all-units tables, the chart array and Payback.
 */
#include "EngineTestSupport.h"
#include "engine/NrxEnergySystemAnalysis.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using TRow = std::array<double, 7>;
// Payback returns this value when the savings never cover the costs.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The worked system: drive 8000, installation 2000, cost savings 5680 a year, demand
// savings 483.2136, demand charge rebate 201.339, a rebate of 500 per system.
class NrxPaybackTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The feature is switched off before the worked system is set up, so the expected figures
        // below are built without it.
        FeatureSwitches().Disable(TFeature::NetDriveCost);
        ASSERT_TRUE(created);
        SetUpWorkedSystem(analysis);
        Apply(true);
    }

    // Reuses the worked parameter block and changes only CumulativePayback, which affects only the
    // net cash flow column.
    void Apply(bool cumulative)
    {
        TNrxAnalysisParameters block = WorkedParameters();
        block.CumulativePayback = cumulative;
        ASSERT_TRUE(analysis.SetParameters(block));
    }

    // Columns are numbered 1 to 7, so column c is compared with expected[c - 1] within a tolerance
    // that Tol derives from that value.
    void ExpectRow(double (TNrxEnergySystemAnalysis::*column)(int, int) const, int method,
                   const TRow &expected)
    {
        for (int c = 1; c <= 7; ++c)
            EXPECT_NEAR((analysis.*column)(method, c), expected[c - 1], Tol(expected[c - 1]))
                << "column " << c;
    }

    TFeatureSwitchGuard switches;
    bool created = false;
    TNrxEnergySystemAnalysis analysis{created};
};

TEST_F(NrxPaybackTableTest, CostColumnsAreUpFrontAndInYearOne)
{
    using A = TNrxEnergySystemAnalysis;
    ExpectRow(&A::EquipmentCostColumn, 3, {8000, 8000, 0, 0, 0, 0, 8000});
    ExpectRow(&A::InstallationCostColumn, 3, {2000, 2000, 0, 0, 0, 0, 2000});
    ExpectRow(&A::EquipmentAndInstallationColumn, 3, {10000, 10000, 0, 0, 0, 0, 10000});
    ExpectRow(&A::EnergySavingsColumn, 3, {0, 5680, 5680, 5680, 5680, 5680, 28400});
    ExpectRow(&A::DemandSavingsColumn, 3, {0, 483.2136, 0, 0, 0, 0, 483.2136});
}

// The 500 rebate is known up front and paid in year one together with the demand charge rebate:
// 500 + 201.339 = 701.339.
TEST_F(NrxPaybackTableTest, OneTimeRebateIsKnownUpFrontAndPaidInYearOne)
{
    using A = TNrxEnergySystemAnalysis;
    ExpectRow(&A::RebatesColumn, 3, {500, 701.339, 0, 0, 0, 0, 701.339});
    // 5680 + 483.2136 + 701.339 = 6864.5526 in year 1; column 7 is not used.
    ExpectRow(&A::TotalSavingsColumn, 3, {500, 6864.5526, 5680, 5680, 5680, 5680, 0});
    // 1.637... = (10000 - 701.339) / 5680
    EXPECT_NEAR(analysis.Payback(3), (10000 - 701.339) / 5680, 1e-12);
}

// With interval 0 nothing is known up front. Year one gets 701.339, years two to five get 500
// each, and the total is 701.339 + 4 x 500 = 2701.339. Payback = 10000 / 6381.339, about 1.567.
TEST_F(NrxPaybackTableTest, YearlyRebateIsPaidInEveryYear)
{
    using A = TNrxEnergySystemAnalysis;
    analysis.SetMotorPowerRebateInterval(0);
    ExpectRow(&A::RebatesColumn, 3, {0, 701.339, 500, 500, 500, 500, 2701.339});
    EXPECT_NEAR(analysis.Payback(3), 10000 / (701.339 + 5680), 1e-12);
}

TEST_F(NrxPaybackTableTest, RebateOnlyColumnsOfTheEdgeCase)
{
    using A = TNrxEnergySystemAnalysis;
    analysis.SetDemandChargeRebate(0);
    ExpectRow(&A::RebatesColumn, 3, {500, 500, 0, 0, 0, 0, 500});
    analysis.SetMotorPowerRebateInterval(0);
    ExpectRow(&A::RebatesColumn, 3, {0, 500, 500, 500, 500, 500, 2500});
}

TEST_F(NrxPaybackTableTest, NetCashFlowPlainAndCumulative)
{
    using A = TNrxEnergySystemAnalysis;
    // Column 7 is the plain sum of years 1 to 5 in both cases: -3135.4474 + 4 x 5680.
    Apply(false);
    // Column 1 is -10000 + 500 = -9500, and year one is -10000 + 6864.5526.
    ExpectRow(&A::NetCashFlowColumn, 3, {-9500, -3135.4474, 5680, 5680, 5680, 5680, 19584.5526});
    Apply(true);
    // Cumulative rows add each year to the year before, e.g. -3135.4474 + 5680 = 2544.5526.
    ExpectRow(&A::NetCashFlowColumn, 3,
              {-9500, -3135.4474, 2544.5526, 8224.5526, 13904.5526, 19584.5526, 19584.5526});
}

TEST_F(NrxPaybackTableTest, AllUnitsColumnsAndTheChartArray)
{
    using A = TNrxEnergySystemAnalysis;
    // Three units scale each all-units column by 3, e.g. 3 x 701.339 = 2104.017. The chart array
    // holds the cumulative net cash flow as floats, starting at 3 x -9500.
    analysis.SetNumberOfSystems(3);
    ExpectRow(&A::EquipmentAndInstallationColumnAllUnits, 3, {30000, 30000, 0, 0, 0, 0, 30000});
    ExpectRow(&A::RebatesColumnAllUnits, 3, {1500, 2104.017, 0, 0, 0, 0, 2104.017});
    ExpectRow(&A::EquipmentCostColumnAllUnits, 3, {24000, 24000, 0, 0, 0, 0, 24000});
    ExpectRow(&A::InstallationCostColumnAllUnits, 3, {6000, 6000, 0, 0, 0, 0, 6000});
    ExpectRow(&A::EnergySavingsColumnAllUnits, 3, {0, 17040, 17040, 17040, 17040, 17040, 85200});
    ExpectRow(&A::DemandSavingsColumnAllUnits, 3, {0, 1449.6408, 0, 0, 0, 0, 1449.6408});
    const auto chart = analysis.NetCashFlowValues(3);
    const TRow expected{-28500,     -9406.3422, 7633.6578, 24673.6578,
                        41713.6578, 58753.6578, 58753.6578};
    for (int c = 0; c < 7; ++c)
        EXPECT_FLOAT_EQ(chart[c], static_cast<float>(expected[c])) << "column " << c + 1;
    // The payback is per system, the same for one unit or three.
    EXPECT_NEAR(analysis.Payback(3), (10000 - 701.339) / 5680, 1e-12);
}

TEST_F(NrxPaybackTableTest, WholeTablesAddUpForTheProjectTotals)
{
    using A = TNrxEnergySystemAnalysis;
    analysis.SetNumberOfSystems(2);
    // Row 2 is method 3. The preset 1 in column 7 checks that the table is added to rather than
    // overwritten.
    TNrxEnergySystemAnalysis::TColumnTable sum{};
    sum[2][6] = 1;
    analysis.AddColumnTableAllUnits(A::BitRebatesColumn, sum);
    EXPECT_NEAR(sum[2][0], 1000, 1e-9);
    EXPECT_NEAR(sum[2][6], 1 + 2 * 701.339, 1e-9);
    EXPECT_EQ(sum[0][1], 0);
    // Families without an all-units table add nothing.
    const TNrxEnergySystemAnalysis::TColumnTable before = sum;
    analysis.AddColumnTableAllUnits(A::BitTotalSavingsColumn, sum);
    analysis.AddColumnTableAllUnits(A::BitPowerAt, sum);
    // Neither family changed the table, so it must equal the copy taken before.
    EXPECT_EQ(sum, before);

    TNrxEnergySystemAnalysis::TMethodValues values{};
    analysis.AddMethodValuesAllUnits(A::BitCostSavings, values);
    analysis.AddMethodValuesAllUnits(A::BitPayback, values);
    // Cost savings add 2 x 5680 for method 3, while Payback adds nothing and method 1 stays 0.
    EXPECT_NEAR(values[2], 2 * 5680.0, 1e-9);
    EXPECT_EQ(values[0], 0);
}

// Method 1 has an all-zero table and an infinite payback.
TEST_F(NrxPaybackTableTest, MethodOneHasNoTableAndNeverPaysBack)
{
    using A = TNrxEnergySystemAnalysis;
    ExpectRow(&A::EquipmentCostColumn, 1, {0, 0, 0, 0, 0, 0, 0});
    ExpectRow(&A::RebatesColumn, 1, {0, 0, 0, 0, 0, 0, 0});
    ExpectRow(&A::NetCashFlowColumn, 1, {0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(analysis.Payback(1), Infinity);
}

TEST_F(NrxPaybackTableTest, PaybackEdges)
{
    // Methods 4 to 7 save nothing (negative savings): a one-time rebate never pays back.
    EXPECT_EQ(analysis.Payback(4), Infinity);
    // Rebates above the costs pay back at once.
    analysis.SetMotorPowerRebate(20000);
    // A 20000 rebate exceeds the 10000 of costs, so the payback is 0, not negative.
    EXPECT_EQ(analysis.Payback(3), 0);
    // Yearly: nothing coming in never pays back.
    analysis.SetMotorPowerRebate(0);
    analysis.SetDemandChargeRebate(0);
    analysis.SetMotorPowerRebateInterval(0);
    // With a utility rate of 0 the cost savings become 0, and with no rebates left nothing comes
    // in, so Payback is infinite.
    analysis.SetUtilityRate(0);
    EXPECT_EQ(analysis.CostSavings(3), 0);
    EXPECT_EQ(analysis.Payback(3), Infinity);
    EXPECT_GT(analysis.Payback(3), 1e300);
}

} // namespace
