#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Which part of a slashed date comes first.
enum class TDateOrder
{
    MonthFirst, // MM/DD/YYYY
    DayFirst,   // DD/MM/YYYY
};

// A time of the log in whole seconds on a uniform clock, as written: no time zone, no
// daylight saving.
using TLogSeconds = std::int64_t;

// A date with a time of day as written. A slashed date keeps its two parts in the order
// written, because which of them is the month is a matter of the whole column, not of
// one line; other dates hold the month first.
struct TLogTime
{
    int year = 0;
    int first = 0;
    int second = 0;
    int secondOfDay = 0;
    bool slashed = false;

    bool operator==(const TLogTime &) const = default;
};

// A date with a time of day in one of the forms loggers and spreadsheets write:
// "2026-03-01T12:00:00", "2026-03-01 12:00" (ISO 8601, with or without seconds),
// "03/01/2026 12:00[:00]" and "01.03.2026 12:00[:00]", the last two also with a
// two-digit year (30 to 99 are 1930 to 1999, as spreadsheets read them) and with a
// 12-hour time ("3/1/2026 9:15 AM", "3/1/26 9:15:00 pm"). Surrounding blanks are
// ignored. Nothing for any other text, or for a date that exists in no order.
std::optional<TLogTime> ReadLogTime(std::string_view text);

// The order a slashed date demands by itself: a part above 12 is the day. Nothing when
// either part may be the month, and for dates that are not slashed.
std::optional<TDateOrder> DemandedOrder(const TLogTime &time);

// The time in seconds with a slashed date read in `order`, which must be one it allows.
TLogSeconds LogSeconds(const TLogTime &time, TDateOrder order);

// A time whose date was read month first, read day first: the same time of day on the
// date whose month is this one's day and whose day is this one's month (12 at most).
TLogSeconds SwapMonthAndDay(TLogSeconds monthFirst);

// ReadLogTime, its slashed date in the order it demands or else in `order`.
std::optional<TLogSeconds> ParseLogTime(std::string_view text, TDateOrder order);
