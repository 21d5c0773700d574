/*
 * Tests taking the number separators from a Qt locale or from an explicit pair, and the key filter
 * that number edits use. Each case runs inside its own TSeparatorsGuard scope. Formatting and
 * parsing 1234567.891 confirms that the pair chosen is the one the NumberText functions then use.
 */
#include "project/LocaleSeparators.h"

#include "SeparatorsGuard.h"
#include "common/TestEnvironment.h"
#include "engine/NumberText.h"
#include "project/NumberKeyFilter.h"

#include <gtest/gtest.h>

namespace {
struct TLocaleCase
{
    const char *name;
    QString decimal;
    QString thousands;
    std::string expectedDecimal;
    std::string expectedThousands;
    std::string formatted; // 1234567.891 with 2 decimals
};
} // namespace

TEST(LocaleSeparators, TakenFromLocales)
{
    // The explicit decimal and thousands fields stay empty here; only the expected results are
    // compared.
    const std::vector<std::pair<QLocale, TLocaleCase>> cases = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {"English", {}, {}, ".", ",", "1,234,567.89"}},
        {QLocale(QLocale::German, QLocale::Germany), {"German", {}, {}, ",", ".", "1.234.567,89"}},
    };
    for (const auto &[locale, c] : cases) {
        TSeparatorsGuard guard;
        InitLocaleSeparators(locale);
        EXPECT_EQ(NumberSeparators().decimal, c.expectedDecimal) << c.name;
        EXPECT_EQ(NumberSeparators().thousands, c.expectedThousands) << c.name;
        EXPECT_EQ(FormatNumber(1234567.891, 0, 2, 0), c.formatted) << c.name;
    }
}

TEST(LocaleSeparators, PairsIncludingEqualSeparators)
{
    // An equal pair falls back to dot and comma, so parsing still gets 1234567.89. Distinct pairs
    // are kept, including a narrow no-break space.
    const std::vector<TLocaleCase> cases = {
        // Equal separators could not be told apart when reading numbers back.
        {"both comma", QStringLiteral(","), QStringLiteral(","), ".", ",", "1,234,567.89"},
        {"both dot", QStringLiteral("."), QStringLiteral("."), ".", ",", "1,234,567.89"},
        {"both blank", QStringLiteral(" "), QStringLiteral(" "), ".", ",", "1,234,567.89"},
        {"swiss", QStringLiteral("."), QStringLiteral("'"), ".", "'", "1'234'567.89"},
        {"french", QStringLiteral(","), QString(QChar(0x202F)), ",", "\u202F",
         "1\u202F234\u202F567,89"},
    };
    for (const TLocaleCase &c : cases) {
        TSeparatorsGuard guard;
        InitLocaleSeparators(c.decimal, c.thousands);
        EXPECT_EQ(NumberSeparators().decimal, c.expectedDecimal) << c.name;
        EXPECT_EQ(NumberSeparators().thousands, c.expectedThousands) << c.name;
        EXPECT_EQ(FormatNumber(1234567.891, 0, 2, 0), c.formatted) << c.name;
        // EXPECT_FLOAT_EQ allows a few units in the last place, since 1234567.89 is not exact as a
        // float.
        EXPECT_FLOAT_EQ(ParseFloat(c.formatted, 0, -1.0f), 1234567.89f) << c.name;
    }
}

TEST(LocaleSeparators, NoDecimalSeparatorKeepsTheCurrentOnes)
{
    TSeparatorsGuard guard;
    InitLocaleSeparators(QLocale(QLocale::German, QLocale::Germany));
    // An empty decimal separator leaves both current separators as they are, even with a thousands
    // separator given.
    InitLocaleSeparators(QString(), QStringLiteral("."));
    EXPECT_EQ(NumberSeparators().decimal, ",");
    EXPECT_EQ(NumberSeparators().thousands, ".");
}

namespace {
struct TKeyCase
{
    char16_t key;
    bool passes;
};

void ExpectKeys(const char *name, const std::vector<TKeyCase> &cases)
{
    for (const TKeyCase &c : cases) {
        const QChar key(c.key);
        // KeyLock returns the key when it passes and a null QChar when it blocks it.
        EXPECT_EQ(KeyLock(key), c.passes ? key : QChar())
            << name << " key " << static_cast<int>(c.key);
    }
}
} // namespace

TEST(NumberKeyFilter, PassesDigitsMinusBackspaceAndTheDecimalSeparator)
{
    // Digits, minus and backspace (0x08) pass in every locale. Plus, space, the letter e and
    // carriage return (0x0D) do not.
    const std::vector<TKeyCase> common = {
        {u'0', true},  {u'5', true},  {u'9', true},  {u'-', true},  {0x08, true},
        {u'a', false}, {u'+', false}, {u' ', false}, {u'e', false}, {0x0D, false},
    };
    {
        TSeparatorsGuard guard;
        InitLocaleSeparators(QLocale(QLocale::English, QLocale::UnitedStates));
        ExpectKeys("English", common);
        // Only the current decimal separator passes; the thousands separator is blocked.
        ExpectKeys("English", {{u'.', true}, {u',', false}});
    }
    {
        TSeparatorsGuard guard;
        InitLocaleSeparators(QLocale(QLocale::German, QLocale::Germany));
        ExpectKeys("German", common);
        ExpectKeys("German", {{u',', true}, {u'.', false}});
    }
    {
        // The locale's "," and the program's "." both pass.
        TSeparatorsGuard guard;
        InitLocaleSeparators(QStringLiteral(","), QStringLiteral(","));
        ExpectKeys("equal", {{u',', true}, {u'.', true}, {u';', false}});
    }
}
