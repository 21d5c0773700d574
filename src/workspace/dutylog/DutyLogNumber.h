#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A number as the log writes it: mantissa x 10^exponent. Decisions that fall exactly on a
// boundary (a level's half, the off threshold, the full scale) are taken on these
// decimals, so that "95" of "100" is exactly 95 % and not a binary neighbour of it.
struct TLogDecimal
{
    std::int64_t mantissa = 0;
    int exponent = 0;

    double Value() const;
    bool operator==(const TLogDecimal &) const = default;
};

// The decimals a log value may have: 16 significant digits and a power of ten from -256
// to 255 once trailing zeros are taken into it. Far more than any meter writes, and
// every such value is a finite double; it also lets a row be kept in 16 bytes.
inline constexpr int LogDecimalDigits = 16;
inline constexpr int LogDecimalMinExponent = -256;
inline constexpr int LogDecimalMaxExponent = 255;

// Digits with an optional sign, one decimal mark and an optional exponent; surrounding
// blanks are ignored. Beyond 16 significant digits the rest is dropped. Nothing for any
// other text (empty, "n/a", "inf", thousands separators) and for values beyond the
// decimals above.
std::optional<TLogDecimal> ParseLogDecimal(std::string_view text, char decimalMark);

// Which decimal mark a number was written with.
enum class TLogMark
{
    None,
    Point,
    Comma,
};

struct TLogNumber
{
    TLogDecimal value;
    TLogMark mark = TLogMark::None;
};

// A number with either mark, for a column whose mark is not yet known: "59,6" and
// "59.6" are both 59.6, and the mark tells the caller which one the column uses.
std::optional<TLogNumber> ParseLogNumber(std::string_view text);

// Shortest text that reads back as the same decimal, with "." as its mark.
std::string LogDecimalText(const TLogDecimal &value);

// The sign of (a x p) - (b x q), decided exactly, for non-negative decimals whose
// mantissas stay within 17 digits (a, b) and 19 digits (p, q).
int CompareProducts(const TLogDecimal &a, const TLogDecimal &p, const TLogDecimal &b,
                    const TLogDecimal &q);
// The same with whole factors.
int CompareProducts(const TLogDecimal &a, std::uint64_t p, const TLogDecimal &b, std::uint64_t q);
