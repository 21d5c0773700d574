/*
 * Turns numbers into text and back, either in fixed "." notation or with the shared separators of
 * NumberSeparators, and adds small splitting and rounding helpers. Formatting runs FixedDigits,
 * then grouping and the decimal separator, then PadLeft. Parsing runs PrepareNumber, then
 * from_chars, which must use up the whole text, then a range check for the result type. Changing
 * the separators affects both directions at once.
 */
#include "engine/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int MaxDecimals = 18;

// Digits of |value| in fixed notation with `decimals` places, an exact half rounded away
// from zero. to_chars rounds an exact half to even, so only that case needs a second look.
std::string FixedDigits(double magnitude, int decimals)
{
    // 1600 chars hold the 1100-decimal print below plus the integer digits of any finite double
    // (at most 309).
    std::array<char, 1600> buffer{};
    auto print = [&](int precision) {
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::fixed, precision);
        return std::string(buffer.data(), result.ptr);
    };
    std::string rounded = print(decimals);
    std::string longer = print(decimals + 1);
    // The to_chars result needs correcting only when the dropped part is exactly one half, and
    // that requires the next digit to be 5; with any other digit, `rounded` already rounds away
    // from zero correctly.
    if (longer.back() != '5')
        return rounded;
    // 1100 decimals print a double's binary fraction exactly, since it never has more than 1074,
    // so the value is an exact half only if all digits after the 5 are zeros.
    std::string exact = print(1100);
    std::size_t tail = longer.size();
    bool exactHalf = std::all_of(exact.begin() + static_cast<std::ptrdiff_t>(tail), exact.end(),
                                 [](char c) { return c == '0'; });
    if (!exactHalf)
        return rounded;
    // Round the truncated digits up by one unit in the last place.
    std::string truncated = longer.substr(0, longer.size() - 1);
    // With 0 decimals the truncated text ends in "." (2.5 gives "2."), and dropping it keeps the
    // result free of a point.
    if (!truncated.empty() && truncated.back() == '.')
        truncated.pop_back();
    int i = static_cast<int>(truncated.size()) - 1;
    // Carry from the right, skipping the point: 0.125 to 2 decimals turns "0.12" into "0.13"; 9.5
    // to 0 decimals turns "9" into "0", the carry runs off the front, and the insert below makes
    // it "10".
    for (; i >= 0; --i) {
        if (truncated[static_cast<std::size_t>(i)] == '.')
            continue;
        if (truncated[static_cast<std::size_t>(i)] == '9') {
            truncated[static_cast<std::size_t>(i)] = '0';
        } else {
            ++truncated[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (i < 0)
        truncated.insert(truncated.begin(), '1');
    return truncated;
}

// Puts the separator before every digit that has a multiple of three digits after it: "1234567"
// gives "1,234,567".
std::string GroupThousands(const std::string &integerDigits, const std::string &separator)
{
    std::string grouped;
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            grouped += separator;
        grouped += integerDigits[i];
    }
    return grouped;
}

// Blanks go in front up to `width`; a text already that wide, or a width of 0 or less, is returned
// unchanged.
std::string PadLeft(std::string text, int width)
{
    if (width > 0 && static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// Space and every control character count as blank; bytes from 0x80 up do not, because of the
// unsigned cast.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text to hand to from_chars: trimmed, locale separators resolved, a leading "+" dropped.
std::string PrepareNumber(std::string_view text, unsigned flags)
{
    std::string prepared(Trimmed(text));
    // With NumberFixed the text is used as is, so a "," anywhere stops from_chars early and the
    // parse fails.
    if (!(flags & NumberFixed))
        prepared = NormalizeNumberText(prepared);
    // from_chars accepts no leading "+", so one is removed; "+-5", "++5" and a lone "+" keep it
    // and fail.
    if (prepared.size() > 1 && prepared.front() == '+' && prepared[1] != '-' && prepared[1] != '+')
        prepared.erase(0, 1);
    return prepared;
}

bool ParseDouble(std::string_view text, unsigned flags, double &value)
{
    const std::string prepared = PrepareNumber(text, flags);
    if (prepared.empty())
        return false;
    const char *end = prepared.data() + prepared.size();
    auto result = std::from_chars(prepared.data(), end, value, std::chars_format::general);
    // The whole text must be consumed ("12abc" fails); inf and nan, which from_chars accepts, are
    // refused; an out-of-range value reports an error.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool ParseInteger(std::string_view text, unsigned flags, std::int64_t &value)
{
    const std::string prepared = PrepareNumber(text, flags);
    if (prepared.empty())
        return false;
    const char *end = prepared.data() + prepared.size();
    auto result = std::from_chars(prepared.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

void ReplaceAll(std::string &text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

} // namespace

TNumberSeparators &NumberSeparators()
{
    static TNumberSeparators separators;
    return separators;
}

std::string FormatNumber(double value, int width, int decimals, unsigned flags)
{
    if (std::isnan(value))
        return PadLeft("NAN", width);
    if (std::isinf(value))
        return PadLeft(value > 0 ? "INF" : "-INF", width);
    decimals = std::clamp(decimals, 0, MaxDecimals);
    std::string digits = FixedDigits(std::fabs(value), decimals);
    // A value that rounds to zero, such as -0.001 with 2 decimals, loses its minus sign and prints
    // "0.00".
    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    const std::size_t point = digits.find('.');
    std::string text;
    if (value < 0 && !isZero)
        text = "-";
    if (flags & NumberFixed) {
        text += digits;
    } else {
        text += GroupThousands(digits.substr(0, point), NumberSeparators().thousands);
        if (point != std::string::npos)
            text += NumberSeparators().decimal + digits.substr(point + 1);
    }
    return PadLeft(text, width);
}

std::string FormatNumber(float value, int width, int decimals, unsigned flags)
{
    return FormatNumber(static_cast<double>(value), width, decimals, flags);
}

std::string FormatNumber(std::int32_t value, int width, unsigned flags)
{
    return FormatNumber(static_cast<double>(value), width, 0, flags);
}

std::string FormatNumber(std::int16_t value, int width, unsigned flags)
{
    return FormatNumber(static_cast<double>(value), width, 0, flags);
}

int ShownDecimals(double value, int fewest, int most)
{
    most = std::clamp(most, 0, MaxDecimals);
    if (most <= fewest || !std::isfinite(value))
        return fewest;
    const std::string digits = FixedDigits(std::fabs(value), most);
    const std::size_t point = digits.find('.');
    if (point == std::string::npos)
        return fewest;
    int decimals = most;
    // digits[point + n] is the n-th decimal; trailing zeros are dropped down to `fewest`: 0.087
    // for 2 to 4 prints "0.0870" and gives 3.
    while (decimals > fewest && digits[point + static_cast<std::size_t>(decimals)] == '0')
        --decimals;
    return decimals;
}

float ParseFloat(std::string_view text, unsigned flags, float fallback)
{
    double value = 0;
    if (!ParseDouble(text, flags, value))
        return fallback;
    // A double beyond float range, such as "1e39", becomes infinite here and gives the fallback.
    const float single = static_cast<float>(value);
    return std::isfinite(single) ? single : fallback;
}

std::int32_t ParseFloat(std::string_view text, unsigned flags, std::int32_t fallback)
{
    std::int64_t value = 0;
    if (!ParseInteger(text, flags, value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(value);
}

std::int16_t ParseFloat(std::string_view text, unsigned flags, std::int16_t fallback)
{
    std::int64_t value = 0;
    if (!ParseInteger(text, flags, value) || value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return fallback;
    return static_cast<std::int16_t>(value);
}

std::int32_t ParseFloatInt64(std::string_view text, unsigned flags, std::int64_t fallback)
{
    std::int64_t value = 0;
    if (!ParseInteger(text, flags, value))
        value = fallback;
    // Going through unsigned keeps the low 32 bits without signed overflow: 4294967297 gives 1,
    // and the fallback is cut the same way.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

std::string RemoveThousandSeparators(std::string_view text)
{
    std::string result(text);
    ReplaceAll(result, NumberSeparators().thousands, "");
    return result;
}

std::string NormalizeNumberText(std::string_view text)
{
    // Thousands go first so that, with "." as thousands and "," as decimal separator, "1.234,5"
    // becomes "1234,5" and then "1234.5".
    std::string result = RemoveThousandSeparators(text);
    if (NumberSeparators().decimal != ".")
        ReplaceAll(result, NumberSeparators().decimal, ".");
    return result;
}

bool SplitText(std::string_view text, std::string_view delimiter, unsigned flags,
               std::vector<std::string> &parts)
{
    parts.clear();
    auto take = [&](std::string_view part) {
        if (flags & SplitTrim)
            part = Trimmed(part);
        if (part.empty() && (flags & SplitDropEmpty))
            return;
        parts.emplace_back(part);
    };
    std::size_t start = 0;
    // An empty delimiter never splits, so the only possible part is the whole text, and only with
    // SplitKeepLast.
    if (!delimiter.empty()) {
        std::size_t pos;
        while ((pos = text.find(delimiter, start)) != std::string_view::npos) {
            take(text.substr(start, pos - start));
            start = pos + delimiter.size();
        }
    }
    // Without SplitKeepLast the text after the last delimiter is dropped: "a,b" with "," gives
    // only "a".
    if (flags & SplitKeepLast)
        take(text.substr(start));
    return !parts.empty();
}

void AppendWithSeparator(std::string &target, std::string_view text, std::string_view separator)
{
    if (!target.empty())
        target += separator;
    target += text;
}

double RoundUpToMultiple(double a, double m, double cap)
{
    double x = std::fabs(a);
    if (m != 0)
        x = std::ceil(x / std::fabs(m)) * std::fabs(m);
    // The cap wins over the multiple: a = -7, m = 5 gives 10, or 8 with a cap of 8.
    return std::min(x, std::fabs(cap));
}

double RoundDownToMultiple(double a, double m, double floor)
{
    double x = std::fabs(a);
    if (m != 0)
        x = std::floor(x / std::fabs(m)) * std::fabs(m);
    // The floor wins over the multiple: a = 7, m = 5 gives 5, or 6 with a floor of 6.
    return std::max(x, std::fabs(floor));
}

std::int16_t BoolToInt16(bool value)
{
    return value ? 1 : 0;
}

bool Int16ToBool(std::int16_t value)
{
    return value != 0;
}

std::string FileNameWithoutExtension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of("/\\");
    // A dot before the last slash or backslash belongs to a folder, so "a.b/c" stays whole while
    // "a/b.txt" gives "a/b".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return std::string(name);
    return std::string(name.substr(0, dot));
}
