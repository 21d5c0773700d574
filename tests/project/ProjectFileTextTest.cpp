#include "project/ProjectFileText.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectFileText, EveryByteDecodesAndEncodesBackToItself)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    EXPECT_EQ(EncodeCp1252(DecodeCp1252(all)), all);
}

TEST(ProjectFileText, CodePageCharacters)
{
    struct TCase
    {
        QString text;
        QByteArray bytes;
    };
    const std::vector<TCase> cases = {
        {QStringLiteral("\u20ac"), QByteArray("\x80")},
        {QStringLiteral("\u0160\u0161\u0178"), QByteArray("\x8a\x9a\x9f")},
        {QStringLiteral("\u00a3\u00e9\u00ff"), QByteArray("\xa3\xe9\xff")},
        {QStringLiteral("\u201cx\u201d"), QByteArray("\x93x\x94")},
        // Outside the code page: one "?" per character, also for a surrogate pair.
        {QStringLiteral("\u0100\U0001F600z"), QByteArray("??z")},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(EncodeCp1252(c.text), c.bytes) << c.text.toStdString();
        if (!c.bytes.contains('?')) {
            EXPECT_EQ(DecodeCp1252(c.bytes), c.text);
        }
    }
}

TEST(ProjectFileText, LinesEndAtCrLfLfOrCr)
{
    EXPECT_EQ(SplitFileLines(QStringLiteral("a\r\nb\nc\rd")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")}));
    EXPECT_EQ(SplitFileLines(QStringLiteral("a\r\n\r\n")),
              (QStringList{QStringLiteral("a"), QString()}));
    EXPECT_TRUE(SplitFileLines(QString()).isEmpty());
}

TEST(ProjectFileText, TrimRemovesOnlySpaces)
{
    EXPECT_EQ(TrimSpaces(QStringLiteral("  [POWER] ")), QStringLiteral("[POWER]"));
    EXPECT_EQ(TrimSpaces(QStringLiteral("\t[POWER]")), QStringLiteral("\t[POWER]"));
}

TEST(ProjectFileText, UpperCaseKeepsLengthAndTheCodePage)
{
    EXPECT_EQ(UpperCaseFileText(QStringLiteral("abc \u00e9\u00ff\u0161")),
              QStringLiteral("ABC \u00c9\u0178\u0160"));
    // The sharp s has no single capital; the micro sign's capital is Greek.
    EXPECT_EQ(UpperCaseFileText(QStringLiteral("\u00df\u00b5")), QStringLiteral("\u00df\u00b5"));
}

TEST(ProjectFileText, NumbersIgnoreTheLocale)
{
    EXPECT_EQ(FormatFileReal(0.705, 3), QStringLiteral("0.705"));
    EXPECT_EQ(FormatFileReal(1234567.25, 1), QStringLiteral("1234567.3"));
    EXPECT_EQ(FormatFileReal(-0.00001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(ParseFileInteger(QStringLiteral("-12")), -12);
    EXPECT_EQ(ParseFileInteger(QStringLiteral("1.5")), 0);
    EXPECT_EQ(ParseFileInteger(QStringLiteral("x")), 0);
    float value = -1;
    EXPECT_TRUE(ParseFileReal(QStringLiteral("97.5"), value));
    EXPECT_FLOAT_EQ(value, 97.5f);
    EXPECT_FALSE(ParseFileReal(QStringLiteral("97,5"), value));
    EXPECT_FLOAT_EQ(value, 0.0f);
}

} // namespace
