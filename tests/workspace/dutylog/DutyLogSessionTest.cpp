/*
 * Checks the duty-log session from end to end: a log built in memory is opened, read with the time
 * and value columns that Open detected, and then plotted, read again or binned into figures. Read
 * wraps Open and Read, so each test starts from a session whose samples are already loaded. The
 * figures test fixes the global number separators first, because the figure texts depend on them.
 */
#include "workspace/dutylog/DutyLogSession.h"

#include "engine/NumberText.h"

#include <gtest/gtest.h>

namespace {

// A sample every minute from 00:00 with `values`, then after a gap of an hour two more.
std::string Log(const std::vector<int> &values)
{
    // The log has two columns, Time and Flow, read month first.
    std::string text = "Time,Flow\n";
    // Minutes below 10 get a leading zero, so value i is timed 00:0i or 00:i; this holds for up to
    // 60 values.
    for (std::size_t i = 0; i < values.size(); ++i)
        text += "2026-03-01 00:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "," +
                std::to_string(values[i]) + "\n";
    // Two samples at 02:00 and 02:01 follow the minute samples, leaving a gap after the last one.
    return text + "2026-03-01 02:00,100\n2026-03-01 02:01,100\n";
}

TDutyLogSession Read(const std::string &log)
{
    TDutyLogSession session;
    // An empty error text means Open succeeded.
    EXPECT_EQ(session.Open(TLogSource::Bytes(log)), "");
    EXPECT_TRUE(session.Read(session.Layout().timeColumn, session.Layout().valueColumn,
                             TDateOrder::MonthFirst));
    return session;
}

TEST(DutyLogSessionTest, PlotThinsToTheExtremesAndBreaksAtGaps)
{
    // Eight minute samples and the two after the gap make ten samples.
    const TDutyLogSession session = Read(Log({50, 10, 90, 40, 60, 20, 80, 30}));
    const std::vector<TDutyLogPlotPoint> all = session.Plot({}, 100);
    // A budget of 100 exceeds the ten samples, so nothing is thinned.
    ASSERT_EQ(all.size(), 10u);
    EXPECT_FALSE(all[7].afterGap);
    // Index 8 is the 02:00 sample, the first after the gap; its 7200 seconds count from the first
    // sample at 00:00.
    EXPECT_TRUE(all[8].afterGap);
    EXPECT_DOUBLE_EQ(all[8].seconds, 7200);

    // Buckets of five: the lowest and highest of each, in their order.
    const std::vector<TDutyLogPlotPoint> thin = session.Plot({}, 4);
    // The second bucket holds 20, 80, 30, 100 and 100, so its low 20 comes first, then a 100 from
    // after the gap, which keeps its gap mark.
    ASSERT_EQ(thin.size(), 4u);
    EXPECT_DOUBLE_EQ(thin[0].flowPercent, 10);
    EXPECT_DOUBLE_EQ(thin[1].flowPercent, 90);
    EXPECT_DOUBLE_EQ(thin[2].flowPercent, 20);
    EXPECT_FALSE(thin[2].afterGap);
    EXPECT_TRUE(thin[3].afterGap);
}

TEST(DutyLogSessionTest, ReadCanBeCancelledAndKeepsTheLastSamples)
{
    TDutyLogSession session = Read(Log({100, 50}));
    const std::size_t before = session.Samples().rows.Size();
    // A progress callback that returns false cancels the read; Read returns false and the samples
    // from the earlier read stay.
    EXPECT_FALSE(session.Read(0, 1, TDateOrder::MonthFirst, [](double) { return false; }));
    EXPECT_EQ(session.Samples().rows.Size(), before);
}

TEST(DutyLogSessionTest, FiguresNameEveryNumberTheWindowLists)
{
    // The separators are global, so they are saved here and restored before the check.
    TNumberSeparators &separators = NumberSeparators();
    const TNumberSeparators saved = separators;
    // Uses a point for decimals and a comma for thousands, as the expected "2.0 h" and "7,300"
    // show.
    separators = {".", ","};
    // Four minute samples and the two after the gap make the six samples read.
    const TDutyLogSession session = Read(Log({100, 50, 0, 100}));
    const TDutyLogOutcome outcome = session.Bin({});
    ASSERT_TRUE(outcome.result) << outcome.error;
    std::vector<std::string> lines;
    for (const TDutyLogFigure &figure : DutyLogFigures(*outcome.result))
        lines.push_back(figure.label + ": " + figure.value);
    // Restored before the expectation, so a failing comparison cannot leave other tests with these
    // separators.
    separators = saved;
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Samples read: 6", "Samples skipped: 0", "Read as: decimal point",
                  "Above full scale: 0", "Logged span: 2.0 h (0.1 days)", "Operating hours: 0.1 h",
                  "Off hours: 0.0 h", "Gap hours: 1.9 h", "Operating hours per year: 7,300"}));
}

} // namespace
