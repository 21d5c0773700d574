/*
 * Tests the keystroke filters. RejectKeyIn and RejectKeyNotIn blank a character inside or outside
 * a set. A TKeyFilter installed on a line edit drops typed characters; its number mode follows the
 * program's separators and lets shortcuts through.
 */
#include "widgets/KeyFilter.h"

#include "common/TestEnvironment.h"
#include "engine/NumberText.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(RejectKeyTest, ClearsByCharacterSet)
{
    const QString vowels = QStringLiteral("aeiou");
    struct TCase
    {
        QChar key;
        bool rejectIn;
        QChar expected;
    };
    const TCase cases[] = {
        {u'a', true, QChar()},
        {u'b', true, u'b'},
        {u'a', false, u'a'},
        {u'b', false, QChar()},
    };
    for (const TCase &c : cases) {
        // The key is passed by reference and becomes a null QChar when rejected.
        QChar key = c.key;
        if (c.rejectIn)
            RejectKeyIn(key, vowels);
        else
            RejectKeyNotIn(key, vowels);
        EXPECT_EQ(key, c.expected) << "key " << c.key.toLatin1() << " reject in " << c.rejectIn;
    }
}

class NumberKeyFilterTest : public ::testing::Test
{
protected:
    void TearDown() override { NumberSeparators() = saved; }

    // saved copies the global separators before a test changes them, and TearDown restores them so
    // later tests see the earlier values.
    TNumberSeparators saved = NumberSeparators();
};

TEST_F(NumberKeyFilterTest, TypingKeepsOnlyNumberCharacters)
{
    QLineEdit edit;
    TKeyFilter::ForNumbers(&edit)->InstallOn(&edit);
    QTest::keyClicks(&edit, QStringLiteral("1a2,b.-x 3e"));
    // Letters, the comma, the space and e are dropped, while digits, the point and the minus sign
    // stay.
    EXPECT_EQ(edit.text(), QStringLiteral("12.-3"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Left);
    // Backspace removes 3, Left moves before the minus sign and Delete removes it, leaving 12., so
    // editing keys pass the filter.
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("12."));
}

TEST_F(NumberKeyFilterTest, TheProgramsDecimalSeparatorPasses)
{
    NumberSeparators().decimal = ",";
    NumberSeparators().thousands = ".";
    QLineEdit edit;
    TKeyFilter::ForNumbers(&edit)->InstallOn(&edit);
    QTest::keyClicks(&edit, QStringLiteral("0,75"));
    EXPECT_EQ(edit.text(), QStringLiteral("0,75"));
}

TEST_F(NumberKeyFilterTest, ShortCutsPass)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("42"));
    TKeyFilter::ForNumbers(&edit)->InstallOn(&edit);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("7"));
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
}

TEST(KeyFilterTest, RejectInSwallowsTheSet)
{
    QLineEdit edit;
    TKeyFilter filter(TKeyFilter::TMode::RejectIn, QStringLiteral("\\/:*?\"<>|"));
    filter.InstallOn(&edit);
    QTest::keyClicks(&edit, QStringLiteral("a/b:c"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
}
} // namespace
