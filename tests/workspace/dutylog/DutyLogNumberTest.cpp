/*
 * Checks the duty-log decimal reader. ParseLogDecimal takes a text and the decimal mark to expect,
 * and either refuses it or gives a decimal that LogDecimalText writes back in a short canonical
 * form. CompareProducts orders two decimals, each multiplied by a whole count, without rounding.
 */
#include "workspace/dutylog/DutyLogNumber.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase
{
    const char *text;
    char mark;
    // The number read back as text, or nullptr when the text is no number.
    const char *read;
};

TEST(DutyLogNumberTest, ReadsWhatLoggersWrite)
{
    // A plus sign, spaces around the number and trailing zeros drop away, and exponents are
    // written out. The other decimal mark, thousands separators, units, hex, inf, nan and a bare
    // exponent are refused. So are exponents past the bounds these cases mark: 1e255 is read,
    // while 1e256 and 1e-257 are not.
    const NumberCase cases[] = {
        {"12.5", '.', "12.5"},     {" -0.0300 ", '.', "-0.03"},
        {"+7", '.', "7"},          {"12,5", ',', "12.5"},
        {"1.5e3", '.', "1500"},    {"2E-2", '.', "0.02"},
        {"1200", '.', "1200"},     {".5", '.', "0.5"},
        {"0", '.', "0"},           {"12,5", '.', nullptr},
        {"1.234,5", ',', nullptr}, {"", '.', nullptr},
        {"n/a", '.', nullptr},     {"inf", '.', nullptr},
        {"nan", '.', nullptr},     {"1e", '.', nullptr},
        {"0x10", '.', nullptr},    {"12 kW", '.', nullptr},
        {"1e999", '.', nullptr},   {"9999999999e300", '.', nullptr},
        {"1e255", '.', "1e255"},   {"1e256", '.', nullptr},
        {"1e-257", '.', nullptr},
    };
    for (const NumberCase &c : cases) {
        const std::optional<TLogDecimal> value = ParseLogDecimal(c.text, c.mark);
        if (c.read == nullptr) {
            EXPECT_FALSE(value) << c.text;
            continue;
        }
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(LogDecimalText(*value), c.read) << c.text;
    }
}

TEST(DutyLogNumberTest, ComparesProductsExactly)
{
    // value() throws on a text that fails to parse, so a bad literal here fails the test instead
    // of giving a wrong decimal.
    const auto d = [](const char *text) { return ParseLogDecimal(text, '.').value(); };
    // 20 x 0.95 = 19 x 1, which binary fractions miss.
    EXPECT_EQ(CompareProducts(d("0.95"), 20, d("1"), 19), 0);
    EXPECT_LT(CompareProducts(d("0.9499999999999999"), 20, d("1"), 19), 0);
    EXPECT_GT(CompareProducts(d("0.9500000000000001"), 20, d("1"), 19), 0);
    // Far apart in size.
    EXPECT_GT(CompareProducts(d("1e200"), 1, d("99999999999999999"), 1), 0);
    EXPECT_LT(CompareProducts(d("1e-200"), 1, d("1e-199"), 1), 0);
    // Zero times any count equals zero times any other count, here 1 against 5.
    EXPECT_EQ(CompareProducts(d("0"), 1, d("0"), 5), 0);
}

} // namespace
