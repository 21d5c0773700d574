// The drive's power along a system curve with a static head.
#include "EngineTestSupport.h"
#include "engine/NrxEnergySystemAnalysis.h"

#include <gtest/gtest.h>

namespace {

constexpr int Fan = 0;
constexpr int Pump = 1;
constexpr int CoolingTower = 2;

// A 100 HP system at 100, 50 and 20 % flow, a drive of 100 % efficiency and a present
// control that loses nothing, so that shaft and electrical power are easy to follow.
class NrxStaticHeadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(created);
        system.SetDefaults();
        system.SetMotorPowerHp(100);
        system.SetMotorEfficiency(100);
        const std::int16_t flows[] = {100, 50, 20, 10, 10, 10, 10, 10, 10, 10};
        const std::int16_t times[] = {30, 40, 30, 0, 0, 0, 0, 0, 0, 0};
        for (int point = 1; point <= 10; ++point) {
            system.SetFlowPercent(point, flows[point - 1]);
            system.SetFlowTime(point, times[point - 1]);
        }
        system.SetHoursSelection(1);
        system.SetHoursPerYear(1000);
        system.SetUtilityRate(0.1f);
        TNrxAnalysisParameters block;
        block.Curve[0].fill(100);
        block.Curve[2].fill(1);
        ASSERT_TRUE(system.SetParameters(block));
    }

    bool created = false;
    TNrxEnergySystemAnalysis system{created};
};

// Worked by hand: 100 x q x (s + (1 - s) x q^2).
TEST_F(NrxStaticHeadTest, DrivePowerFollowsTheSystemCurve)
{
    struct TCase
    {
        int application;
        std::int16_t share;
        double full, half, fifth;
    };
    const TCase cases[] = {
        {Fan, 0, 100, 12.5, 0.8},     {Pump, 0, 100, 12.5, 0.8},    {Fan, 30, 100, 23.75, 6.56},
        {Pump, 30, 100, 23.75, 6.56}, {Fan, 90, 100, 46.25, 18.08}, {Pump, 90, 100, 46.25, 18.08},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "application " << c.application << ", " << c.share << " %");
        system.SetApplicationType(c.application);
        system.SetStaticHeadShare(c.share);
        EXPECT_NEAR(system.ShaftPowerAt(1, 1), c.full, Tol(c.full));
        EXPECT_NEAR(system.ShaftPowerAt(1, 2), c.half, Tol(c.half));
        EXPECT_NEAR(system.ShaftPowerAt(1, 3), c.fifth, Tol(c.fifth));
        EXPECT_NEAR(system.PowerAt(1, 2), c.half * 0.7457, Tol(c.half));
        // The present control keeps its own curve: cube law divided by the curve value.
        EXPECT_NEAR(system.ShaftPowerAt(3, 2), 12.5, Tol(12.5));
        EXPECT_NEAR(system.ShaftPowerAt(3, 3), 0.8, Tol(0.8));
    }
}

// A cooling tower has no static head: whatever is stored, its drive keeps the cube law,
// and turning a pump with a static head into a cooling tower drops the cached results.
TEST_F(NrxStaticHeadTest, ACoolingTowerRefusesTheStaticHead)
{
    system.SetApplicationType(Pump);
    system.SetStaticHeadShare(30);
    EXPECT_NEAR(system.ShaftPowerAt(1, 2), 23.75, Tol(23.75));
    system.SetApplicationType(CoolingTower);
    EXPECT_EQ(system.StaticHeadShare(), 30);
    EXPECT_EQ(system.EffectiveStaticHeadShare(), 0);
    EXPECT_NEAR(system.ShaftPowerAt(1, 2), 12.5, Tol(12.5));
    system.SetApplicationType(Pump);
    EXPECT_NEAR(system.ShaftPowerAt(1, 2), 23.75, Tol(23.75));
}

// The savings follow from the new power exactly as from the old, and a static head set
// back to 0 gives every figure of the cube law to the last bit.
TEST_F(NrxStaticHeadTest, SavingsShrinkAndZeroRestoresEveryFigure)
{
    bool made = false;
    TNrxEnergySystemAnalysis untouched(made);
    ASSERT_TRUE(made);
    untouched.Assign(&system);
    ASSERT_TRUE(untouched.SetParameters(system.Parameters()));
    const double cubeSavings = system.EnergySavings(3);

    system.SetStaticHeadShare(30);
    // At 50 % flow the drive takes 23.75 instead of 12.5 HP for 400 hours, at 20 % flow
    // 6.56 instead of 0.8 HP for 300 hours.
    const double lost = ((23.75 - 12.5) * 400 + (6.56 - 0.8) * 300) * 0.7457;
    EXPECT_NEAR(system.EnergySavings(3), cubeSavings - lost, Tol(cubeSavings));
    EXPECT_LT(system.CostSavings(3), untouched.CostSavings(3));

    system.SetStaticHeadShare(0);
    for (int method = 1; method <= TNrxEnergySystemAnalysis::MethodCount; ++method) {
        SCOPED_TRACE(method);
        for (int point = 1; point <= 10; ++point) {
            EXPECT_EQ(system.ShaftPowerAt(method, point), untouched.ShaftPowerAt(method, point));
            EXPECT_EQ(system.PowerAt(method, point), untouched.PowerAt(method, point));
            EXPECT_EQ(system.EnergyAt(method, point), untouched.EnergyAt(method, point));
        }
        EXPECT_EQ(system.AnnualCost(method), untouched.AnnualCost(method));
        EXPECT_EQ(system.DemandReduction(method), untouched.DemandReduction(method));
        EXPECT_EQ(system.Payback(method), untouched.Payback(method));
    }
}

TEST(NrxStaticHeadShare, TheSetterTakesZeroToOneHundredAndAnnouncesChanges)
{
    bool created = false;
    TNrxEnergySystem system(created);
    system.SetDefaults();
    TChangeLog log;
    system.AddListener(&TChangeLog::Record, &log);
    system.SetStaticHeadShare(90);
    system.SetStaticHeadShare(90);
    system.SetStaticHeadShare(-1);
    system.SetStaticHeadShare(101);
    EXPECT_EQ(system.StaticHeadShare(), 90);
    EXPECT_EQ(log.codes, std::vector<int>{ChangeCode::StaticHeadShare});
    system.SetDefaults();
    EXPECT_EQ(system.StaticHeadShare(), 0);
}

} // namespace
