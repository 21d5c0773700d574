/*
 * Checks how results are written as text: payback wording and colour, numbers that follow the
 * separators set through NumberSeparators(), the unit picked for energy and weight labels, and the
 * fixed set of result label names. Tests that change the shared separators hold a TResultsGuard.
 */
#include "workspace/results/ResultFormat.h"

#include "ResultsWorld.h"
#include "common/TestEnvironment.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(ResultFormat, PaybackTextsAndColours)
{
    TResultsGuard guard;
    // Starts from default separators so that earlier tests cannot alter the expected texts.
    NumberSeparators() = TNumberSeparators{};
    struct TCase
    {
        double years;
        const char *text;
        TResultColour colour;
    };
    const double never = std::numeric_limits<double>::infinity();
    // Infinity reads "Never" in red. Exactly 5 shows three decimals, while anything above reads ">
    // 5 Years". Zero reads "Immediately", but 0.0004 rounds to "0.000 Years".
    const TCase cases[] = {
        {never, "Never", TResultColour::Red},         {5.0, "5.000 Years", TResultColour::Blue},
        {5.001, "> 5 Years", TResultColour::Blue},    {0.0, "Immediately", TResultColour::Blue},
        {0.0004, "0.000 Years", TResultColour::Blue}, {2.3456, "2.346 Years", TResultColour::Blue},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.years);
        const TColouredText text = PaybackText(c.years);
        EXPECT_EQ(text.text, QString::fromUtf8(c.text));
        EXPECT_EQ(text.colour, c.colour);
    }
}

TEST(ResultFormat, NumbersFollowTheLocaleSeparators)
{
    TResultsGuard guard;
    struct TCase
    {
        TNumberSeparators separators;
        QString oneDecimal;
        QString whole;
        QString payback;
        QString currency;
    };
    const TCase cases[] = {
        {{".", ","},
         QStringLiteral("1,234.5"),
         QStringLiteral("1,234"),
         QStringLiteral("2.500 Years"),
         QStringLiteral("$ -12,346")},
        {{",", "."},
         QStringLiteral("1.234,5"),
         QStringLiteral("1.234"),
         QStringLiteral("2,500 Years"),
         QStringLiteral("$ -12.346")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.separators.decimal);
        NumberSeparators() = c.separators;
        EXPECT_EQ(OneOrNoDecimalsText(1234.5), c.oneDecimal);
        EXPECT_EQ(OneOrNoDecimalsText(1234.0), c.whole);
        EXPECT_EQ(PaybackText(2.5).text, c.payback);
        // The amount -12345.5 rounds to 12,346 and is written after the symbol and a space, with
        // its sign.
        EXPECT_EQ(CurrencyText(QStringLiteral("$"), -12345.5), c.currency);
    }
}

TEST(ResultFormat, UnitsAreChosenOnTheGivenValue)
{
    // 1000 stays in kWh and 1000.5 moves to MWh with a divisor of 1000; false keeps kWh even at
    // 5e6. For weight, false gives Lbs and then tons of 2000 above 2000, while true gives Kg and
    // then tons of 1000 above 1000.
    EXPECT_EQ(EnergyLabelUnit(1000, true), (TUnitScale{1, QStringLiteral(" kWh")}));
    EXPECT_EQ(EnergyLabelUnit(1000.5, true), (TUnitScale{1000, QStringLiteral(" MWh")}));
    EXPECT_EQ(EnergyLabelUnit(5e6, false), (TUnitScale{1, QStringLiteral(" kWh")}));
    EXPECT_EQ(WeightLabelUnit(2000, false), (TUnitScale{1, QStringLiteral(" Lbs")}));
    EXPECT_EQ(WeightLabelUnit(2500, false), (TUnitScale{2000, QStringLiteral(" Ton(s)")}));
    EXPECT_EQ(WeightLabelUnit(1000, true), (TUnitScale{1, QStringLiteral(" Kg")}));
    EXPECT_EQ(WeightLabelUnit(1001, true), (TUnitScale{1000, QStringLiteral(" Ton(s)")}));
}

TEST(ResultTexts, EveryLabelStartsAsNotAvailableAndUnknownNamesAreRefused)
{
    TResultTexts texts;
    const QStringList &names = TResultTexts::Names();
    QStringList distinct = names;
    // removeDuplicates returns how many entries it removed, so 0 means every name is unique.
    EXPECT_EQ(distinct.removeDuplicates(), 0);
    for (const QString &name : names)
        EXPECT_EQ(texts.Text(name), QStringLiteral("N/A")) << name.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("lblStp3_ProjMgmt_FlowPercLabl10_Valu")));
    EXPECT_TRUE(names.contains(QStringLiteral("Tot_Util_Rebate_Year5")));
    EXPECT_FALSE(texts.Set(QStringLiteral("Tot_Util_Rebate_Year1"), QStringLiteral("x")));
    // An unknown name is refused by Set and reads as an empty string, not "N/A".
    EXPECT_EQ(texts.Text(QStringLiteral("Tot_Util_Rebate_Year1")), QString());
}

} // namespace
