/*
 * Parses a log column's date-and-time texts into a TLogTime and converts one to seconds since
 * 1970-01-01 on a calendar with no time zone. A slashed date whose order is open keeps its parts
 * as written. DemandedOrder tells when one date settles the order, LogSeconds applies the order
 * chosen, and SwapMonthAndDay re-reads a time already converted month first. The calendar
 * arithmetic counts years from March, so the leap day falls last.
 */
#include "workspace/dutylog/DutyLogTime.h"

namespace {

// Reads the text left to right; every step fails the whole parse by returning false.
class TCursor
{
public:
    explicit TCursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char c)
    {
        if (AtEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    // Either case.
    bool TakeLetter(char upper)
    {
        if (AtEnd() || (text_[pos_] != upper && text_[pos_] != upper - 'A' + 'a'))
            return false;
        ++pos_;
        return true;
    }
    // Between `least` and `most` digits; `count` says how many there were.
    bool Number(int least, int most, int &value, int *count = nullptr)
    {
        value = 0;
        int digits = 0;
        while (!AtEnd() && digits < most && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        if (count != nullptr)
            *count = digits;
        return digits >= least;
    }
    bool Blanks()
    {
        const std::size_t start = pos_;
        while (!AtEnd() && text_[pos_] == ' ')
            ++pos_;
        return pos_ > start;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

bool IsDate(int year, int month, int day)
{
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d)
{
    // January and February count as the end of the year before; 1970-01-01 becomes day 306 of the
    // March year 1969, and the result is 0.
    y -= m <= 2 ? 1 : 0;
    // Floor division, so that years before 0 fall in the right 400-year era of 146097 days.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

struct TCivil
{
    int year = 0;
    int month = 0;
    int day = 0;
};

// The proleptic Gregorian date `days` after 1970-01-01.
TCivil CivilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<int>(days - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 belong to the March year before, so the year is moved up by one; 0 days gives
    // 1970-01-01.
    return {static_cast<int>(era * 400 + yoe) + (month <= 2 ? 1 : 0), month, day};
}

// "HH:MM" or "HH:MM:SS", on a 12-hour clock followed by AM or PM, to the end of the text.
bool TimeOfDay(TCursor &cursor, int &seconds)
{
    int h = 0, m = 0, s = 0;
    if (!cursor.Number(1, 2, h) || !cursor.Take(':') || !cursor.Number(2, 2, m))
        return false;
    if (cursor.Take(':') && !cursor.Number(2, 2, s))
        return false;
    if (m > 59 || s > 59)
        return false;
    // Blanks before AM or PM are optional, so "9:15AM" and "9:15 am" both read.
    cursor.Blanks();
    if (cursor.AtEnd()) {
        if (h > 23)
            return false;
    } else {
        const bool pm = cursor.TakeLetter('P');
        if ((!pm && !cursor.TakeLetter('A')) || !cursor.TakeLetter('M') || !cursor.AtEnd())
            return false;
        if (h < 1 || h > 12)
            return false;
        // 12 AM is midnight, 12 PM noon.
        h = h % 12 + (pm ? 12 : 0);
    }
    // "9:15 PM" gives h 21 and 76500 seconds.
    seconds = (h * 60 + m) * 60 + s;
    return true;
}

// Two-digit years as spreadsheets read them by default.
int FullYear(int year, int digits)
{
    if (digits == 4)
        return year;
    // "26" is 2026 and "30" is 1930.
    return year < 30 ? 2000 + year : 1900 + year;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<TLogTime> ReadLogTime(std::string_view text)
{
    text = Trimmed(text);
    TCursor cursor(text);
    TLogTime time;
    int lead = 0, leadDigits = 0;
    // Four digits start an ISO date, one or two a slashed or dotted one, and three nothing.
    if (!cursor.Number(1, 4, lead, &leadDigits))
        return std::nullopt;
    if (leadDigits == 4) {
        time.year = lead;
        if (!cursor.Take('-') || !cursor.Number(2, 2, time.first) || !cursor.Take('-') ||
            !cursor.Number(2, 2, time.second))
            return std::nullopt;
        // The date and the time are separated by T or by one or more spaces.
        if (!cursor.Take('T') && !cursor.Blanks())
            return std::nullopt;
        if (!TimeOfDay(cursor, time.secondOfDay) || !IsDate(time.year, time.first, time.second))
            return std::nullopt;
        return time;
    }
    if (leadDigits > 2)
        return std::nullopt;
    time.slashed = cursor.Take('/');
    if (!time.slashed && !cursor.Take('.'))
        return std::nullopt;
    const char mark = time.slashed ? '/' : '.';
    int year = 0, yearDigits = 0;
    int next = 0;
    // The year needs 2 or 4 digits, followed by at least one space before the time.
    if (!cursor.Number(1, 2, next) || !cursor.Take(mark) ||
        !cursor.Number(2, 4, year, &yearDigits) || yearDigits == 3 || !cursor.Blanks() ||
        !TimeOfDay(cursor, time.secondOfDay))
        return std::nullopt;
    time.year = FullYear(year, yearDigits);
    if (!time.slashed) {
        // Dotted dates are always day first.
        time.first = next;
        time.second = lead;
        return IsDate(time.year, time.first, time.second) ? std::optional(time) : std::nullopt;
    }
    time.first = lead;
    time.second = next;
    // A part above 12 settles the order; otherwise either order gives a date, the day
    // being 12 at most.
    const bool monthFirst = IsDate(time.year, time.first, time.second);
    const bool dayFirst = IsDate(time.year, time.second, time.first);
    return monthFirst || dayFirst ? std::optional(time) : std::nullopt;
}

std::optional<TDateOrder> DemandedOrder(const TLogTime &time)
{
    if (!time.slashed)
        return std::nullopt;
    // Both parts above 12 never reach here, since ReadLogTime rejects such dates.
    if (time.first > 12)
        return TDateOrder::DayFirst;
    if (time.second > 12)
        return TDateOrder::MonthFirst;
    return std::nullopt;
}

TLogSeconds LogSeconds(const TLogTime &time, TDateOrder order)
{
    // Only slashed dates are swapped; ISO and dotted ones already hold the month first.
    const bool swap = time.slashed && order == TDateOrder::DayFirst;
    const int month = swap ? time.second : time.first;
    const int day = swap ? time.first : time.second;
    return DaysFromCivil(time.year, month, day) * 86400 + time.secondOfDay;
}

TLogSeconds SwapMonthAndDay(TLogSeconds monthFirst)
{
    // Floors toward minus infinity so the time of day stays in 0 to 86399: -1 second gives day -1
    // and second 86399.
    const std::int64_t days = (monthFirst >= 0 ? monthFirst : monthFirst - 86399) / 86400;
    const TLogSeconds secondOfDay = monthFirst - days * 86400;
    const TCivil date = CivilFromDays(days);
    // Month and day are exchanged, so 1970-03-01 becomes 1970-01-03; the day must be 12 at most.
    return DaysFromCivil(date.year, date.day, date.month) * 86400 + secondOfDay;
}

std::optional<TLogSeconds> ParseLogTime(std::string_view text, TDateOrder order)
{
    const std::optional<TLogTime> time = ReadLogTime(text);
    if (!time)
        return std::nullopt;
    // The order the date itself demands wins over the caller's.
    return LogSeconds(*time, DemandedOrder(*time).value_or(order));
}
