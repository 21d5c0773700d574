/*
 * Checks how ten duty-cycle levels are judged and drawn. Levels packs flow, time and an alternate
 * flag per level into TDutyCycleLevels. CheckDutyCycle turns these into a check whose duplicate
 * flag and total decide Valid(), the marker and total texts, the total and bar colours, and the
 * user messages. DescribeDutyChart and DescribeBars turn the same levels into bars, whose width
 * and bottom axis depend on how many bars are drawn and on the feature switches. The standard
 * arrays form the valid baseline that each case changes.
 */
#include "workspace/editor/DutyCycle.h"

#include "common/TestEnvironment.h"
#include "project/LocaleSeparators.h"
#include "project/SeparatorsGuard.h"
#include "workspace/editor/DutyCycleChart.h"

#include <gtest/gtest.h>

namespace {

// All ten flows differ, so no pair can count as a duplicate.
constexpr std::array<int, 10> StandardFlows{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
// These times add up to exactly 100 (1+2+9+17+24+17+13+11+6+0), the only total the check accepts.
constexpr std::array<int, 10> StandardTimes{1, 2, 9, 17, 24, 17, 13, 11, 6, 0};

// Fills the levels in order. The alternate flags default to all false, so a caller that passes
// none gets only normal-rate levels. The loop runs to levels.size(), and each array holds ten
// entries to match it.
TDutyCycleLevels Levels(const std::array<int, 10> &flows, const std::array<int, 10> &times,
                        const std::array<bool, 10> &alternate = {})
{
    TDutyCycleLevels levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = {flows[i], times[i], alternate[i]};
    return levels;
}

// One row: the name used for the test case, the ten flows with their alternate flags (the times
// stay standard), and whether the check must report a duplicate.
struct DuplicateCase
{
    const char *name;
    std::array<int, 10> flows;
    std::array<bool, 10> alternate;
    bool duplicate;
};

class DutyCycleDuplicateTest : public ::testing::TestWithParam<DuplicateCase>
{
};

// The rows show the rule. Equal non-zero flows collide only within one rate, both normal or both
// alternate. One normal 50 and one alternate 50 pass, but a third 50 puts two normal ones
// together. Zeros never collide, and the position of a level does not matter.
TEST_P(DutyCycleDuplicateTest, FlowsRepeatOnlyAcrossRates)
{
    const DuplicateCase &c = GetParam();
    const TDutyCycleCheck check = CheckDutyCycle(Levels(c.flows, StandardTimes, c.alternate));
    EXPECT_EQ(check.duplicate, c.duplicate);
    // The times are standard here, so validity hinges on the duplicate flag alone.
    EXPECT_EQ(check.Valid(), !c.duplicate);
    EXPECT_EQ(DuplicateMarkerText(check), c.duplicate ? QStringLiteral("Duplicate") : QString());
}

// The name field becomes the case name, so a failure reads like
// Cases/DutyCycleDuplicateTest.TwiceFiftyOneAlternate.
INSTANTIATE_TEST_SUITE_P(
    Cases, DutyCycleDuplicateTest,
    ::testing::Values(
        DuplicateCase{"Distinct", StandardFlows, {}, false},
        DuplicateCase{"TwiceFiftyBothNormal", {100, 90, 80, 70, 60, 50, 50, 30, 20, 10}, {}, true},
        DuplicateCase{"TwiceFiftyBothAlternate",
                      {100, 90, 80, 70, 60, 50, 50, 30, 20, 10},
                      {false, false, false, false, false, true, true},
                      true},
        DuplicateCase{"TwiceFiftyOneAlternate",
                      {100, 90, 80, 70, 60, 50, 50, 30, 20, 10},
                      {false, false, false, false, false, false, true},
                      false},
        DuplicateCase{"ThriceFiftyOneAlternate",
                      {100, 90, 80, 70, 50, 50, 50, 30, 20, 10},
                      {false, false, false, false, false, false, true},
                      true},
        DuplicateCase{"ZerosNeverDuplicate", {100, 90, 80, 0, 0, 0, 0, 0, 0, 0}, {}, false},
        DuplicateCase{"FirstAndLast", {10, 90, 80, 70, 60, 50, 40, 30, 20, 10}, {}, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Only a total of exactly 100 is valid and keeps the total black and the bar blue. Lowering the
// ninth time from 6 to 5 gives 99, and 99, 1000 and 0 all turn both colours red. The text groups
// thousands with the default separators.
TEST(DutyCycleTest, TotalsAndColours)
{
    struct
    {
        std::array<int, 10> times;
        int total;
        const char *text;
        TDutyCycleColour totalColour;
        TDutyCycleColour barColour;
    } const cases[] = {
        {StandardTimes, 100, "100%", TDutyCycleColour::Black, TDutyCycleColour::Blue},
        {{1, 2, 9, 17, 24, 17, 13, 11, 5, 0},
         99,
         "99%",
         TDutyCycleColour::Red,
         TDutyCycleColour::Red},
        {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
         1000,
         "1,000%",
         TDutyCycleColour::Red,
         TDutyCycleColour::Red},
        {{}, 0, "0%", TDutyCycleColour::Red, TDutyCycleColour::Red},
    };
    for (const auto &c : cases) {
        const TDutyCycleCheck check = CheckDutyCycle(Levels(StandardFlows, c.times));
        EXPECT_EQ(check.total, c.total);
        EXPECT_EQ(check.Valid(), c.total == 100);
        EXPECT_EQ(DutyCycleTotalText(check.total), QString::fromLatin1(c.text));
        EXPECT_EQ(TotalColour(check), c.totalColour) << c.total;
        EXPECT_EQ(BarColour(check), c.barColour) << c.total;
    }
}

// The total text follows the separators set here: with "." as the grouping mark, 1000 reads
// "1.000%" where the default gives "1,000%".
TEST(DutyCycleTest, TotalTextUsesTheLocaleSeparators)
{
    TSeparatorsGuard guard;
    InitLocaleSeparators(QStringLiteral(","), QStringLiteral("."));
    EXPECT_EQ(DutyCycleTotalText(1000), QStringLiteral("1.000%"));
}

// The words, the line break and the embedded total must match exactly.
TEST(DutyCycleTest, MessagesInTheirExactWords)
{
    EXPECT_EQ(DuplicateFlowMessage(),
              QStringLiteral("Duplicate Flow Percentage entered!\n"
                             "Please re-enter Flow Percentages or click Restore button."));
    EXPECT_EQ(WrongTotalMessage(95),
              QStringLiteral("Total Duty Cycle Percentages should equal 100%\n"
                             "Percentages entered currently equal: 95%"));
}

// The short times add up to 90. With repeated flows only the duplicate message comes out, not
// both. With distinct flows the same times give the wrong-total message with 90, and a valid cycle
// gives no message at all.
TEST(DutyCycleTest, ADuplicateIsReportedInsteadOfAWrongTotal)
{
    const std::array<int, 10> repeated{100, 90, 80, 70, 60, 50, 50, 30, 20, 10};
    const std::array<int, 10> short90{1, 2, 9, 17, 24, 17, 13, 1, 6, 0};
    EXPECT_EQ(DutyCycleMessages(CheckDutyCycle(Levels(repeated, short90))),
              QStringList{DuplicateFlowMessage()});
    EXPECT_EQ(DutyCycleMessages(CheckDutyCycle(Levels(StandardFlows, short90))),
              QStringList{WrongTotalMessage(90)});
    EXPECT_TRUE(DutyCycleMessages(CheckDutyCycle(Levels(StandardFlows, StandardTimes))).isEmpty());
}

// The design's colour value and the Blue colour must map to the same RGB, so the chart and the
// colour names stay in step.
TEST(DutyCycleTest, TheBarsBlueIsTheDesignsColourValue)
{
    EXPECT_EQ(RgbOfColourValue(DutyCycleBlueValue), 0x15B4FFu);
    EXPECT_EQ(RgbOf(TDutyCycleColour::Blue), 0x15B4FFu);
    EXPECT_EQ(RgbOf(TDutyCycleColour::Red), 0xFF0000u);
    EXPECT_EQ(RgbOf(TDutyCycleColour::Black), 0x000000u);
}

// Codes 0 to 2 all restore the standard flows and times. Codes outside that range give no profile,
// which callers must handle.
TEST(DutyCycleTest, EveryApplicationRestoresTheStandardProfile)
{
    for (int application : {0, 1, 2}) {
        const std::optional<TDutyCycleProfile> profile = DutyCycleProfile(application);
        ASSERT_TRUE(profile.has_value());
        EXPECT_EQ(profile->flow, StandardFlows);
        EXPECT_EQ(profile->time, StandardTimes);
    }
    EXPECT_FALSE(DutyCycleProfile(3).has_value());
    EXPECT_FALSE(DutyCycleProfile(-1).has_value());
}

// The check is valid, so the bars are blue. Each bar carries {flow, time}: nine levels have a time
// share, giving the first bar {100, 1} and the last {20, 6}. Under the run-time switches the chart
// has no bottom axis, and nine bars are 30 % wide.
TEST(DutyCycleChartTest, OneBarPerLevelWithFlowAndTime)
{
    const TDutyCycleLevels levels = Levels(StandardFlows, StandardTimes);
    const TDutyCycleCheck check = CheckDutyCycle(levels);
    const TDutyCycleChart chart = DescribeDutyChart(levels, check, TFeatureSwitches::RunTime());
    EXPECT_EQ(chart.title, QStringLiteral("          Duty Cycle"));
    EXPECT_EQ(chart.barColour, TDutyCycleColour::Blue);
    // Level 10 has no time share and draws no bar.
    ASSERT_EQ(chart.chart.bars.size(), 9u);
    EXPECT_EQ(chart.chart.bars.front(), (TChartBar{100, 1}));
    EXPECT_EQ(chart.chart.bars.back(), (TChartBar{20, 6}));
    EXPECT_EQ(chart.chart.barWidthPercent, 30);
    EXPECT_FALSE(chart.chart.bottomAxis.has_value());
}

// Ten drawn bars are 33 % wide and five are 18 %. A divisor of 0 gives no description at all. A
// divisor of 1000 scales the heights, so 2000 becomes 2 for the second bar.
TEST(DutyCycleChartTest, BarWidthFollowsTheNumberOfBars)
{
    TLevelValues flows{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    TLevelValues all{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    TLevelValues five{1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    const TFeatureSwitches runTime = TFeatureSwitches::RunTime();
    EXPECT_EQ(DescribeBars(flows, all, 1, all, runTime, 10)->barWidthPercent, 33);
    EXPECT_EQ(DescribeBars(flows, five, 1, five, runTime, 10)->barWidthPercent, 18);
    EXPECT_FALSE(DescribeBars(flows, all, 0, all, runTime, 10).has_value());
    const TLevelValues heights{1000, 2000, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::optional<TBarChartDescription> divided =
        DescribeBars(flows, heights, 1000, all, runTime, 10);
    EXPECT_EQ(divided->bars.at(1), (TChartBar{90, 2}));
}

// With default switches the axis snaps outward to tens. The flows 95, 72 and 43 give 40 to 100.
// The level with flow 0 has time 50 but still draws no bar, so three bars remain.
TEST(DutyCycleChartTest, SnappedAxisWhileSnappingIsOn)
{
    TLevelValues flows{95, 0, 72, 0, 0, 0, 0, 0, 0, 43};
    TLevelValues times{10, 50, 40, 0, 0, 0, 0, 0, 0, 50};
    const std::optional<TBarChartDescription> snapped =
        DescribeBars(flows, times, 1, times, TFeatureSwitches(), 10);
    ASSERT_TRUE(snapped.has_value());
    EXPECT_EQ(snapped->bars.size(), 3u);
    EXPECT_EQ(snapped->bottomAxis, (TAxisRange{40, 100}));
    // 3 bars: 12 %, widened by 100 div 60.
    EXPECT_EQ(snapped->barWidthPercent, 12);

    // A single bar at 50 is already on a ten, so both ends of the axis stay at 50.
    TLevelValues one{50, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    TLevelValues oneTime{100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::optional<TBarChartDescription> single =
        DescribeBars(one, oneTime, 1, oneTime, TFeatureSwitches(), 10);
    EXPECT_EQ(single->bottomAxis, (TAxisRange{50, 50}));
    EXPECT_EQ(single->barWidthPercent, 60);

    // 58 snaps down to 50 and 62 snaps up to 70.
    TLevelValues near{62, 58, 0, 0, 0, 0, 0, 0, 0, 0};
    TLevelValues nearTimes{50, 50, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::optional<TBarChartDescription> narrow =
        DescribeBars(near, nearTimes, 1, nearTimes, TFeatureSwitches(), 10);
    EXPECT_EQ(narrow->bottomAxis, (TAxisRange{50, 70}));
    EXPECT_EQ(narrow->barWidthPercent, 45);
}

} // namespace
