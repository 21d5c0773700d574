/*
 * Tests the project-level state of TNrxEnergyProjectAnalysis: startup defaults, the system slots
 * and the system count, and the curve and factor setters with what they refuse. It also tests how
 * ApplySystemParameters and ApplyAllParameters copy project settings into each slot's parameter
 * block. Once a slot is inside the project, later setting changes reach it without another apply,
 * and they drop only that slot's cached results and the project totals. Each test gets a fresh
 * project from SetUp; the worked system comes from EngineTestSupport.h.
 */
#include "EngineTestSupport.h"
#include "engine/NrxEnergyProjectAnalysis.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

using A = TNrxEnergySystemAnalysis;
// PaybackTotal's result when nothing comes back, as in a project without systems.
constexpr double Infinity = std::numeric_limits<double>::infinity();

class NrxProjectAnalysisTest : public ::testing::Test
{
protected:
    // The constructor reports success through its bool argument, and SetStartupDefaults must
    // succeed before any default is read.
    void SetUp() override
    {
        bool created = false;
        project = std::make_unique<TNrxEnergyProjectAnalysis>(created);
        ASSERT_TRUE(created);
        ASSERT_TRUE(project->SetStartupDefaults());
    }

    // Fan curves of the worked system; pump curves that differ from them.
    void SetWorkedCurves()
    {
        // SetCurveValue takes application, curve, value, point. TheParameterBlockOfASlot shows
        // which systems read which application: application 1 is read by systems of application
        // type 0, application 2 by type 1.
        for (int point = 1; point <= 10; ++point) {
            project->SetCurveValue(1, 1, 100, point);
            project->SetCurveValue(1, 3, 0.8, point);
            project->SetCurveValue(1, 4, 0.9, point);
            project->SetCurveValue(2, 1, 95, point);
            project->SetCurveValue(2, 3, 0.7, point);
        }
    }

    std::unique_ptr<TNrxEnergyProjectAnalysis> project;
};

// Startup values: Co2Factor index 3 is 1 and index 0 is 0. For all three applications, curve 7 is
// 1 and curve 3 is 0 at all ten points.
TEST_F(NrxProjectAnalysisTest, StartupDefaults)
{
    EXPECT_EQ(project->State(), TNrxEnergySystem::StateReady);
    EXPECT_EQ(project->SystemCount(), 0);
    EXPECT_EQ(project->CarbonMode(), 0);
    EXPECT_EQ(project->Co2Factor(3), 1);
    EXPECT_EQ(project->Co2Factor(0), 0);
    EXPECT_EQ(project->PowerFactor(), 0.98);
    EXPECT_TRUE(project->CumulativePayback());
    EXPECT_FALSE(project->PowerUnitKw());
    EXPECT_EQ(project->IncentiveRebateInterval(), 1);
    EXPECT_EQ(project->IncentiveRebate(), 0.0f);
    for (int application = 1; application <= 3; ++application) {
        for (int point = 1; point <= 10; ++point) {
            EXPECT_EQ(project->CurveValue(application, 7, point), 1);
            EXPECT_EQ(project->CurveValue(application, 3, point), 0);
        }
    }
    // The first, a middle and the last slot; each starts as one unit with 10 % flow at point 10.
    for (int k : {1, 125, 250}) {
        ASSERT_NE(project->System(k), nullptr);
        EXPECT_EQ(project->System(k)->NumberOfSystems(), 1);
        EXPECT_EQ(project->System(k)->FlowPercent(10), 10);
    }
}

// System(k) exists only for 1..250. IsValidSlot additionally needs k ≤ SystemCount, so slot 1 is
// invalid while the count is 0.
TEST_F(NrxProjectAnalysisTest, SlotsAndTheSystemCount)
{
    EXPECT_EQ(project->System(0), nullptr);
    EXPECT_EQ(project->System(251), nullptr);
    EXPECT_NE(project->System(1), project->System(2));
    EXPECT_FALSE(project->IsValidSlot(1));
    project->SetSystemCount(2);
    EXPECT_TRUE(project->IsValidSlot(2));
    EXPECT_FALSE(project->IsValidSlot(3));
    EXPECT_FALSE(project->IsValidSlot(0));
    // Counts above 250 or below 0 are ignored; the count stays at 2.
    project->SetSystemCount(251);
    project->SetSystemCount(-1);
    EXPECT_EQ(project->SystemCount(), 2);
    project->SetSystemCount(250);
    EXPECT_TRUE(project->IsValidSlot(250));
}

// With a count of 0 the project stores its own settings, but ApplyAllParameters returns false and
// slot 1's block is untouched. Every total is 0 and every payback infinity for methods 1..7.
TEST_F(NrxProjectAnalysisTest, WithoutSystemsSettingsReachNoSystem)
{
    const TNrxAnalysisParameters before = project->System(1)->Parameters();
    project->SetCo2Factor(0, 0.45);
    EXPECT_EQ(project->Co2Factor(0), 0.45);
    EXPECT_FALSE(project->ApplyAllParameters());
    EXPECT_EQ(project->System(1)->Parameters().Co2Factors, before.Co2Factors);
    for (int method = 1; method <= 7; ++method) {
        EXPECT_EQ(project->AnnualEnergyTotal(method), 0);
        EXPECT_EQ(project->NetCashFlowTotal(method, 2), 0);
        EXPECT_EQ(project->PaybackTotal(method), Infinity);
    }
}

// Refused writes: curve 2 is not stored and reads 0. Applications outside 1..3, curve 8 and point
// 11 are out of range. A power factor of 0 or below keeps 0.98, a negative rebate keeps 0, and
// Co2Factor index 4 is outside 0..3.
TEST_F(NrxProjectAnalysisTest, SettersIgnoreWhatTheyMayNotStore)
{
    project->SetCurveValue(1, 2, 0.5, 1);
    EXPECT_EQ(project->CurveValue(1, 2, 1), 0);
    project->SetCurveValue(0, 1, 0.5, 1);
    project->SetCurveValue(4, 1, 0.5, 1);
    project->SetCurveValue(1, 8, 0.5, 1);
    project->SetCurveValue(1, 1, 0.5, 11);
    EXPECT_EQ(project->CurveValue(4, 1, 1), 0);
    project->SetPowerFactor(0);
    project->SetPowerFactor(-1);
    EXPECT_EQ(project->PowerFactor(), 0.98);
    project->SetIncentiveRebate(-10);
    EXPECT_EQ(project->IncentiveRebate(), 0.0f);
    project->SetCo2Factor(4, 9);
    EXPECT_EQ(project->Co2Factor(4), 0);
}

// CopyCurve(target, source, curve) copies all ten points. Copying an application onto itself
// leaves the values as they were, e.g. point 3 stays 0.5 + 3/100 = 0.53.
TEST_F(NrxProjectAnalysisTest, CopyCurveCopiesTenPointsBetweenApplications)
{
    for (int point = 1; point <= 10; ++point)
        project->SetCurveValue(1, 5, 0.5 + point / 100.0, point);
    project->CopyCurve(2, 1, 5);
    for (int point = 1; point <= 10; ++point)
        EXPECT_EQ(project->CurveValue(2, 5, point), 0.5 + point / 100.0);
    project->CopyCurve(1, 1, 5);
    EXPECT_EQ(project->CurveValue(1, 5, 3), 0.53);
}

TEST_F(NrxProjectAnalysisTest, TheParameterBlockOfASlot)
{
    SetWorkedCurves();
    project->SetCarbonMode(2);
    project->SetCo2Factor(2, 0.7);
    project->SetPowerFactor(0.9);
    project->SetCumulativePayback(false);
    TNrxEnergySystemAnalysis &pump = *project->System(1);
    pump.SetApplicationType(1);
    pump.SetFlowType(0);
    project->SetSystemCount(1);
    ASSERT_TRUE(project->ApplySystemParameters(1));

    const TNrxAnalysisParameters &block = pump.Parameters();
    EXPECT_EQ(block.CarbonMode, 2);
    EXPECT_EQ(block.Co2Factors, (std::array<double, 4>{0, 0, 0.7, 1}));
    EXPECT_EQ(block.PowerFactor, 0.9);
    EXPECT_FALSE(block.CumulativePayback);
    for (int point = 1; point <= 10; ++point) {
        EXPECT_EQ(pump.CurveValue(1, point), 95);
        EXPECT_EQ(pump.CurveValue(2, point), 1);
        EXPECT_EQ(pump.CurveValue(3, point), 0.7);
        for (int method = 4; method <= 7; ++method)
            EXPECT_EQ(pump.CurveValue(method, point), 0);
    }

    // An outlet damper takes the method-4 curve as its present system.
    pump.SetApplicationType(0);
    // The slot is inside the project, so this flow type change reapplies its parameters at once.
    // Together with the application type set just before, the fan curves are now in effect: 0.9 on
    // method 3, 100 on method 1.
    pump.SetFlowType(1);
    EXPECT_EQ(pump.CurveValue(3, 1), 0.9);
    EXPECT_EQ(pump.CurveValue(1, 1), 100);
}

// Apply fails for a slot above the count, for flow type 5 and for application types 3 or −1. Flow
// type 4 is accepted. A single failing slot makes ApplyAllParameters fail.
TEST_F(NrxProjectAnalysisTest, ApplyFailsForUnknownApplicationsFlowTypesAndSlots)
{
    project->SetSystemCount(1);
    TNrxEnergySystemAnalysis &system = *project->System(1);
    EXPECT_TRUE(project->ApplySystemParameters(1));
    EXPECT_FALSE(project->ApplySystemParameters(2));
    system.SetFlowType(5);
    EXPECT_FALSE(project->ApplySystemParameters(1));
    EXPECT_FALSE(project->ApplyAllParameters());
    system.SetFlowType(4);
    EXPECT_TRUE(project->ApplySystemParameters(1));
    system.SetApplicationType(3);
    EXPECT_FALSE(project->ApplySystemParameters(1));
    system.SetApplicationType(-1);
    EXPECT_FALSE(project->ApplySystemParameters(1));
}

// ResultValidity and TotalsValidity are cache bit masks. Changing slot 2's flow type reapplies
// slot 2 only: curve 3 moves from 0.9 to 0.8 and its cache and the totals cache empty. Slot 1's
// cache is kept bit for bit.
TEST_F(NrxProjectAnalysisTest, AFlowTypeChangeReappliesThatSystemOnly)
{
    SetWorkedCurves();
    project->SetSystemCount(2);
    SetUpWorkedSystem(*project->System(1));
    SetUpWorkedSystem(*project->System(2));
    project->System(2)->SetFlowType(1);
    ASSERT_TRUE(project->ApplyAllParameters());
    // These calls fill the caches so that the drop below can be seen.
    project->System(1)->Payback(3);
    project->System(2)->Payback(3);
    project->PaybackTotal(3);
    const std::uint64_t cachedOne = project->System(1)->ResultValidity();
    ASSERT_NE(cachedOne, 0u);
    EXPECT_EQ(project->System(2)->CurveValue(3, 1), 0.9);

    project->System(2)->SetFlowType(0);
    EXPECT_EQ(project->System(2)->CurveValue(3, 1), 0.8);
    EXPECT_EQ(project->System(2)->ResultValidity(), 0u);
    EXPECT_EQ(project->System(1)->ResultValidity(), cachedOne);
    EXPECT_EQ(project->TotalsValidity(), 0u);
}

// A slot outside the count is never reapplied: slot 2 keeps curve 3 at 0. After the count drops to
// 0, slot 1 also keeps 0.8 although flow type 1 would give it 0.9.
TEST_F(NrxProjectAnalysisTest, SystemsOutsideTheProjectAreNotReapplied)
{
    SetWorkedCurves();
    project->SetSystemCount(1);
    TNrxEnergySystemAnalysis &outside = *project->System(2);
    outside.SetFlowType(1);
    EXPECT_EQ(outside.CurveValue(3, 1), 0);
    ASSERT_TRUE(project->ApplyAllParameters());
    EXPECT_EQ(project->System(1)->CurveValue(3, 1), 0.8);
    project->SetSystemCount(0);
    project->System(1)->SetFlowType(1);
    EXPECT_EQ(project->System(1)->CurveValue(3, 1), 0.8);
}

// After an apply, project setters reach every slot inside the count at once. Carbon mode 3 selects
// the default factor 1, and a single curve point reaches slot 2 but not slot 3, which is outside.
TEST_F(NrxProjectAnalysisTest, SettingsArePushedToEverySystemInTheProject)
{
    SetWorkedCurves();
    project->SetSystemCount(2);
    SetUpWorkedSystem(*project->System(1));
    SetUpWorkedSystem(*project->System(2));
    ASSERT_TRUE(project->ApplyAllParameters());
    project->SetCarbonMode(3);
    EXPECT_EQ(project->System(2)->Co2Factor(), 1);
    project->SetPowerUnitKw(true);
    EXPECT_TRUE(project->System(1)->Parameters().PowerUnitKw);
    project->SetCurveValue(1, 3, 0.5, 4);
    EXPECT_EQ(project->System(2)->CurveValue(3, 4), 0.5);
    EXPECT_EQ(project->System(3)->CurveValue(3, 4), 0);
}

// Out-of-range arguments give 0: CO2 method 0, cash flow column 8, curve point 0.
// NetCashFlowTotalValues(9) returns an all-zero array.
TEST_F(NrxProjectAnalysisTest, IndexesOutOfRangeGiveZero)
{
    EXPECT_EQ(project->AnnualCo2Total(0), 0);
    EXPECT_EQ(project->NetCashFlowTotal(1, 8), 0);
    EXPECT_EQ(project->CurveValue(1, 7, 0), 0);
    EXPECT_EQ(project->NetCashFlowTotalValues(9), (std::array<float, 7>{}));
}

} // namespace
