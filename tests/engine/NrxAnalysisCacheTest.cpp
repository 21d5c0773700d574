/*
 * Tests the result cache of TNrxEnergySystemAnalysis through its ResultValidity bit set. Reading a
 * result computes only the families it depends on. Each input that results depend on clears every
 * bit and notifies the owner once, while inputs no result uses leave the cache alone. Parameter
 * blocks are compared, so an equal block keeps the cache, and a differing one drops it while the
 * analysis reports busy to its owner. The fixture sets up the worked system and block, then
 * registers TOwner for owner notifications and TChangeLog as a listener, so tests see both the
 * state at each notification and the change codes announced.
 */
#include "EngineTestSupport.h"
#include "engine/NrxEnergySystemAnalysis.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

using A = TNrxEnergySystemAnalysis;

// Builds the mask that ResultValidity is compared with, one bit per family index: {0, 2} gives 5.
std::uint64_t Bits(std::initializer_list<int> bits)
{
    std::uint64_t set = 0;
    for (int bit : bits)
        set |= std::uint64_t{1} << bit;
    return set;
}

// Counts owner notifications and the analysis state each one saw.
struct TOwner
{
    // Records AnalysisState at each notification, which tells a drop during SetParameters (busy)
    // from a drop by an input change (ready).
    static void Notify(void *context, TNrxEnergySystemAnalysis &analysis)
    {
        static_cast<TOwner *>(context)->states.push_back(analysis.AnalysisState());
    }
    std::vector<int> states;
};

class NrxAnalysisCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // created is declared before analysis, so it is initialised before the analysis
        // constructor writes to it, and that happens before SetUp runs.
        ASSERT_TRUE(created);
        SetUpWorkedSystem(analysis);
        ASSERT_TRUE(analysis.SetParameters(WorkedParameters()));
        analysis.SetOwnerNotify(&TOwner::Notify, &owner);
        // The owner and listener are added after setup, so the setup changes appear in neither
        // record.
        ASSERT_TRUE(analysis.AddListener(&TChangeLog::Record, &log));
    }

    bool created = false;
    TNrxEnergySystemAnalysis analysis{created};
    TOwner owner;
    TChangeLog log;
};

TEST_F(NrxAnalysisCacheTest, ANewAnalysisIsReadyWithNothingCached)
{
    bool ok = false;
    TNrxEnergySystemAnalysis fresh(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(fresh.State(), TNrxEnergySystem::StateReady);
    EXPECT_EQ(fresh.AnalysisState(), A::AnalysisReady);
    EXPECT_EQ(fresh.ResultValidity(), 0u);
}

TEST_F(NrxAnalysisCacheTest, AReadComputesOnlyTheFamiliesItNeeds)
{
    EXPECT_EQ(analysis.ResultValidity(), 0u);
    analysis.PowerAt(3, 2);
    // PowerAt needs flow and shaft power at each point, so exactly these three families become
    // valid.
    EXPECT_EQ(analysis.ResultValidity(), Bits({A::BitFlowAt, A::BitShaftPowerAt, A::BitPowerAt}));

    // TotalSavings also reads hours, costs and demand figures, and ResultValidity shows every
    // family it pulled in.
    analysis.TotalSavings(3);
    EXPECT_EQ(
        analysis.ResultValidity(),
        Bits({A::BitAnnualHours, A::BitTimeAt, A::BitHoursAt, A::BitFlowAt, A::BitShaftPowerAt,
              A::BitPowerAt, A::BitHourlyCostAt, A::BitCostAt, A::BitAnnualCost,
              A::BitDemandReduction, A::BitDemandSavings, A::BitCostSavings, A::BitTotalSavings}));
}

TEST_F(NrxAnalysisCacheTest, AFamilyIsComputedForEveryMethodAndPointAtOnce)
{
    analysis.PowerAt(1, 1);
    const std::uint64_t afterFirst = analysis.ResultValidity();
    // Other methods and points come from the same computation: no new bit appears.
    for (int m = 1; m <= 7; ++m) {
        for (int j = 1; j <= 10; ++j)
            analysis.PowerAt(m, j);
    }
    EXPECT_EQ(analysis.ResultValidity(), afterFirst);
    // Point 5 carries the 60 % flow and method 3 the 0.8 curve, so the value is
    // Worked::PowerPresent60.
    EXPECT_NEAR(analysis.PowerAt(3, 5), Worked::PowerPresent60, Tol(20));
}

struct TInputChange
{
    int code;
    std::function<void(TNrxEnergySystem &)> change;
};

// One change per code that results depend on.
std::vector<TInputChange> InvalidatingChanges()
{
    using S = TNrxEnergySystem;
    // Each code is the one its setter announces; the test expects the log to hold exactly that
    // code.
    return {
        {6, [](S &s) { s.SetDriveInstallationCost(1); }},
        {7, [](S &s) { s.SetDriveMotorEfficiency(90); }},
        {8, [](S &s) { s.SetDrivePrice(1); }},
        {9, [](S &s) { s.SetAcrossTheLine(true); }},
        {10, [](S &s) { s.SetIsPeak(2, true); }},
        {12, [](S &s) { s.SetFlowPercent(2, 95); }},
        {14, [](S &s) { s.SetFlowTime(2, 3); }},
        {16, [](S &s) { s.SetDemandChargeUnit(1); }},
        {17, [](S &s) { s.SetMotorEfficiency(93); }},
        {18, [](S &s) { s.SetMotorEfficiencyLostPerRewind(1); }},
        {20, [](S &s) { s.SetNumberOfTimesRewound(1); }},
        {21, [](S &s) { s.SetMotorPowerHp(50); }},
        {22, [](S &s) { s.SetMotorPowerKw(50); }},
        {23, [](S &s) { s.SetMotorPrice(1); }},
        {26, [](S &s) { s.SetNumberOfSystems(2); }},
        {27, [](S &s) { s.SetDaysPerWeek(5); }},
        {28, [](S &s) { s.SetHoursPerDay(8); }},
        {29, [](S &s) { s.SetHoursPerYear(100); }},
        {30, [](S &s) { s.SetHoursSelection(0); }},
        {31, [](S &s) { s.SetWeeksPerYear(40); }},
        {32, [](S &s) { s.SetUtilityAlternateRate(0.2f); }},
        {33, [](S &s) { s.SetDemandCharge(3); }},
        {34, [](S &s) { s.SetDemandChargeRebate(3); }},
        {37, [](S &s) { s.SetMotorPowerRebate(3); }},
        {38, [](S &s) { s.SetMotorPowerRebateInterval(0); }},
        {39, [](S &s) { s.SetMotorPowerRebatePer(0); }},
        {41, [](S &s) { s.SetUtilityRate(0.2f); }},
    };
}

TEST_F(NrxAnalysisCacheTest, EveryResultInputDropsTheWholeCacheAndTellsTheOwnerOnce)
{
    for (const TInputChange &input : InvalidatingChanges()) {
        SCOPED_TRACE(input.code);
        // Restoring the worked inputs undoes the previous round. Its own announcements are cleared
        // below, and Payback and Co2At refill the cache so that a drop can be seen.
        SetUpWorkedSystem(analysis);
        analysis.Payback(3);
        analysis.Co2At(3, 1);
        ASSERT_NE(analysis.ResultValidity(), 0u);
        owner.states.clear();
        log.codes.clear();
        input.change(analysis);
        ASSERT_EQ(log.codes, std::vector<int>{input.code});
        EXPECT_EQ(analysis.ResultValidity(), 0u);
        // The owner is told once, and the analysis is already ready again by then.
        EXPECT_EQ(owner.states, std::vector<int>{A::AnalysisReady});
    }
}

TEST_F(NrxAnalysisCacheTest, LabelsRpmApplicationAndFlowTypeLeaveTheCacheAlone)
{
    const std::vector<TInputChange> changes{
        {13, [](TNrxEnergySystem &s) { s.SetFlowPercentLabel(1, "Max"); }},
        {24, [](TNrxEnergySystem &s) { s.SetMotorRpm(1780); }},
        {1, [](TNrxEnergySystem &s) { s.SetApplicationType(1); }},
        {15, [](TNrxEnergySystem &s) { s.SetFlowType(1); }},
    };
    // Payback fills the cache first, so keeping its bits shows these four changes dropped nothing.
    analysis.Payback(3);
    const std::uint64_t cached = analysis.ResultValidity();
    for (const TInputChange &input : changes)
        input.change(analysis);
    EXPECT_EQ(analysis.ResultValidity(), cached);
    EXPECT_TRUE(owner.states.empty());
}

TEST_F(NrxAnalysisCacheTest, NothingIsRecomputedUntilRead)
{
    analysis.Payback(3);
    analysis.SetDrivePrice(9000);
    analysis.SetUtilityRate(0.25f);
    EXPECT_EQ(analysis.ResultValidity(), 0u);
    // Reading NetDriveCost computes only its own family, and the new price shows because nothing
    // stale was kept.
    EXPECT_NEAR(analysis.NetDriveCost(), 9000, 1e-9);
    EXPECT_EQ(analysis.ResultValidity(), Bits({A::BitNetDriveCost}));
    // The new rate doubles every hourly cost: 0.25 x 93.2125 = 23.303125 -> 23.30.
    EXPECT_NEAR(analysis.HourlyCostAt(3, 1), 23.30, 1e-12);
}

TEST_F(NrxAnalysisCacheTest, AnEqualParameterBlockKeepsTheCache)
{
    analysis.Payback(3);
    const std::uint64_t cached = analysis.ResultValidity();
    // An equal block returns true, clears no bit and does not notify the owner.
    EXPECT_TRUE(analysis.SetParameters(WorkedParameters()));
    EXPECT_EQ(analysis.ResultValidity(), cached);
    EXPECT_TRUE(owner.states.empty());

    // Curves of full-flow methods are not compared: method 2 always runs without a curve.
    TNrxAnalysisParameters block = WorkedParameters();
    // Curve[1] belongs to method 2, which reads 1 whatever the block holds, so 0.5 changes
    // nothing.
    block.Curve[1].fill(0.5);
    EXPECT_TRUE(analysis.SetParameters(block));
    EXPECT_EQ(analysis.ResultValidity(), cached);
    EXPECT_EQ(analysis.CurveValue(2, 1), 1);
}

struct TBlockChange
{
    const char *name;
    std::function<void(TNrxAnalysisParameters &)> change;
};

TEST_F(NrxAnalysisCacheTest, AnyDifferingParameterDropsTheCacheWhileBusy)
{
    const std::vector<TBlockChange> changes{
        {"CarbonMode", [](TNrxAnalysisParameters &b) { b.CarbonMode = 1; }},
        {"Co2Factors", [](TNrxAnalysisParameters &b) { b.Co2Factors[3] = 2.5; }},
        {"PowerFactor", [](TNrxAnalysisParameters &b) { b.PowerFactor = 0.9; }},
        {"CumulativePayback", [](TNrxAnalysisParameters &b) { b.CumulativePayback = true; }},
        {"PowerUnitKw", [](TNrxAnalysisParameters &b) { b.PowerUnitKw = true; }},
        {"AFD curve", [](TNrxAnalysisParameters &b) { b.Curve[0][9] = 96; }},
        {"present curve", [](TNrxAnalysisParameters &b) { b.Curve[2][4] = 0.7; }},
        {"method 7 curve", [](TNrxAnalysisParameters &b) { b.Curve[6][0] = 1; }},
    };
    for (const TBlockChange &c : changes) {
        SCOPED_TRACE(c.name);
        // Each round restores the worked block and refills the cache through Payback, so the drop
        // comes from the one changed field alone.
        ASSERT_TRUE(analysis.SetParameters(WorkedParameters()));
        analysis.Payback(3);
        owner.states.clear();
        TNrxAnalysisParameters block = WorkedParameters();
        c.change(block);
        EXPECT_TRUE(analysis.SetParameters(block));
        EXPECT_EQ(analysis.ResultValidity(), 0u);
        // The owner is notified while SetParameters is busy, and the analysis reads ready once the
        // call returns.
        EXPECT_EQ(owner.states, std::vector<int>{A::AnalysisBusy});
        EXPECT_EQ(analysis.AnalysisState(), A::AnalysisReady);
    }
}

TEST_F(NrxAnalysisCacheTest, AcrossTheLineSystemsIgnoreCurvesOfMethodsThreeToSeven)
{
    // With flow type 4 and across the line, new curves for methods 3 and 6 leave the cache alone.
    analysis.SetFlowType(4);
    analysis.SetAcrossTheLine(true);
    analysis.SetParameters(WorkedParameters());
    analysis.Payback(3);
    const std::uint64_t cached = analysis.ResultValidity();
    TNrxAnalysisParameters block = WorkedParameters();
    block.Curve[2].fill(0.6);
    block.Curve[5].fill(0.6);
    EXPECT_TRUE(analysis.SetParameters(block));
    EXPECT_EQ(analysis.ResultValidity(), cached);
}

// After AcrossTheLine changed, re-applying the same block must bring the stored curves in
// line with the new setting, or methods 4 to 7 keep the curves of the old one.
TEST_F(NrxAnalysisCacheTest, ReapplyingAfterAcrossTheLineChangedUpdatesTheCurves)
{
    // With across the line, methods 3 to 7 read a curve value of 1 and give full-flow power at
    // point 5, 100 x 0.7457 = 74.57, even at the 60 % flow.
    analysis.SetFlowType(4);
    analysis.SetAcrossTheLine(true);
    EXPECT_TRUE(analysis.SetParameters(WorkedParameters()));
    for (int method = 3; method <= 7; ++method) {
        SCOPED_TRACE(method);
        EXPECT_EQ(analysis.CurveValue(method, 5), 1);
        EXPECT_NEAR(analysis.PowerAt(method, 5), analysis.PowerAt(3, 5), 1e-12);
        EXPECT_NEAR(analysis.PowerAt(method, 5), 74.57, Tol(74.57));
    }

    // Clearing across the line and applying the same block again brings back 0.8 for method 3,
    // while method 4, whose curve the worked block leaves unset, reads 0.
    analysis.SetFlowType(0);
    analysis.SetAcrossTheLine(false);
    EXPECT_TRUE(analysis.SetParameters(WorkedParameters()));
    EXPECT_EQ(analysis.CurveValue(3, 5), 0.8);
    EXPECT_EQ(analysis.CurveValue(4, 5), 0);
    EXPECT_NEAR(analysis.PowerAt(3, 5), Worked::PowerPresent60, Tol(20));
}

TEST_F(NrxAnalysisCacheTest, TheAnalysisListensToItselfFirst)
{
    // A listener registered later already sees the dropped cache when it is told.
    struct TProbe
    {
        // The cast relies on this listener being added to an analysis; it stores the bits as they
        // stand when the listener is told.
        static void Listen(void *context, TNrxEnergySystem &s, int)
        {
            *static_cast<std::uint64_t *>(context) =
                static_cast<TNrxEnergySystemAnalysis &>(s).ResultValidity();
        }
    };
    // seen starts at 1, so a listener that is never called fails the check, and so does one that
    // sees the bits Payback filled.
    std::uint64_t seen = 1;
    analysis.AddListener(&TProbe::Listen, &seen);
    analysis.Payback(3);
    analysis.SetDrivePrice(1);
    EXPECT_EQ(seen, 0u);
}

} // namespace
