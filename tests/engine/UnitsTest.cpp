/*
 * Tests the power unit conversions and the default motor efficiency table, which depends on a
 * feature switch.
 */
#include "engine/Units.h"

#include "engine/FeatureSwitches.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(UnitsTest, PowerConversions)
{
    EXPECT_DOUBLE_EQ(HpToKw(4, 100), 74.57);
    EXPECT_DOUBLE_EQ(HpToKw(0, 100), 74.6);
    EXPECT_DOUBLE_EQ(KwToHp(4, 74.57), 100);
    EXPECT_DOUBLE_EQ(KwToHp(1, 74.6), 100);
    EXPECT_DOUBLE_EQ(KwToKva(0.98, 9.8), 10);
    // A zero power factor yields NaN rather than a number.
    EXPECT_TRUE(std::isnan(KwToKva(0, 10)));
}

TEST(UnitsTest, DefaultMotorEfficiencyFollowsSwitch20)
{
    // The switches are copied here and written back at the end, keeping MotorDefaults from
    // reaching later tests.
    const TFeatureSwitches saved = FeatureSwitches();
    FeatureSwitches().Enable(TFeature::MotorDefaults);
    struct Case
    {
        double hp;
        double efficiency;
    };
    // Each band includes its upper bound: 5 hp keeps the lowest value and 5.5 takes the next, 200
    // takes 0.952 and 200.5 the next.
    const std::vector<Case> cases{{1, 0.879},  {5, 0.879},   {5.5, 0.915}, {15, 0.915},
                                  {40, 0.936}, {100, 0.945}, {200, 0.952}, {200.5, 0.958}};
    for (const Case &c : cases)
        EXPECT_EQ(DefaultMotorEfficiency(c.hp), c.efficiency) << c.hp;
    FeatureSwitches().Disable(TFeature::MotorDefaults);
    // With the switch off there is no default, and the result is 0.
    EXPECT_EQ(DefaultMotorEfficiency(50), 0.0);
    FeatureSwitches() = saved;
}

} // namespace
