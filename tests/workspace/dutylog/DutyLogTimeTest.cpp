/*
 * Checks how spreadsheet time texts are read. ParseLogTime turns a text into seconds under a given
 * date order. ReadLogTime keeps the parsed parts instead, so that DemandedOrder can tell which
 * order a slashed date forces, LogSeconds can convert the parts under either order, and
 * SwapMonthAndDay can turn seconds that were read month first into day first ones.
 */
#include "workspace/dutylog/DutyLogTime.h"

#include <gtest/gtest.h>

namespace {

TEST(DutyLogTimeTest, ReadsWhatSpreadsheetsWrite)
{
    struct TCase
    {
        const char *text;
        // The same time in ISO form, or nullptr when the text is no time.
        const char *iso;
    };
    // Two-digit years 26 become 2026 while 99 and 30 become 1999 and 1930, so the century switch
    // lies between 26 and 30. 12 AM is midnight. "13/03/2026" is read day first even under
    // MonthFirst. Rejected texts include an hour of 13 or 0 with AM or PM, an unknown or trailing
    // suffix, an impossible day, a three-digit year and hour 24.
    const TCase cases[] = {
        {"3/1/2026 9:15 AM", "2026-03-01 09:15"},
        {"3/1/2026 9:15:00 PM", "2026-03-01 21:15"},
        {"03/01/26 12:00 AM", "2026-03-01 00:00"},
        {"03/01/26 12:30 pm", "2026-03-01 12:30"},
        {" 3/1/2026 9:15AM ", "2026-03-01 09:15"},
        {"01.03.26 11:30", "2026-03-01 11:30"},
        {"01.03.99 11:30", "1999-03-01 11:30"},
        {"01.03.30 11:30", "1930-03-01 11:30"},
        {"13/03/2026 10:00", "2026-03-13 10:00"},
        {"3/1/2026 13:15 PM", nullptr},
        {"3/1/2026 0:15 AM", nullptr},
        {"3/1/2026 9:15 XM", nullptr},
        {"3/1/2026 9:15 AMX", nullptr},
        {"13/13/2026 10:00", nullptr},
        {"31/04/2026 10:00", nullptr},
        {"01.03.026 10:00", nullptr},
        {"2026-03-01 24:00", nullptr},
    };
    for (const TCase &c : cases) {
        const std::optional<TLogSeconds> read = ParseLogTime(c.text, TDateOrder::MonthFirst);
        if (c.iso == nullptr) {
            EXPECT_FALSE(read) << c.text;
            continue;
        }
        ASSERT_TRUE(read) << c.text;
        // Each expected time is itself parsed from ISO text, so the test compares results without
        // fixing any epoch value.
        EXPECT_EQ(*read, ParseLogTime(c.iso, TDateOrder::MonthFirst).value()) << c.text;
    }
}

TEST(DutyLogTimeTest, ASlashedDateDemandsAnOrderOnlyWithAPartAbove12)
{
    struct TCase
    {
        const char *text;
        std::optional<TDateOrder> demanded;
    };
    const TCase cases[] = {
        {"13/03/2026 10:00", TDateOrder::DayFirst}, {"03/13/2026 10:00", TDateOrder::MonthFirst},
        {"03/04/2026 10:00", std::nullopt},         {"12/12/2026 10:00", std::nullopt},
        {"2026-03-13 10:00", std::nullopt},         {"13.03.2026 10:00", std::nullopt},
    };
    // Only a slashed date with a part above 12 forces an order; "12/12", ISO and dotted dates
    // force none.
    for (const TCase &c : cases)
        EXPECT_EQ(DemandedOrder(ReadLogTime(c.text).value()), c.demanded) << c.text;
    // Either order gives a date when neither part is above 12.
    const TLogTime ambiguous = ReadLogTime("03/04/2026 10:00").value();
    // "03/04" read day first is 3 April.
    EXPECT_EQ(LogSeconds(ambiguous, TDateOrder::DayFirst),
              ParseLogTime("2026-04-03 10:00", TDateOrder::MonthFirst).value());
    // Rows keep such a date month first and turn it once the column's order is known,
    // before 1970 as well.
    for (const char *text : {"03/04/2026 10:00", "12/01/1960 23:59:59", "01/12/0001 00:00"}) {
        const TLogTime time = ReadLogTime(text).value();
        // The year-1 case checks the swap far before 1970 as well.
        EXPECT_EQ(SwapMonthAndDay(LogSeconds(time, TDateOrder::MonthFirst)),
                  LogSeconds(time, TDateOrder::DayFirst))
            << text;
    }
}

} // namespace
