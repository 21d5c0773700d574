/*
 * Table-driven checks of the input correctors and the AC field-enabling rule. Each case feeds one
 * typed value through a corrector and compares the returned value with the expected one. It also
 * compares the changed flag, which is what lets a caller tell an altered entry from one accepted
 * as typed. The last test walks every AC calculation and checks which formula fields stay
 * editable.
 */
#include "tools/FormulaInputChecks.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
struct TCheckCase
{
    double typed;
    double expected;
    bool changed;
};

TEST(FormulaInputChecks, EfficiencyIsKeptBetweenOneTenthAndOne)
{
    const std::vector<TCheckCase> cases{
        {0.05, 0.1, true}, {0.0, 0.1, true},  {-3, 0.1, true},   {1.5, 1.0, true},
        {0.1, 0.1, false}, {1.0, 1.0, false}, {0.8, 0.8, false},
    };
    for (const TCheckCase &c : cases) {
        const TCheckedValue checked = ClampEfficiency(c.typed);
        EXPECT_DOUBLE_EQ(checked.value, c.expected) << c.typed;
        EXPECT_EQ(checked.changed, c.changed) << c.typed;
    }
}

TEST(FormulaInputChecks, TorqueSpeedMustBePositive)
{
    const std::vector<TCheckCase> cases{
        {0, 1, true}, {-5, 1, true}, {0.01, 0.01, false}, {1750, 1750, false}};
    for (const TCheckCase &c : cases) {
        const TCheckedValue checked = ClampTorqueSpeed(c.typed);
        EXPECT_DOUBLE_EQ(checked.value, c.expected) << c.typed;
        EXPECT_EQ(checked.changed, c.changed) << c.typed;
    }
}

TEST(FormulaInputChecks, PoleCountBecomesEvenAndAtLeastTwo)
{
    // Fractions count as changed even when they land on an even count: 4.4 gives 4 and 4.5 gives
    // 6. The odd entries 99 and 101 are both expected to come back as 98, while 98 and 200 pass
    // unchanged.
    const std::vector<TCheckCase> cases{
        {4, 4, false},  {5, 6, true},    {99, 98, true},  {0, 2, true},
        {1, 2, true},   {-4, 2, true},   {1.4, 2, true},  {2, 2, false},
        {97, 98, true}, {3, 4, true},    {4.4, 4, true},  {4.5, 6, true},
        {5.6, 6, true}, {101, 98, true}, {98, 98, false}, {200, 200, false},
    };
    for (const TCheckCase &c : cases) {
        const TCheckedValue checked = CorrectPoleCount(c.typed);
        EXPECT_DOUBLE_EQ(checked.value, c.expected) << c.typed;
        EXPECT_EQ(checked.changed, c.changed) << c.typed;
    }
}

TEST(FormulaInputChecks, AcChoiceEnablesTheFieldsItNeeds)
{
    using enum TFormulaField;
    using enum TAcCalculation;
    struct TEnableCase
    {
        TAcCalculation calculation;
        bool curr, hp, pf, eff;
    };
    // In each row the field holding the quantity being calculated is disabled: Amperes turns off
    // CURR5, Efficiency EFF5, PowerFactor PF5, HorsePower and Kilowatts HP5, and VoltAmperes turns
    // off HP5, PF5 and EFF5.
    const std::vector<TEnableCase> cases{
        {Amperes, false, true, true, true},     {Efficiency, true, true, true, false},
        {PowerFactor, true, true, false, true}, {HorsePower, true, false, true, true},
        {Kilowatts, true, false, true, true},   {VoltAmperes, true, false, false, false},
    };
    for (const TEnableCase &c : cases) {
        // The enum's integer value tags each expectation so a failing row can be identified.
        const int i = static_cast<int>(c.calculation);
        EXPECT_TRUE(IsFieldEnabled(VOLT5, c.calculation)) << i;
        EXPECT_EQ(IsFieldEnabled(CURR5, c.calculation), c.curr) << i;
        EXPECT_EQ(IsFieldEnabled(HP5, c.calculation), c.hp) << i;
        EXPECT_EQ(IsFieldEnabled(PF5, c.calculation), c.pf) << i;
        EXPECT_EQ(IsFieldEnabled(EFF5, c.calculation), c.eff) << i;
        EXPECT_TRUE(IsFieldEnabled(F1, c.calculation)) << i;
    }
}
} // namespace
