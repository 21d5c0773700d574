#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The decimal and thousands separators that locale-dependent formatting and parsing use.
// Start-up fills them from the system locale; they default to "." and ",".
struct TNumberSeparators
{
    std::string decimal = ".";
    std::string thousands = ",";
};

TNumberSeparators &NumberSeparators();

// Flags of FormatNumber and ParseFloat.
inline constexpr unsigned NumberFixed = 1; // "." decimal point, no thousands separators

// Bit 0 set: fixed notation with `decimals` digits after "."; clear: the locale's number
// format with thousands and decimal separators. Right-aligned in `width` with blanks.
// Halves round away from zero.
std::string FormatNumber(double value, int width, int decimals, unsigned flags);
std::string FormatNumber(float value, int width, int decimals, unsigned flags);
std::string FormatNumber(std::int32_t value, int width, unsigned flags);
std::string FormatNumber(std::int16_t value, int width, unsigned flags);
// How many decimals show `value`: `fewest`, or more (up to `most`) when the value rounded
// to `most` decimals has more digits than zeros there: for 2 to 4, 0.1 gives 2, 0.087
// gives 3 and 0.0873 gives 4. Decided on the rounded text, so a single-precision 0.1
// counts as 0.10, and FormatNumber with the answer drops only zeros.
int ShownDecimals(double value, int fewest, int most);

// Bit 0 set: strict parse with "." as decimal point; clear: thousands separators are
// removed and the locale's decimal separator is used. Blanks around the number are
// allowed. Any error gives `fallback`. The integer forms accept whole numbers only.
float ParseFloat(std::string_view text, unsigned flags, float fallback);
std::int32_t ParseFloat(std::string_view text, unsigned flags, std::int32_t fallback);
std::int16_t ParseFloat(std::string_view text, unsigned flags, std::int16_t fallback);
// Parses a 64-bit integer and returns its low 32 bits.
std::int32_t ParseFloatInt64(std::string_view text, unsigned flags, std::int64_t fallback);

std::string RemoveThousandSeparators(std::string_view text);
// RemoveThousandSeparators, then the locale's decimal separator becomes ".".
std::string NormalizeNumberText(std::string_view text);

// Flags of SplitText.
inline constexpr unsigned SplitKeepLast = 1;  // the text after the last delimiter is a part
inline constexpr unsigned SplitDropEmpty = 2; // empty parts are dropped
inline constexpr unsigned SplitTrim = 4;      // parts are trimmed of blanks

// Cuts `text` into the parts between delimiters; false when no part results.
bool SplitText(std::string_view text, std::string_view delimiter, unsigned flags,
               std::vector<std::string> &parts);
void AppendWithSeparator(std::string &target, std::string_view text, std::string_view separator);

// abs(a) raised to the next multiple of m (m = 0 leaves it), at most abs(cap).
double RoundUpToMultiple(double a, double m, double cap);
// abs(a) lowered to a multiple of m (m = 0 leaves it), at least abs(floor).
double RoundDownToMultiple(double a, double m, double floor);

std::int16_t BoolToInt16(bool value);
bool Int16ToBool(std::int16_t value);
std::string FileNameWithoutExtension(std::string_view name);
