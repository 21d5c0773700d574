/*
 * Reads decimals from log text exactly, as a mantissa with a power of ten, prints them back, and
 * compares products of them without rounding. Parsing folds trailing zeros into the exponent so
 * that equal values have one form. Comparisons multiply mantissas exactly into a 128-bit pair,
 * then scale the side with the larger exponent by ten one step at a time.
 */
#include "workspace/dutylog/DutyLogNumber.h"

#include <cmath>

namespace {

constexpr int MaxDigits = LogDecimalDigits;
// What the exponent field may hold while reading; the result is checked against the
// narrower range of the header.
constexpr int MaxExponent = 400;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Just enough of a 128-bit unsigned number for exact products and comparisons; the
// standard offers none and compilers disagree on their extensions.
struct TWide
{
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

TWide Multiply(std::uint64_t a, std::uint64_t b)
{
    // Partial products of 32-bit halves fit in 64 bits. middle collects the three terms that land
    // in bits 32 to 63; their sum stays below 2^34, and its top part carries into hi.
    const std::uint64_t aLo = a & 0xffffffffU, aHi = a >> 32;
    const std::uint64_t bLo = b & 0xffffffffU, bHi = b >> 32;
    const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    const std::uint64_t middle = (ll >> 32) + (lh & 0xffffffffU) + (hl & 0xffffffffU);
    TWide r;
    r.lo = (middle << 32) | (ll & 0xffffffffU);
    r.hi = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
    return r;
}

TWide Add(TWide a, TWide b)
{
    TWide r;
    r.lo = a.lo + b.lo;
    // A wrapped low word is smaller than the addend, which gives the carry.
    r.hi = a.hi + b.hi + (r.lo < a.lo ? 1 : 0);
    return r;
}

TWide TimesTen(TWide x)
{
    const TWide eight{(x.hi << 3) | (x.lo >> 61), x.lo << 3};
    const TWide two{(x.hi << 1) | (x.lo >> 63), x.lo << 1};
    return Add(eight, two);
}

int Compare(TWide a, TWide b)
{
    if (a.hi != b.hi)
        return a.hi < b.hi ? -1 : 1;
    if (a.lo != b.lo)
        return a.lo < b.lo ? -1 : 1;
    return 0;
}

bool IsZero(TWide x)
{
    return x.hi == 0 && x.lo == 0;
}

std::uint64_t Magnitude(std::int64_t m)
{
    return m < 0 ? 0 : static_cast<std::uint64_t>(m);
}

// The sign of l x 10^le - r x 10^re. The side with the larger exponent is scaled up one
// digit at a time and only while it is not already the larger, so nothing overflows.
int CompareWide(TWide l, int le, TWide r, int re)
{
    if (IsZero(l) || IsZero(r))
        return IsZero(l) ? (IsZero(r) ? 0 : -1) : 1;
    // A side is scaled only while it is not already the larger, since further powers of ten only
    // widen a lead: 5·10^1 against 49·10^0 scales 5 to 50 and returns 1. Under the header's digit
    // limits a product is below 10^36, so a scaled side stays below 10^37, inside 128 bits.
    for (; le > re; --le) {
        if (Compare(l, r) > 0)
            return 1;
        l = TimesTen(l);
    }
    for (; re > le; --re) {
        if (Compare(r, l) > 0)
            return -1;
        r = TimesTen(r);
    }
    return Compare(l, r);
}

} // namespace

double TLogDecimal::Value() const
{
    return static_cast<double>(mantissa) * std::pow(10.0, exponent);
}

std::optional<TLogDecimal> ParseLogDecimal(std::string_view text, char decimalMark)
{
    std::size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    if (i == end)
        return std::nullopt;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t mantissa = 0;
    int exponent = 0;
    int significant = 0;
    bool anyDigit = false, afterMark = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            // Leading zeros add no digit, but after the mark they still move the point: in "0.05"
            // the first zero changes nothing, the second lowers the exponent to -1, and the 5
            // takes it to -2.
            if (mantissa == 0 && c == '0') {
                if (afterMark)
                    --exponent;
                continue;
            }
            // Digits past 16 are cut, not rounded: before the mark each one raises the exponent to
            // keep the magnitude, and after the mark they are ignored.
            if (significant < MaxDigits) {
                mantissa = mantissa * 10 + (c - '0');
                ++significant;
                if (afterMark)
                    --exponent;
            } else if (!afterMark) {
                ++exponent;
            }
        } else if (c == decimalMark && !afterMark) {
            afterMark = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < end) {
        // Anything left after the digits must be an exponent, so "1.2.3" and "12 kW" give nothing.
        if (text[i] != 'e' && text[i] != 'E')
            return std::nullopt;
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i == end)
            return std::nullopt;
        int written = 0;
        for (; i < end; ++i) {
            // The check comes before each digit, so written stays below 4010 and cannot overflow.
            if (text[i] < '0' || text[i] > '9' || written > MaxExponent)
                return std::nullopt;
            written = written * 10 + (text[i] - '0');
        }
        exponent += negativeExponent ? -written : written;
    }
    // Zero is always {0, 0}, whatever its sign or exponent.
    if (mantissa == 0)
        return TLogDecimal{};
    // "1.50" is read as 150·10^-2 and leaves as 15·10^-1, equal to "1.5".
    while (mantissa % 10 == 0) {
        mantissa /= 10;
        ++exponent;
    }
    // The range applies after normalising, so "0.1e256" becomes 1·10^255 and passes.
    if (exponent > LogDecimalMaxExponent || exponent < LogDecimalMinExponent)
        return std::nullopt;
    return TLogDecimal{negative ? -mantissa : mantissa, exponent};
}

std::optional<TLogNumber> ParseLogNumber(std::string_view text)
{
    // When both marks appear, as in "1,234.5", nothing is read. Otherwise a comma, if present, is
    // the mark, else the point.
    const bool point = text.find('.') != std::string_view::npos;
    const bool comma = text.find(',') != std::string_view::npos;
    if (point && comma)
        return std::nullopt;
    const std::optional<TLogDecimal> value = ParseLogDecimal(text, comma ? ',' : '.');
    if (!value)
        return std::nullopt;
    return TLogNumber{*value, point ? TLogMark::Point : comma ? TLogMark::Comma : TLogMark::None};
}

std::string LogDecimalText(const TLogDecimal &value)
{
    std::string digits = std::to_string(value.mantissa < 0 ? -value.mantissa : value.mantissa);
    const std::string sign = value.mantissa < 0 ? "-" : "";
    const int e = value.exponent;
    if (value.mantissa == 0)
        return "0";
    if (e >= 0 && e <= 20)
        return sign + digits + std::string(static_cast<std::size_t>(e), '0');
    // point is where the mark falls among the digits: 15·10^-1 gives 1 and "1.5", and 5·10^-3
    // gives -2 and "0.005". Larger exponents, or far smaller ones, use the form "15e25".
    const int point = static_cast<int>(digits.size()) + e;
    if (e < 0 && point > 0)
        return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." +
               digits.substr(static_cast<std::size_t>(point));
    if (e < 0 && point > -20)
        return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    return sign + digits + "e" + std::to_string(e);
}

int CompareProducts(const TLogDecimal &a, const TLogDecimal &p, const TLogDecimal &b,
                    const TLogDecimal &q)
{
    return CompareWide(
        Multiply(Magnitude(a.mantissa), Magnitude(p.mantissa)), a.exponent + p.exponent,
        Multiply(Magnitude(b.mantissa), Magnitude(q.mantissa)), b.exponent + q.exponent);
}

int CompareProducts(const TLogDecimal &a, std::uint64_t p, const TLogDecimal &b, std::uint64_t q)
{
    return CompareWide(Multiply(Magnitude(a.mantissa), p), a.exponent,
                       Multiply(Magnitude(b.mantissa), q), b.exponent);
}
