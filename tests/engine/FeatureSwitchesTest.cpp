/*
 * Checks the numbered feature switches: which numbers the startup and run-time sets disable, how
 * disabling one switch also disables those depending on it, and that numbers outside the set never
 * count. It also checks that debug messages reach the installed sink. The fixture saves the global
 * switch set, resets it to the initial set and routes debug messages into messages_. TearDown
 * restores both, so each test starts from the same global state.
 */
#include "engine/FeatureSwitches.h"

#include "engine/DebugMessage.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// These tests check the numbering itself, so they name switches by number.
TFeature Switch(int n)
{
    return static_cast<TFeature>(n);
}

// Scans 0 to 255, wider than the set, so a number wrongly reported as disabled outside the set
// would show up too.
std::set<int> DisabledOf(const TFeatureSwitches &set)
{
    std::set<int> disabled;
    for (int n = 0; n < 256; ++n) {
        if (set.IsDisabled(Switch(n)))
            disabled.insert(n);
    }
    return disabled;
}

class FeatureSwitchesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved_ = FeatureSwitches();
        FeatureSwitches() = TFeatureSwitches::Initial();
        // The sink captures this, so TearDown must clear it before the fixture goes away.
        SetDebugMessageSink([this](std::string_view text) { messages_.emplace_back(text); });
    }
    void TearDown() override
    {
        FeatureSwitches() = saved_;
        SetDebugMessageSink({});
    }

    TFeatureSwitches saved_;
    std::vector<std::string> messages_;
};

TEST_F(FeatureSwitchesTest, StartupDisablesFiveSwitchesSilentlyWhenTheyWereClear)
{
    // Nothing is disabled beforehand, so the startup pass meets no switch that is already set and
    // must send no message.
    DisableStartupFeatures();
    const std::set<int> expected{2,  3,  4,  5,  7,  10, 13, 14, 16, 17, 18, 19, 20,
                                 21, 22, 24, 27, 30, 32, 33, 35, 36, 37, 38, 39, 41};
    EXPECT_EQ(DisabledOf(FeatureSwitches()), expected);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(FeatureSwitches(), TFeatureSwitches::RunTime());
}

TEST_F(FeatureSwitchesTest, DisablingASetSwitchReportsIt)
{
    // Disabling FlowPercentInputs first makes the startup pass meet an already disabled switch,
    // which yields exactly one message.
    FeatureSwitches().Disable(TFeature::FlowPercentInputs);
    DisableStartupFeatures();
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_EQ(messages_[0], "*** feature was already disabled.");
    EXPECT_TRUE(IsDisabled(TFeature::FlowPercentInputs));
}

TEST_F(FeatureSwitchesTest, DependenciesDisableDependentSwitches)
{
    struct Case
    {
        // Each case disables one switch and lists those that must follow it; disabling 12, for
        // example, also disables 5, 15, 26 and 34.
        int cleared; // a switch whose bit gets set
        std::vector<int> alsoDisabled;
    };
    const std::vector<Case> cases{
        {12, {5, 15, 26, 34}}, {8, {10, 11, 14}}, {9, {15, 26}}, {29, {34}}, {38, {39}},
    };
    for (const Case &c : cases) {
        TFeatureSwitches set;
        set.Disable(Switch(c.cleared));
        for (int n : c.alsoDisabled) {
            EXPECT_TRUE(set.IsDisabled(Switch(n))) << n << " after " << c.cleared;
            // A dependent switch counts as disabled although its own bit stays clear.
            EXPECT_FALSE(set.IsBitSet(Switch(n)));
        }
    }
}

TEST_F(FeatureSwitchesTest, NumbersOutsideTheSetAreNeverDisabled)
{
    TFeatureSwitches all;
    for (int n = 0; n < TFeatureSwitches::Count; ++n)
        all.Disable(Switch(n));
    // 48 is treated as outside the set, as are 255 and None, so disabling it has no effect.
    all.Disable(Switch(48));
    EXPECT_FALSE(all.IsDisabled(Switch(48)));
    EXPECT_FALSE(all.IsDisabled(Switch(255)));
    EXPECT_FALSE(all.IsDisabled(TFeature::None));
    EXPECT_FALSE(IsDisabled(TFeature::InletVane)); // 9, 12 and 15 are all clear in the build's set
}

TEST(DebugMessageTest, EmptyTextIsNotSent)
{
    int calls = 0;
    SetDebugMessageSink([&](std::string_view) { ++calls; });
    // Only the non-empty text reaches the sink, so exactly one call is counted.
    DebugMessage("");
    DebugMessage("x");
    SetDebugMessageSink({});
    EXPECT_EQ(calls, 1);
}

} // namespace

TEST_F(FeatureSwitchesTest, AdvancedInputsEnableTheirThirteenSwitchesAndNoOther)
{
    const std::set<int> advancedDisabled{2, 3, 5, 13, 18, 19, 20, 21, 22, 27, 30, 32, 33};
    // Advanced leaves 13 of the run-time set's switches disabled, while Basic equals the plain
    // run-time set.
    EXPECT_EQ(DisabledOf(TFeatureSwitches::RunTime(TInputSet::Advanced)), advancedDisabled);
    EXPECT_EQ(TFeatureSwitches::RunTime(TInputSet::Basic), TFeatureSwitches::RunTime());

    // UseInputSet replaces the global set with the matching run-time set, in either direction,
    // without any debug message.
    UseInputSet(TInputSet::Advanced);
    EXPECT_EQ(FeatureSwitches(), TFeatureSwitches::RunTime(TInputSet::Advanced));
    EXPECT_FALSE(IsDisabled(TFeature::DemandCharge));
    UseInputSet(TInputSet::Basic);
    EXPECT_EQ(FeatureSwitches(), TFeatureSwitches::RunTime());
    EXPECT_TRUE(messages_.empty());
}
