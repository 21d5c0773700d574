/*
 * Checks how a duty-log session turns CSV text into compressed rows. Each log is opened from
 * bytes, read with the proposed time and value columns in month-first order, and drained through a
 * cursor. The rows are compared with times and values parsed separately. The cases cover extreme
 * times and values, which lines are left out and why when times repeat or rows arrive newest
 * first, logs long enough to fill several blocks, and the doubled median interval.
 */
#include "workspace/dutylog/DutyLogSession.h"

#include <gtest/gtest.h>

namespace {

// Holds what one read leaves: the kept rows in time order, the count of skipped lines with the
// first of them by line number and reason, and twice the median interval. Doubling keeps the
// median whole when an even count averages two intervals.
struct TRead
{
    std::vector<TLogRow> rows;
    std::size_t skipped = 0;
    std::vector<TSkippedLine> firstSkipped;
    std::int64_t twiceMedian = 0;
};

// Failures are recorded with EXPECT rather than ASSERT, so a read that fails still returns. The
// last check ties the number of rows the cursor yields to Size.
TRead Read(const std::string &log)
{
    TDutyLogSession session;
    EXPECT_EQ(session.Open(TLogSource::Bytes(log)), "");
    EXPECT_TRUE(session.Read(session.Layout().timeColumn, session.Layout().valueColumn,
                             TDateOrder::MonthFirst));
    const TLogSamples &samples = session.Samples();
    // The aggregate follows the field order: rows are left empty and filled from the cursor below.
    TRead read{{}, samples.skipped, samples.firstSkipped, samples.rows.TwiceMedianInterval()};
    TLogRows::TCursor cursor = samples.rows.Rows();
    for (TLogRow row; cursor.Next(row);)
        read.rows.push_back(row);
    EXPECT_EQ(read.rows.size(), samples.rows.Size());
    return read;
}

TLogSeconds Time(const char *text)
{
    return ParseLogTime(text, TDateOrder::MonthFirst).value();
}

// Each row kept compressed gives back the time and the value it was read with.
TEST(DutyLogRowsTest, KeepsEveryTimeAndValueExactly)
{
    // The bounds exercised are years 1 and 9999, a time one second before 1970, and sixteen-digit
    // values with exponents of 255 and -256.
    const std::vector<std::pair<const char *, const char *>> rows = {
        {"0001-01-01 00:00:00", "-9999999999999999e-256"},
        {"1969-12-31 23:59:59", "0"},
        {"2026-03-01 12:00:00", "9999999999999999e255"},
        {"2026-03-01 12:00:01", "1e-256"},
        {"2026-03-01 12:00:02", "-0.000001"},
        {"9999-12-31 23:59:59", "1234567890123456"},
    };
    std::string log = "Time,Value\n";
    for (const auto &[time, value] : rows)
        log += std::string(time) + "," + value + "\n";
    const TRead read = Read(log);
    ASSERT_EQ(read.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read.rows[i].time, Time(rows[i].first)) << i;
        EXPECT_EQ(read.rows[i].value, ParseLogDecimal(rows[i].second, '.').value()) << i;
    }
}

// The first of each time stays, and the lines left out are named, however the log is
// ordered: an hour logged twice as clocks go back, a value with the other decimal mark.
TEST(DutyLogRowsTest, NamesTheLinesLeftOut)
{
    struct TCase
    {
        const char *name;
        std::string log;
        std::vector<std::pair<const char *, const char *>> rows;
        std::vector<TSkippedLine> skipped;
    };
    const std::vector<TCase> cases = {
        {"InOrder",
         "Time,Flow\n2026-10-25 01:00,1\n2026-10-25 01:00,2\n2026-10-25 01:30,\"3,5\"\n"
         "2026-10-25 02:00,4.5\n2026-10-25 02:30,\"5,5\"\n",
         {{"2026-10-25 01:00", "1"}, {"2026-10-25 01:30", "3.5"}, {"2026-10-25 02:30", "5.5"}},
         {{3, TSkipReason::RepeatedTime}, {5, TSkipReason::NoValue}}},
        {"ClocksGoBack",
         "Time,Flow\n2026-10-25 01:00,1.0\n2026-10-25 01:30,2.0\n2026-10-25 01:00,3.0\n"
         "2026-10-25 01:30,\"4,5\"\n2026-10-25 01:45,5.0\n2026-10-25 01:30,6.0\n",
         {{"2026-10-25 01:00", "1"}, {"2026-10-25 01:30", "2"}, {"2026-10-25 01:45", "5"}},
         {{4, TSkipReason::RepeatedTime},
          {5, TSkipReason::NoValue},
          {7, TSkipReason::RepeatedTime}}},
        {"NewestFirst",
         "Time,Flow\n2026-10-25 02:30,5.0\n2026-10-25 02:00,4.0\n2026-10-25 02:00,3.0\n"
         "2026-10-25 01:30,\"2,5\"\n2026-10-25 01:00,1.0\n",
         {{"2026-10-25 01:00", "1"}, {"2026-10-25 02:00", "4"}, {"2026-10-25 02:30", "5"}},
         {{4, TSkipReason::RepeatedTime}, {5, TSkipReason::NoValue}}},
    };
    for (const TCase &c : cases) {
        const TRead read = Read(c.log);
        ASSERT_EQ(read.rows.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(read.rows[i].time, Time(c.rows[i].first)) << c.name << " " << i;
            EXPECT_EQ(read.rows[i].value, ParseLogDecimal(c.rows[i].second, '.').value())
                << c.name << " " << i;
        }
        // Every case skips only a few lines, so the count equals the length of the named list.
        EXPECT_EQ(read.skipped, c.skipped.size()) << c.name;
        EXPECT_EQ(read.firstSkipped, c.skipped) << c.name;
    }
}

// Enough rows to fill several blocks, oldest or newest first.
TEST(DutyLogRowsTest, ALongLogGivesTheSameRowsInEitherOrder)
{
    // The 60,000 seconds from midnight all fall on 1 March. The whole part steps through -1000 to
    // 99002 in a scattered order, the hundredths follow the second, and every row has its own
    // time.
    std::vector<std::string> lines;
    std::vector<TLogRow> expected;
    const TLogSeconds start = Time("2026-03-01 00:00");
    for (int second = 0; second < 60000; ++second) {
        const int whole = (second * 7919) % 100003 - 1000;
        char line[64];
        std::snprintf(line, sizeof line, "2026-03-%02d %02d:%02d:%02d,%d.%02d\n",
                      1 + second / 86400, second / 3600 % 24, second / 60 % 60, second % 60, whole,
                      second % 100);
        lines.push_back(line);
        // Each line starts with 20 characters of time and comma, so the value runs from index 20
        // to just before the newline. For second 0 it is -1000.00.
        const std::string value = lines.back().substr(20, lines.back().size() - 21);
        expected.push_back({start + second, ParseLogDecimal(value, '.').value()});
    }
    std::string oldestFirst = "Time,Flow\n", newestFirst = "Time,Flow\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        oldestFirst += lines[i];
        newestFirst += lines[lines.size() - 1 - i];
    }
    // Both orders must give the same rows in ascending time.
    EXPECT_EQ(Read(oldestFirst).rows, expected);
    EXPECT_EQ(Read(newestFirst).rows, expected);
}

TEST(DutyLogRowsTest, MedianOfIntervalsOfEveryWidth)
{
    // Intervals of 1, 70,000, 3, 5,000,000 and 2 seconds: the median is 3.
    const std::string rows = "2026-01-01 00:00:00,1\n2026-01-01 00:00:01,1\n"
                             "2026-01-01 19:26:41,1\n2026-01-01 19:26:44,1\n"
                             "2026-02-28 16:20:04,1\n";
    const TRead odd = Read("Time,Flow\n" + rows + "2026-02-28 16:20:06,1\n");
    ASSERT_EQ(odd.rows.size(), 6u);
    // Sorted, the five intervals are 1, 2, 3, 70,000 and 5,000,000, so the median is 3 and twice
    // it is 6.
    EXPECT_EQ(odd.twiceMedian, 6);
    // Without the last row the middle two are 3 and 70,000.
    const TRead even = Read("Time,Flow\n" + rows);
    ASSERT_EQ(even.rows.size(), 5u);
    EXPECT_EQ(even.twiceMedian, 70003);
}

} // namespace
