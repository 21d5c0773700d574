#include "project/ProjectFileText.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>
#include <utility>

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

// A value keeps the decimals asked for when they read back as the same number, else it gets
// the fewest more that do, at most six; the reader takes a longer number to six decimals,
// so that whatever it read can be written as it was.
TEST(ProjectFileText, StoredRealsReadBackAsTheSameNumber)
{
    struct TStoredCase
    {
        float value;
        int decimals;
        const char *text;
    };
    const TStoredCase stored[] = {
        {0.1f, 2, "0.10"},
        {3000.0f, 0, "3000"},
        {0.08734f, 2, "0.08734"},
        {0.04f, 1, "0.04"},
        {1.25f, 0, "1.25"},
        // 45 kW in HP.
        {static_cast<float>(45.0 / 0.746), 1, "60.321716"},
        {16777216.0f, 0, "16777216"},
    };
    for (const TStoredCase &c : stored) {
        const QString text = FormatStoredReal(c.value, c.decimals);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        float read = 0;
        EXPECT_TRUE(ParseFileReal(text, read));
        EXPECT_EQ(read, c.value) << c.text;
    }
    // Below 16 a float can have more digits than six decimals hold: the nearest is written.
    EXPECT_EQ(FormatStoredReal(static_cast<float>(1.5 / 0.746), 1), QStringLiteral("2.010724"));

    const std::pair<const char *, float> read[] = {
        {"0.12345678", 0.123457f},
        {"0.00000049", 0.0f},
        {"-2.5000004", -2.5f},
    };
    for (const auto &[text, expected] : read) {
        float value = -1;
        EXPECT_TRUE(ParseFileReal(QString::fromLatin1(text), value));
        EXPECT_EQ(value, expected) << text;
    }
}

} // namespace
