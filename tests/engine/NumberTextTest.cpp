/*
 * Tests the number text helpers: formatting and parsing numbers under switchable decimal and
 * thousands separators, splitting text on a delimiter, choosing how many decimals to show, and
 * small rounding, boolean and file name helpers. Tests that change separators use the
 * SeparatorsTest fixture, which snapshots the global NumberSeparators() when it is built and
 * writes it back in TearDown. This keeps one test's separators from reaching the next.
 */
#include "engine/NumberText.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs a test body with the given separators and restores the previous ones.
class SeparatorsTest : public ::testing::Test
{
protected:
    // gtest calls TearDown even after a failed assertion, so the separators the test began with
    // come back however the body ends.
    void TearDown() override { NumberSeparators() = saved_; }
    void Use(const char *decimal, const char *thousands)
    {
        NumberSeparators() = TNumberSeparators{decimal, thousands};
    }

    // Initialised when the fixture object is constructed, before the body's first Use call, so it
    // holds the starting pair.
    TNumberSeparators saved_ = NumberSeparators();
};

struct FormatCase
{
    double value;
    int width;
    int decimals;
    unsigned flags;
    const char *english;
    const char *german;
};

TEST_F(SeparatorsTest, FormatNumberInBothLocales)
{
    // Each row is checked under both pairs. NumberFixed rows expect the same text in both: no
    // thousands separator and a dot decimal. Width pads on the left, so 123 at width 8 gets five
    // spaces. 999.995 carries into a new thousands group.
    const std::vector<FormatCase> cases{
        {1234567.891, 0, 2, 0, "1,234,567.89", "1.234.567,89"},
        {-1234.5, 0, 1, 0, "-1,234.5", "-1.234,5"},
        {999.995, 0, 2, 0, "1,000.00", "1.000,00"},
        {0.125, 0, 2, 0, "0.13", "0,13"}, // exact half rounds away from zero
        {-0.125, 0, 2, 0, "-0.13", "-0,13"},
        {2.675, 0, 2, 0, "2.67", "2,67"},  // the double lies just below the half
        {-0.001, 0, 2, 0, "0.00", "0,00"}, // no negative zero
        {123.0, 8, 0, 0, "     123", "     123"},
        {1234.5, 10, 2, NumberFixed, "   1234.50", "   1234.50"},
        {0.5, 0, 0, NumberFixed, "1", "1"},
        {1e6, 0, 0, 0, "1,000,000", "1.000.000"},
    };
    // Use is called again for each row because the second call leaves the German pair set.
    for (const FormatCase &c : cases) {
        Use(".", ",");
        EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals, c.flags), c.english) << c.value;
        Use(",", ".");
        EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals, c.flags), c.german) << c.value;
    }
}

TEST_F(SeparatorsTest, FormatNumberIntegerAndFloatForms)
{
    Use(".", ",");
    EXPECT_EQ(FormatNumber(std::int32_t{-1234567}, 0, 0), "-1,234,567");
    // With its separator, 32,767 is six characters, so width 7 adds one space.
    EXPECT_EQ(FormatNumber(std::int16_t{32767}, 7, 0), " 32,767");
    EXPECT_EQ(FormatNumber(0.1f, 0, 2, NumberFixed), "0.10");
    EXPECT_EQ(FormatNumber(std::nan(""), 0, 2, 0), "NAN");
}

struct ParseCase
{
    const char *text;
    unsigned flags;
    float expected;
};

TEST_F(SeparatorsTest, ParseFloatEnglish)
{
    Use(".", ",");
    // ParseFloat returns its third argument for rejected text, so -1.0f marks a rejection.
    // NumberFixed rejects the thousands separator. Surrounding spaces, a leading plus and an
    // exponent are accepted. Trailing letters, inf and 1e39 (beyond float range) are rejected.
    const std::vector<ParseCase> cases{
        {"1,234.5", 0, 1234.5f},
        {"1,234.5", NumberFixed, -1.0f},
        {"1234.5", NumberFixed, 1234.5f},
        {"  42 ", 0, 42.0f},
        {"+7.25", 0, 7.25f},
        {"abc", 0, -1.0f},
        {"", 0, -1.0f},
        {"1.5e2", NumberFixed, 150.0f},
        {"1e39", 0, -1.0f},
        {"12abc", 0, -1.0f},
        {"inf", NumberFixed, -1.0f},
        {"-0.5", NumberFixed, -0.5f},
    };
    for (const ParseCase &c : cases)
        EXPECT_EQ(ParseFloat(c.text, c.flags, -1.0f), c.expected) << c.text;
}

TEST_F(SeparatorsTest, ParseFloatGerman)
{
    Use(",", ".");
    // The roles swap: the dot is a thousands separator, skipped unless NumberFixed is set.
    EXPECT_EQ(ParseFloat("1.234,5", 0, -1.0f), 1234.5f);
    EXPECT_EQ(ParseFloat("1.234,5", NumberFixed, -1.0f), -1.0f);
    EXPECT_EQ(ParseFloat("0,75", 0, -1.0f), 0.75f);
}

TEST_F(SeparatorsTest, ParseIntegerForms)
{
    Use(".", ",");
    // The default's type picks the overload. An int32 default rejects a fraction; an int16 default
    // rejects 40000 but accepts -32768.
    EXPECT_EQ(ParseFloat("1,250", 0, std::int32_t{-1}), 1250);
    EXPECT_EQ(ParseFloat("12.5", 0, std::int32_t{-1}), -1);
    EXPECT_EQ(ParseFloat("40000", 0, std::int16_t{-1}), -1);
    EXPECT_EQ(ParseFloat("-32768", 0, std::int16_t{0}), -32768);
    // 4294967297 is 2^32 + 1, so dropping the high half leaves 1.
    EXPECT_EQ(ParseFloatInt64("4294967297", NumberFixed, 0), 1); // low 32 bits
    EXPECT_EQ(ParseFloatInt64("x", NumberFixed, 7), 7);
}

TEST_F(SeparatorsTest, NormalizeNumberText)
{
    Use(",", ".");
    // Only NormalizeNumberText also turns the decimal comma into a dot.
    EXPECT_EQ(RemoveThousandSeparators("1.234.567,8"), "1234567,8");
    EXPECT_EQ(NormalizeNumberText("1.234.567,8"), "1234567.8");
}

TEST(SplitTextTest, Flags)
{
    struct Case
    {
        const char *text;
        unsigned flags;
        std::vector<std::string> parts;
        bool result;
    };
    // Without SplitKeepLast the text after the last delimiter is dropped. With it, a trailing
    // delimiter gives an empty last part. SplitTrim empties " ", which SplitDropEmpty then
    // removes. The result is false when no parts remain.
    const std::vector<Case> cases{
        {"a;b;c", 0, {"a", "b"}, true},
        {"a;b;c", SplitKeepLast, {"a", "b", "c"}, true},
        {"a;;c;", SplitKeepLast, {"a", "", "c", ""}, true},
        {"a;;c;", SplitKeepLast | SplitDropEmpty, {"a", "c"}, true},
        {" a ; ;c", SplitKeepLast | SplitDropEmpty | SplitTrim, {"a", "c"}, true},
        {"abc", 0, {}, false},
        {"", SplitKeepLast | SplitDropEmpty, {}, false},
    };
    for (const Case &c : cases) {
        // The stale entry shows the output is cleared even when SplitText returns false.
        std::vector<std::string> parts{"stale"};
        EXPECT_EQ(SplitText(c.text, ";", c.flags, parts), c.result) << c.text;
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

TEST(ShownDecimalsTest, MoreDecimalsOnlyWhereTheValueHasThem)
{
    struct TCase
    {
        double value;
        int fewest, most, expected;
    };
    // Extra decimals beyond fewest are added only as the value rounded to most decimals needs
    // them: 0.087 takes three, 0.0873 takes four. Most below fewest, or NaN, gives fewest.
    const TCase cases[] = {
        {0.1f, 2, 4, 2}, // single precision 0.1 is a hair above 0.1: still two
        {0.08f, 2, 4, 2},   {0.087f, 2, 4, 3},  {0.0873f, 2, 4, 4}, {-0.0873f, 2, 4, 4},
        {0.08734, 2, 4, 4}, {0.09996, 2, 4, 2}, // rounds up to 0.1000
        {12.5, 2, 4, 2},    {0.125, 2, 2, 2},   {0.125, 1, 0, 1},   {std::nan(""), 2, 4, 2},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(ShownDecimals(c.value, c.fewest, c.most), c.expected)
            << c.value << " " << c.fewest << " to " << c.most;
    }
}

TEST(TextHelpersTest, SmallHelpers)
{
    std::string target;
    // The separator goes only between entries, never before the first.
    AppendWithSeparator(target, "a", ", ");
    AppendWithSeparator(target, "b", ", ");
    EXPECT_EQ(target, "a, b");

    EXPECT_EQ(RoundUpToMultiple(-37, 10, 100), 40);
    // 137 is capped at the limit 100, and a zero step leaves 37 unchanged.
    EXPECT_EQ(RoundUpToMultiple(137, 10, 100), 100);
    EXPECT_EQ(RoundUpToMultiple(40, 10, 100), 40);
    EXPECT_EQ(RoundUpToMultiple(37, 0, 100), 37);
    EXPECT_EQ(RoundDownToMultiple(37, 10, 0), 30);
    EXPECT_EQ(RoundDownToMultiple(7, 10, -5), 5);

    EXPECT_EQ(BoolToInt16(true), 1);
    // Any nonzero value counts as true, negatives included.
    EXPECT_TRUE(Int16ToBool(-3));
    EXPECT_FALSE(Int16ToBool(0));

    EXPECT_EQ(FileNameWithoutExtension("dir.v2/plant.KTRProj"), "dir.v2/plant");
    EXPECT_EQ(FileNameWithoutExtension("dir.v2/plant"), "dir.v2/plant");
    EXPECT_EQ(FileNameWithoutExtension("a.b.c"), "a.b");
}

} // namespace
