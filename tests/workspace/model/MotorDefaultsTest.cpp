/*
 * Checks the motor defaults: the 460 V full-load current table, the voltage factors that scale it,
 * and the efficiency and current that EstimateMotorDefaultsFor derives from a rating. Efficiency
 * is only estimated while the MotorDefaults feature switch is on, so those tests hold a switches
 * guard for their whole run.
 */
#include "workspace/editor/MotorDefaults.h"

#include "SystemEditorFixture.h"

#include <gtest/gtest.h>

namespace {

// The cases mix table ratings with ones between them, such as 12.5 hp expecting 17.5 A, and small
// ratings down to 0 hp, which still gives 0.1 A.
TEST(MotorDefaultsTest, FullLoadCurrentAt460Volts)
{
    struct
    {
        double hp;
        double amperes;
    } const cases[] = {
        {0.5, 1.1}, {0.75, 1.6},  {10, 14},     {12.5, 17.5},    {20, 27},
        {45, 58.5}, {100, 124},   {475, 552.5}, {499.9, 589.85}, {0.25, 0.6},
        {0.2, 0.5}, {0.01, 0.12}, {0, 0.1},
    };
    for (const auto &c : cases) {
        const std::optional<double> amperes = FullLoadCurrent460V(c.hp);
        ASSERT_TRUE(amperes.has_value()) << c.hp;
        EXPECT_NEAR(*amperes, c.amperes, 1e-9) << c.hp;
    }
    // From 500 hp up no current is returned, so callers must check the optional before using it.
    EXPECT_FALSE(FullLoadCurrent460V(500).has_value());
    EXPECT_FALSE(FullLoadCurrent460V(600).has_value());
}

TEST(MotorDefaultsTest, VoltageFactors)
{
    EXPECT_DOUBLE_EQ(VoltageFactor(0), 2.2);
    EXPECT_DOUBLE_EQ(VoltageFactor(1), 1.92);
    EXPECT_DOUBLE_EQ(VoltageFactor(2), 0.96);
    // Indexes outside 0 to 2 fall back to 1.0, which leaves the 460 V current unscaled.
    EXPECT_DOUBLE_EQ(VoltageFactor(-1), 1.0);
    EXPECT_DOUBLE_EQ(VoltageFactor(3), 1.0);
}

class MotorDefaultsEnabledTest : public ::testing::Test
{
protected:
    // As a member it is built before each test body, so the MotorDefaults switch is on for the
    // whole test.
    TSwitchesGuard switches{RunTimeWith({TFeature::MotorDefaults})};
};

TEST_F(MotorDefaultsEnabledTest, EfficiencyByPower)
{
    struct
    {
        double hp;
        double percent;
    } const cases[] = {{1, 87.9},    {5, 87.9},   {5.1, 91.5}, {15, 91.5},    {40, 93.6},
                       {40.1, 94.5}, {100, 94.5}, {200, 95.2}, {200.1, 95.8}, {600, 95.8}};
    // Each band keeps its upper bound: 5 hp is still 87.9 % while 5.1 hp is already 91.5 %, and
    // 600 hp shows the top band has no ceiling.
    for (const auto &c : cases)
        EXPECT_NEAR(EstimateMotorDefaultsFor(c.hp, false, 2).efficiencyPercent, c.percent, 1e-9)
            << c.hp;
}

TEST_F(MotorDefaultsEnabledTest, KilowattsAreCarriedToHorsePower)
{
    // 7.46 kW is 10 HP: efficiency and current of a 10 HP motor.
    const TMotorDefaults defaults = EstimateMotorDefaultsFor(7.46, true, 0);
    EXPECT_NEAR(defaults.efficiencyPercent, 91.5, 1e-9);
    ASSERT_TRUE(defaults.fullLoadCurrent.has_value());
    // Voltage index 0 scales the 10 hp current of 14 A by 2.2, giving 30.8 A.
    EXPECT_NEAR(*defaults.fullLoadCurrent, 14 * 2.2, 1e-9);
    // 380 kW is above 500 HP: no current.
    EXPECT_FALSE(EstimateMotorDefaultsFor(380, true, 2).fullLoadCurrent.has_value());
}

TEST(MotorDefaultsRunTimeTest, NoEfficiencyWhileSwitchedOff)
{
    TSwitchesGuard switches{TFeatureSwitches::RunTime()};
    // With the feature off, an efficiency of 0.0 stands for no estimate.
    EXPECT_EQ(EstimateMotorDefaultsFor(10, false, 2).efficiencyPercent, 0.0);
}

} // namespace
