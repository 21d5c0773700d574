/*
 * Tests the per-system figures of TNrxEnergySystemAnalysis for methods 1..7 at ten flow points.
 * These cover annual hours, shaft and electrical power, hourly costs rounded to the cent, yearly
 * energy and cost, and savings against method 1. They also cover demand, CO2, rebates and the
 * all-units and chart forms. Most tests start from the worked system with WorkedParameters
 * applied. Others build an analysis with SetDefaults and a hand-made block, where Curve[m − 1]
 * holds method m's curve.
 */
#include "EngineTestSupport.h"
#include "engine/NrxEnergySystemAnalysis.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// The worked system (see EngineTestSupport.h) with its parameters applied.
class NrxSystemAnalysisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(created);
        SetUpWorkedSystem(analysis);
        ASSERT_TRUE(analysis.SetParameters(WorkedParameters()));
    }

    TFeatureSwitchGuard switches;
    bool created = false;
    TNrxEnergySystemAnalysis analysis{created};
};

// One AnnualHours case: the hour inputs, whether FullYearHours is off, and the expected hours.
struct THoursCase
{
    std::int16_t selection, perDay, days, weeks, perYear;
    bool switch25Disabled;
    double expected;
};

// Selection 1 takes the typed yearly hours as they are. Any other selection multiplies hours ×
// days × weeks: 24 × 7 × 50 = 8400 and 8 × 5 × 50 = 2000. 24 × 7 × 52 = 8736 becomes 8760 only
// while FullYearHours is on.
TEST_F(NrxSystemAnalysisTest, AnnualHours)
{
    const THoursCase cases[] = {
        {0, 24, 7, 52, 0, false, 8760}, // a full year while switch 25 is on
        {0, 24, 7, 52, 0, true, 8736},  // as multiplied out
        {0, 24, 7, 50, 0, false, 8400},
        {2, 8, 5, 50, 0, false, 2000}, // any selection other than 1 multiplies
        {1, 24, 7, 52, 4000, false, 4000},
        {1, 0, 0, 0, 8736, false, 8736}, // typed hours are never replaced
    };
    for (const THoursCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.selection << " " << c.perDay << "x" << c.days << "x" << c.weeks << " "
                     << c.perYear << " " << c.switch25Disabled);
        if (c.switch25Disabled)
            FeatureSwitches().Disable(TFeature::FullYearHours);
        else
            FeatureSwitches().Enable(TFeature::FullYearHours);
        analysis.SetHoursSelection(c.selection);
        analysis.SetHoursPerDay(c.perDay);
        analysis.SetDaysPerWeek(c.days);
        analysis.SetWeeksPerYear(c.weeks);
        analysis.SetHoursPerYear(c.perYear);
        // The switch is read when the hours are computed, so drop what an earlier case cached.
        analysis.SetNumberOfSystems(3);
        analysis.SetNumberOfSystems(1);
        EXPECT_EQ(analysis.AnnualHours(), c.expected);
        analysis.SetNumberOfSystems(3);
        // The all-units hours are the single-unit hours times the number of systems.
        EXPECT_EQ(analysis.AnnualHoursAllUnits(), 3 * c.expected);
    }
}

// At 90 % flow the cube law gives a shaft power of 100 × 0.9³ = 72.9 HP for method 1. It is
// divided by the 0.95 motor efficiency and the 97 % curve value. Method 3 divides the shaft power
// by its curve value: 72.9 / 0.81 = 90.
TEST(NrxSystemAnalysisPower, HundredHorsepowerFanAtNinetyPercentFlow)
{
    bool created = false;
    TNrxEnergySystemAnalysis fan(created);
    fan.SetDefaults();
    fan.SetMotorPowerHp(100);
    fan.SetMotorEfficiency(95);
    TNrxAnalysisParameters block;
    block.Curve[0].fill(97);
    block.Curve[2].fill(0.9);
    block.Curve[2][1] = 0.81;
    ASSERT_TRUE(fan.SetParameters(block));

    EXPECT_NEAR(fan.FlowAt(1, 2), 90, Tol(90));
    EXPECT_NEAR(fan.ShaftPowerAt(1, 2), 72.9, Tol(72.9));
    EXPECT_NEAR(fan.PowerAt(1, 2), 100 * 0.729 * 0.7457 / (0.95 * 0.97), Tol(58.99));
    EXPECT_NEAR(fan.ShaftPowerAt(3, 2), 90, Tol(90));
    EXPECT_NEAR(fan.PowerAt(3, 2), 100 * 0.729 / 0.81 * 0.7457 / 0.95, Tol(70.65));
    // Point 2's default flow time is 2 %, but the defaults give no annual hours, so the hours at
    // the point are 0.
    EXPECT_NEAR(fan.HoursAt(3, 2), 0, Tol(0)); // no hours given
    EXPECT_EQ(fan.TimeAt(3, 2), 2);
}

// Hourly costs are rounded to the cent at the worked rate of 0.125: 74.57 → 9.32, 16.10712 → 2.01,
// 93.2125 → 11.65, 20.1339 → 2.52. Point 2 has no time, so its hours are 0. Energy differences are
// hours × (method power − method 1 power), and 0 for method 1 itself.
TEST_F(NrxSystemAnalysisTest, PointFiguresOfTheWorkedSystem)
{
    EXPECT_NEAR(analysis.PowerAt(1, 1), Worked::PowerAfdFull, Tol(74.57));
    EXPECT_NEAR(analysis.PowerAt(1, 5), Worked::PowerAfd60, Tol(16.1));
    EXPECT_NEAR(analysis.PowerAt(3, 1), Worked::PowerPresentFull, Tol(93.2));
    EXPECT_NEAR(analysis.PowerAt(3, 5), Worked::PowerPresent60, Tol(20.1));
    EXPECT_EQ(analysis.HoursAt(1, 1), 2000);
    EXPECT_EQ(analysis.HoursAt(3, 2), 0);
    EXPECT_NEAR(analysis.HourlyCostAt(1, 1), 9.32, 1e-12);
    EXPECT_NEAR(analysis.HourlyCostAt(1, 5), 2.01, 1e-12);
    EXPECT_NEAR(analysis.HourlyCostAt(3, 1), 11.65, 1e-12);
    EXPECT_NEAR(analysis.HourlyCostAt(3, 5), 2.52, 1e-12);
    EXPECT_NEAR(analysis.CostAt(3, 5), 2000 * 2.52, Tol(5040));
    EXPECT_NEAR(analysis.EnergyAt(3, 5), 2000 * 20.1339, Tol(40267.8));
    EXPECT_NEAR(analysis.EnergyDifferenceAt(3, 1), 2000 * (93.2125 - 74.57), Tol(37285));
    EXPECT_EQ(analysis.EnergyDifferenceAt(1, 1), 0);
}

// Method 2 runs point 1 at 100 % time and 100 % flow, so all 4000 annual hours fall there. Every
// other point has 0 time. 4000 × 9.32125 = 37285.
TEST_F(NrxSystemAnalysisTest, FullFlowWithoutControlRunsAtFullLoadAllYearUnrounded)
{
    EXPECT_EQ(analysis.TimeAt(2, 1), 100);
    EXPECT_EQ(analysis.TimeAt(2, 5), 0);
    EXPECT_EQ(analysis.FlowAt(2, 5), 100);
    EXPECT_EQ(analysis.HoursAt(2, 1), 4000);
    EXPECT_NEAR(analysis.PowerAt(2, 1), 74.57, Tol(74.57));
    // 0.125 x 74.57 = 9.32125 keeps all its decimals for method 2 only.
    EXPECT_NEAR(analysis.HourlyCostAt(2, 1), 9.32125, 1e-12);
    EXPECT_NEAR(analysis.AnnualCost(2), Worked::CostFullFlow, Tol(37285));
    EXPECT_NEAR(analysis.CostSavings(2), 37285 - 22660, Tol(14625));
    // Only point 1 counts, where both draw 74.57 kW.
    EXPECT_NEAR(analysis.DemandReduction(2), 0, Tol(0));
}

// Savings are the method's figure minus method 1's, so method 3 saves the present control's excess
// over the AFD.
TEST_F(NrxSystemAnalysisTest, YearlyFiguresAndSavingsOfTheWorkedSystem)
{
    EXPECT_NEAR(analysis.AnnualEnergy(1), Worked::EnergyAfd, Tol(Worked::EnergyAfd));
    EXPECT_NEAR(analysis.AnnualEnergy(3), Worked::EnergyPresent, Tol(Worked::EnergyPresent));
    EXPECT_NEAR(analysis.AnnualCost(1), Worked::CostAfd, Tol(Worked::CostAfd));
    EXPECT_NEAR(analysis.AnnualCost(3), Worked::CostPresent, Tol(Worked::CostPresent));
    EXPECT_NEAR(analysis.CostSavings(3), Worked::CostSavings, Tol(Worked::CostSavings));
    EXPECT_NEAR(analysis.EnergySavings(3), Worked::EnergySavings, Tol(Worked::EnergySavings));
    EXPECT_NEAR(analysis.DemandReduction(3), Worked::DemandReduction, Tol(4));
    EXPECT_NEAR(analysis.DemandSavings(3), Worked::DemandSavings, Tol(483));
    EXPECT_NEAR(analysis.DemandChargeRebateAmount(3), Worked::DemandChargeRebate, Tol(201));
    EXPECT_EQ(analysis.TotalSavings(3), Worked::TotalSavings);
    // Method 1 is the reference and saves nothing against itself.
    EXPECT_EQ(analysis.CostSavings(1), 0);
    EXPECT_EQ(analysis.EnergySavings(1), 0);
    EXPECT_EQ(analysis.DemandReduction(1), 0);
    EXPECT_EQ(analysis.DemandSavings(1), 0);
    EXPECT_EQ(analysis.TotalSavings(1), 0);
}

TEST_F(NrxSystemAnalysisTest, ARateWithFourDecimalsPricesEveryHourWithAllOfThem)
{
    // Hourly costs at 0.0873 per kWh, to the cent: drive 74.57 -> 6.51 and 16.10712 ->
    // 1.41, present 93.2125 -> 8.14 and 20.1339 -> 1.76; 2000 hours at each point. At
    // 0.09 the savings would be 4,080.
    analysis.SetUtilityRate(0.0873f);
    // With 2000 hours at each point the yearly costs are 15840 and 19800, and the savings are
    // 3960.
    EXPECT_NEAR(analysis.AnnualCost(1), 2000 * (6.51 + 1.41), Tol(15840));
    EXPECT_NEAR(analysis.AnnualCost(3), 2000 * (8.14 + 1.76), Tol(19800));
    EXPECT_NEAR(analysis.CostSavings(3), 3960, Tol(3960));
}

// Methods 4..7 have an all-zero curve and draw no power, so each saving is 0 minus the AFD's cost
// or energy.
TEST_F(NrxSystemAnalysisTest, MethodsWithoutACurveSaveTheNegativeOfTheAfd)
{
    for (int method = 4; method <= 7; ++method) {
        SCOPED_TRACE(method);
        EXPECT_EQ(analysis.ShaftPowerAt(method, 1), 0);
        EXPECT_EQ(analysis.PowerAt(method, 1), 0);
        EXPECT_NEAR(analysis.CostSavings(method), -Worked::CostAfd, Tol(Worked::CostAfd));
        EXPECT_NEAR(analysis.EnergySavings(method), -Worked::EnergyAfd, Tol(Worked::EnergyAfd));
        // Every difference is negative, so the reduction keeps its start value.
        EXPECT_EQ(analysis.DemandReduction(method), 489);
    }
}

// The all-units forms multiply by the 3 units. The chart arrays are floats indexed by point − 1
// and already include the units. Method 0 is out of range and gives an all-zero array.
TEST_F(NrxSystemAnalysisTest, AllUnitsFormsAndChartArraysMultiplyByTheNumberOfSystems)
{
    analysis.SetNumberOfSystems(3);
    EXPECT_NEAR(analysis.PowerAtAllUnits(3, 1), 3 * 93.2125, Tol(279.6));
    EXPECT_NEAR(analysis.EnergyAtAllUnits(3, 5), 3 * 2000 * 20.1339, Tol(120803.4));
    EXPECT_NEAR(analysis.AnnualEnergyAllUnits(3), 3 * Worked::EnergyPresent, Tol(680078.4));
    EXPECT_NEAR(analysis.EnergySavingsAllUnits(3), 3 * Worked::EnergySavings, Tol(136015.68));
    EXPECT_NEAR(analysis.CostSavingsAllUnits(3), 3 * 5680.0, Tol(17040));
    EXPECT_NEAR(analysis.DemandSavingsAllUnits(3), 3 * Worked::DemandSavings, Tol(1449.6));
    EXPECT_EQ(analysis.TotalSavingsAllUnits(3), 3 * 6163.0);
    EXPECT_NEAR(analysis.EnergyDifferenceAtAllUnits(3, 1), 3 * 37285.0, Tol(111855));

    const auto power = analysis.PowerValues(3);
    EXPECT_FLOAT_EQ(power[0], static_cast<float>(3 * 93.2125));
    EXPECT_FLOAT_EQ(power[4], static_cast<float>(3 * 20.1339));
    EXPECT_FLOAT_EQ(analysis.EnergyValues(1)[0], static_cast<float>(3 * 2000 * 74.57));
    EXPECT_FLOAT_EQ(analysis.EnergyDifferenceValues(3)[4],
                    static_cast<float>(3 * 2000 * (20.1339 - 16.10712)));
    EXPECT_EQ(analysis.EnergyValues(0), (std::array<float, 10>{}));
}

// Point 5 is marked peak, so controlled methods price it at the alternate rate of 0.0625, rounded
// to the cent. Point 1 keeps 9.32.
TEST_F(NrxSystemAnalysisTest, AlternateRateAppliesAtPeakPointsOfControlledMethods)
{
    analysis.SetIsPeak(5, true);
    // 0.0625 x 16.10712 = 1.006695 and 0.0625 x 20.1339 = 1.25836875.
    EXPECT_NEAR(analysis.HourlyCostAt(1, 5), 1.01, 1e-12);
    EXPECT_NEAR(analysis.HourlyCostAt(3, 5), 1.26, 1e-12);
    EXPECT_NEAR(analysis.HourlyCostAt(1, 1), 9.32, 1e-12);
}

// Across the line with flow type 4, methods 3..7 get curve value 1 and run point 5 at full flow
// and full 74.57 kW. The point keeps its 50 % time and is priced at the normal rate although it is
// a peak point.
TEST_F(NrxSystemAnalysisTest, AcrossTheLineRunsMethodsThreeToSevenAtFullPowerAndNormalRate)
{
    analysis.SetIsPeak(5, true);
    analysis.SetFlowType(4);
    analysis.SetAcrossTheLine(true);
    ASSERT_TRUE(analysis.SetParameters(WorkedParameters()));
    for (int method = 3; method <= 7; ++method) {
        SCOPED_TRACE(method);
        EXPECT_EQ(analysis.CurveValue(method, 5), 1);
        EXPECT_EQ(analysis.FlowAt(method, 5), 100);
        EXPECT_EQ(analysis.TimeAt(method, 5), 50);
        EXPECT_NEAR(analysis.PowerAt(method, 5), 74.57, Tol(74.57));
        EXPECT_NEAR(analysis.HourlyCostAt(method, 5), 9.32, 1e-12);
    }
    // The AFD still uses the alternate rate at its peak point.
    EXPECT_NEAR(analysis.HourlyCostAt(1, 5), 1.01, 1e-12);
}

// Rewinds lower the motor efficiency: 0.95 − 2 × 1.5 / 100 = 0.92. A drive motor efficiency of 90
// replaces it for method 1 only; method 3 stays at 0.92. With no rewinds it is 0.95 again.
TEST_F(NrxSystemAnalysisTest, RewoundMotorAndDriveMotorEfficiency)
{
    analysis.SetMotorEfficiency(95);
    analysis.SetMotorEfficiencyLostPerRewind(1.5f);
    analysis.SetNumberOfTimesRewound(2);
    TNrxAnalysisParameters block = WorkedParameters();
    block.Curve[0].fill(97);
    block.Curve[2].fill(1);
    analysis.SetParameters(block);
    // e = 0.95 - 2 x 1.5 / 100 = 0.92
    EXPECT_NEAR(analysis.PowerAt(3, 1), 74.57 / 0.92, Tol(81));
    EXPECT_NEAR(analysis.PowerAt(1, 1), 74.57 / (0.92 * 0.97), Tol(83));
    analysis.SetDriveMotorEfficiency(90);
    EXPECT_NEAR(analysis.PowerAt(1, 1), 74.57 / (0.90 * 0.97), Tol(85));
    EXPECT_NEAR(analysis.PowerAt(3, 1), 74.57 / 0.92, Tol(81));
    analysis.SetNumberOfTimesRewound(0);
    EXPECT_NEAR(analysis.PowerAt(3, 1), 74.57 / 0.95, Tol(78));
}

// A zero divisor yields 0 instead of infinity. A method 3 curve value of 0 zeroes its shaft power.
// A zero method-1 curve value at point 5 keeps the shaft power 100 × 0.6³ = 21.6 but zeroes the
// electrical power. A motor efficiency of 0 zeroes every method.
TEST_F(NrxSystemAnalysisTest, ZeroDivisorsGiveZeroPower)
{
    TNrxAnalysisParameters block = WorkedParameters();
    block.Curve[2][0] = 0;
    block.Curve[0][4] = 0;
    analysis.SetParameters(block);
    EXPECT_EQ(analysis.ShaftPowerAt(3, 1), 0);
    EXPECT_EQ(analysis.PowerAt(3, 1), 0);
    EXPECT_NEAR(analysis.ShaftPowerAt(1, 5), 21.6, Tol(21.6));
    EXPECT_EQ(analysis.PowerAt(1, 5), 0);
    analysis.SetMotorEfficiency(0);
    EXPECT_EQ(analysis.PowerAt(2, 1), 0);
    EXPECT_EQ(analysis.PowerAt(3, 5), 0);
}

// With every flow time 0, method 3's reduction stays at 489. Method 2's is 0 because its point 1
// time never depends on the flow times.
TEST_F(NrxSystemAnalysisTest, DemandReductionKeepsItsStartValueOf489)
{
    for (int j = 1; j <= 10; ++j)
        analysis.SetFlowTime(j, 0);
    EXPECT_EQ(analysis.DemandReduction(3), 489);
    EXPECT_EQ(analysis.DemandReduction(2), 0); // method 2 always spends point 1 at full flow

    // Restores the flow times zeroed above before scaling the motor up.
    SetUpWorkedSystem(analysis);
    analysis.SetMotorPowerHp(100000); // every difference is thousands of kW
    EXPECT_EQ(analysis.DemandReduction(3), 489);
}

// With a kVA demand unit the kW reduction 4.02678 is divided by the worked power factor of 0.8. A
// power factor of 0 gives NaN rather than 0 in both figures.
TEST_F(NrxSystemAnalysisTest, DemandInKvaDividesByThePowerFactor)
{
    analysis.SetDemandChargeUnit(1);
    EXPECT_NEAR(analysis.DemandSavings(3), 4.02678 / 0.8 * 12 * 10, Tol(604));
    EXPECT_NEAR(analysis.DemandChargeRebateAmount(3), 4.02678 / 0.8 * 50, Tol(251));
    TNrxAnalysisParameters block = WorkedParameters();
    block.PowerFactor = 0;
    analysis.SetParameters(block);
    EXPECT_TRUE(std::isnan(analysis.DemandSavings(3)));
    EXPECT_TRUE(std::isnan(analysis.DemandChargeRebateAmount(3)));
}

// One rounding case: yearly hours at point 1, the hourly cost they run at, and the expected total
// savings.
struct THalfCase
{
    std::int16_t hours;
    double hourlyCost;
    double expected;
};

// Cost savings of exactly n + 0.5 round to the even neighbour.
TEST(NrxSystemAnalysisRounding, TotalSavingsRoundsHalvesToEven)
{
    // 2.5 → 2, 3.5 → 4, 5 × 0.5 = 2.5 → 2, 7 × 0.5 = 3.5 → 4. Values off the half round normally:
    // 2.51 → 3, 2.49 → 2.
    const THalfCase cases[] = {{1, 2.5, 2}, {1, 3.5, 4},  {5, 0.5, 2},
                               {7, 0.5, 4}, {1, 2.51, 3}, {1, 2.49, 2}};
    for (const THalfCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hours << " h x " << c.hourlyCost);
        bool created = false;
        TNrxEnergySystemAnalysis a(created);
        a.SetDefaults();
        for (int j = 2; j <= 10; ++j)
            a.SetFlowTime(j, 0);
        a.SetFlowTime(1, 100);
        a.SetHoursSelection(1);
        a.SetHoursPerYear(c.hours);
        a.SetMotorPowerHp(100);
        a.SetMotorEfficiency(100);
        // 100 HP at 100 % efficiency draws 74.57 kW, so this rate makes the hourly cost at point 1
        // equal c.hourlyCost.
        a.SetUtilityRate(static_cast<float>(c.hourlyCost / 74.57));
        // No AFD curve: method 1 draws nothing, so the savings are method 3's cost.
        TNrxAnalysisParameters block;
        block.Curve[2].fill(1);
        a.SetParameters(block);
        ASSERT_NEAR(a.HourlyCostAt(3, 1), c.hourlyCost, 1e-12);
        ASSERT_NEAR(a.CostSavings(3), c.hours * c.hourlyCost, 1e-9);
        EXPECT_EQ(a.TotalSavings(3), c.expected);
    }
}

// The carbon mode picks the factor used for CO2. Modes 0..3 give 0.5, 0.6, 0.7 and 2.0, and modes
// 7 and −1 give 0.5, the same as mode 0. Every CO2 figure is the matching energy times that
// factor.
TEST_F(NrxSystemAnalysisTest, Co2FollowsTheCarbonMode)
{
    struct TModeCase
    {
        std::int32_t mode;
        double factor;
    };
    for (const TModeCase c :
         {TModeCase{0, 0.5}, {1, 0.6}, {2, 0.7}, {3, 2.0}, {7, 0.5}, {-1, 0.5}}) {
        SCOPED_TRACE(c.mode);
        TNrxAnalysisParameters block = WorkedParameters();
        block.CarbonMode = c.mode;
        analysis.SetParameters(block);
        EXPECT_EQ(analysis.Co2Factor(), c.factor);
        EXPECT_NEAR(analysis.AnnualCo2(3), Worked::EnergyPresent * c.factor, Tol(453385));
        EXPECT_NEAR(analysis.AnnualCo2(1), Worked::EnergyAfd * c.factor, Tol(362708));
        EXPECT_NEAR(analysis.Co2Savings(3), Worked::EnergySavings * c.factor, Tol(90677));
        EXPECT_NEAR(analysis.Co2At(1, 1), 2000 * 74.57 * c.factor, Tol(298280));
    }
    // The last block applied had mode −1, so the factor here is 0.5.
    analysis.SetNumberOfSystems(2);
    EXPECT_NEAR(analysis.Co2SavingsAllUnits(3), 2 * Worked::EnergySavings * 0.5, Tol(45338));
    EXPECT_NEAR(analysis.AnnualCo2AllUnits(3), 2 * Worked::EnergyPresent * 0.5, Tol(226692));
    EXPECT_NEAR(analysis.Co2AtAllUnits(3, 5), 2 * 2000 * 20.1339 * 0.5, Tol(40267));
    EXPECT_FLOAT_EQ(analysis.Co2Values(3)[4], static_cast<float>(2 * 2000 * 20.1339 * 0.5));
    EXPECT_EQ(analysis.Co2Savings(1), 0);
}

TEST_F(NrxSystemAnalysisTest, NetDriveCostCreditsTheMotorOnlyWhileSwitch32IsOn)
{
    analysis.SetMotorPrice(1200);
    FeatureSwitches().Disable(TFeature::NetDriveCost);
    analysis.SetDrivePrice(5000);
    EXPECT_EQ(analysis.NetDriveCost(), 5000);
    FeatureSwitches().Enable(TFeature::NetDriveCost);
    analysis.SetDrivePrice(5001);
    // With the switch on, the motor price is subtracted: 5001 − 1200 = 3801. Installation cost
    // does not depend on the switch.
    EXPECT_EQ(analysis.NetDriveCost(), 5001 - 1200);
    EXPECT_EQ(analysis.InstallationCost(), 2000);
}

// Per system the rebate is the 10 as given. Per power unit it is multiplied by the motor power in
// the project's unit: 100 HP, or 74.6 kW when PowerUnitKw is set.
TEST_F(NrxSystemAnalysisTest, MotorPowerRebatePerUnitUsesTheProjectsPowerUnit)
{
    analysis.SetMotorPowerRebate(10);
    EXPECT_EQ(analysis.MotorPowerRebateAmount(), 10); // per system
    analysis.SetMotorPowerRebatePer(0);
    EXPECT_EQ(analysis.MotorPowerRebateAmount(), 1000); // 10 per HP x 100 HP
    TNrxAnalysisParameters block = WorkedParameters();
    block.PowerUnitKw = true;
    analysis.SetParameters(block);
    EXPECT_NEAR(analysis.MotorPowerRebateAmount(), 746, 1e-3); // 10 per kW x 74.6 kW
}

// Out-of-range methods, points and columns give 0, and so does Payback(0). After Destroy every
// query gives 0 and SetParameters fails.
TEST_F(NrxSystemAnalysisTest, IndexesOutOfRangeAndUnusableAnalysesGiveZero)
{
    EXPECT_EQ(analysis.PowerAt(0, 1), 0);
    EXPECT_EQ(analysis.PowerAt(8, 1), 0);
    EXPECT_EQ(analysis.PowerAt(3, 0), 0);
    EXPECT_EQ(analysis.PowerAt(3, 11), 0);
    EXPECT_EQ(analysis.AnnualEnergy(8), 0);
    EXPECT_EQ(analysis.CurveValue(3, 11), 0);
    EXPECT_EQ(analysis.NetCashFlowColumn(3, 0), 0);
    EXPECT_EQ(analysis.NetCashFlowColumn(3, 8), 0);
    EXPECT_EQ(analysis.Payback(0), 0);

    analysis.Destroy();
    EXPECT_EQ(analysis.PowerAt(3, 1), 0);
    EXPECT_EQ(analysis.AnnualHours(), 0);
    EXPECT_EQ(analysis.Payback(1), 0);
    EXPECT_FALSE(analysis.SetParameters(WorkedParameters()));
}

} // namespace
