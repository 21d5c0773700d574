/*
 * Checks TableNumber, which reads a cell's text with a given decimal mark. It also checks
 * DecimalMarkShown and TDecimalMarkVote, which work out a column's mark from its cells. The
 * reading cases cover grouping with the other mark, with a space or with a no-break space, and
 * signs and exponents. They also cover text, infinity, overflow and a bare mark, all of which give
 * no value. The second test shows which cells reveal their mark and how a vote settles on one.
 */
#include "workspace/exchange/TableNumbers.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace Qt::StringLiterals;

TEST(TableNumbers, ReadWithTheColumnsDecimalMark)
{
    const struct
    {
        QString text;
        QChar mark;
        std::optional<double> value;
    } cases[] = {
        {u"7.5"_s, u'.', 7.5},
        {u"7,5"_s, u',', 7.5},
        {u"7,5"_s, u'.', std::nullopt},
        {u"1,234.5"_s, u'.', 1234.5},
        {u"1.234,5"_s, u',', 1234.5},
        {u"1.234.567"_s, u',', 1234567},
        {u"12,34.5"_s, u'.', std::nullopt},
        {u"1.2.3"_s, u'.', std::nullopt},
        {u"1 234,5"_s, u',', 1234.5},
        {u"1\u00A0234,5"_s, u',', 1234.5},
        {u"-0,25"_s, u',', -0.25},
        {u"8.7340000000000001E-2"_s, u'.', 0.08734},
        {u"1,5e3"_s, u',', 1500},
        {u",5"_s, u',', 0.5},
        {u"5."_s, u'.', 5},
        {u"93.0"_s, u'.', 93},
        {u"ten"_s, u'.', std::nullopt},
        {u"inf"_s, u'.', std::nullopt},
        {u"1e999"_s, u'.', std::nullopt},
        {u"."_s, u'.', std::nullopt},
        {u"1e"_s, u'.', std::nullopt},
        {QString(), u'.', std::nullopt},
    };
    for (const auto &c : cases) {
        // The loop runs inside a single test, so this names the failing case.
        SCOPED_TRACE(c.text.toStdString() + " with " + QString(c.mark).toStdString());
        const std::optional<double> value = TableNumber(c.text, c.mark);
        // ASSERT ends the test before an empty value could be dereferenced below.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value);
        }
    }
}

TEST(TableNumbers, ACellShowsItsDecimalMarkUnlessItMayGroupThousands)
{
    const struct
    {
        QString cell;
        QChar shown;
    } cases[] = {
        {u"7,5"_s, u','},       {u"93.0"_s, u'.'},    {u"1,234.5"_s, u'.'},  {u"1.234,5"_s, u','},
        {u"1.234.567"_s, u','}, {u"0,125"_s, u','},   {u"1,500"_s, QChar()}, {u"1.500"_s, QChar()},
        {u"12"_s, QChar()},     {u"Pump"_s, QChar()}, {u"1234,567"_s, u','}, {u"-2,5e-3"_s, u','},
    };
    // 1,500 and 1.500 may be grouped thousands and show no mark, while 0,125 and 1234,567 also
    // have three digits after the mark and still show a comma.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        EXPECT_EQ(DecimalMarkShown(c.cell), c.shown);
    }

    TDecimalMarkVote vote;
    // 1,500 shows no mark, so it casts no vote, and the fallback decides.
    vote.Take(u"1,500"_s);
    EXPECT_EQ(vote.Mark(u'.'), u'.');
    // 2,25 shows a comma, which then outweighs the fallback.
    vote.Take(u"2,25"_s);
    EXPECT_EQ(vote.Mark(u'.'), u',');
    // Cells that show both leave it to the fallback.
    vote.Take(u"93.0"_s);
    EXPECT_EQ(vote.Mark(u'.'), u'.');
    // With one vote each, the argument decides, whichever mark it is.
    EXPECT_EQ(vote.Mark(u','), u',');
}

} // namespace
