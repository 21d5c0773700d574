#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Which part of a slashed date comes first when neither part is above 12.
enum class TDateOrder
{
    MonthFirst, // MM/DD/YYYY
    DayFirst,   // DD/MM/YYYY
};

// A time of the log in whole seconds on a uniform clock, as written: no time zone, no
// daylight saving.
using TLogSeconds = std::int64_t;

// A date with a time of day, in one of the forms loggers write:
// "2026-03-01T12:00:00", "2026-03-01 12:00" (ISO 8601, with or without seconds),
// "03/01/2026 12:00[:00]" or "01/03/2026 12:00[:00]" (the part above 12 is the day;
// otherwise `order` decides), "01.03.2026 12:00[:00]". Surrounding blanks are ignored.
// Nothing for any other text or for a date or time that does not exist.
std::optional<TLogSeconds> ParseLogTime(std::string_view text, TDateOrder order);
