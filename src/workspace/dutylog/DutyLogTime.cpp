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
    // Between `least` and `most` digits.
    bool Number(int least, int most, int &value)
    {
        value = 0;
        int count = 0;
        while (!AtEnd() && count < most && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        return count >= least;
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

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

// "HH:MM" or "HH:MM:SS" to the end of the text.
bool TimeOfDay(TCursor &cursor, int &seconds)
{
    int h = 0, m = 0, s = 0;
    if (!cursor.Number(1, 2, h) || !cursor.Take(':') || !cursor.Number(2, 2, m))
        return false;
    if (cursor.Take(':') && !cursor.Number(2, 2, s))
        return false;
    if (!cursor.AtEnd() || h > 23 || m > 59 || s > 59)
        return false;
    seconds = (h * 60 + m) * 60 + s;
    return true;
}

std::optional<TLogSeconds> Combine(int year, int month, int day, int seconds)
{
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return DaysFromCivil(year, month, day) * 86400 + seconds;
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

std::optional<TLogSeconds> ParseLogTime(std::string_view text, TDateOrder order)
{
    text = Trimmed(text);
    // The fourth character tells the forms apart: a year's digit, "/" or ".".
    if (text.size() < 10)
        return std::nullopt;
    TCursor cursor(text);
    int a = 0, b = 0, year = 0, seconds = 0;
    if (text[4] == '-') {
        if (!cursor.Number(4, 4, year) || !cursor.Take('-') || !cursor.Number(2, 2, a) ||
            !cursor.Take('-') || !cursor.Number(2, 2, b))
            return std::nullopt;
        if (!cursor.Take('T') && !cursor.Blanks())
            return std::nullopt;
        if (!TimeOfDay(cursor, seconds))
            return std::nullopt;
        return Combine(year, a, b, seconds);
    }
    if (!cursor.Number(1, 2, a))
        return std::nullopt;
    const bool slashed = cursor.Take('/');
    if (!slashed && !cursor.Take('.'))
        return std::nullopt;
    const char mark = slashed ? '/' : '.';
    if (!cursor.Number(1, 2, b) || !cursor.Take(mark) || !cursor.Number(4, 4, year) ||
        !cursor.Blanks() || !TimeOfDay(cursor, seconds))
        return std::nullopt;
    if (!slashed)
        return Combine(year, b, a, seconds);
    bool dayFirst = order == TDateOrder::DayFirst;
    if (a > 12)
        dayFirst = true;
    else if (b > 12)
        dayFirst = false;
    return dayFirst ? Combine(year, b, a, seconds) : Combine(year, a, b, seconds);
}
