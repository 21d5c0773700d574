// The static head share of a system item: the SHS key line.
#include "ProjectFileFixture.h"
#include "common/TestEnvironment.h"
#include "project/ProjectFileText.h"

namespace {

// Lines 1 to 9; the item's key lines start on line 10.
const QString ItemStart =
    QStringLiteral("[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
                   "[SYSTEM ITEM START]\n");

QString Item(const QString &keyLines)
{
    return ItemStart + keyLines + QStringLiteral("\n[SYSTEM ITEM END]\n");
}

// Each copy ends with its own newline, so Repeated("MEF=90.0", 2) gives "MEF=90.0\nMEF=90.0\n".
// The caller chops the last newline because Item adds one before the end marker, and an extra one
// would leave an empty key line.
QString Repeated(const QString &line, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += line + u'\n';
    return text;
}

// One row of the table. Only a failing row sets message, and share keeps its default 0 where the
// row expects none. allSwitches defaults to true, so only the row that gives false runs with the
// start-up features turned off.
struct TShareCase
{
    const char *name;
    QString text;
    // The error shown; empty when the file opens.
    QString message;
    std::int16_t share = 0;
    bool allSwitches = true;
};

TEST_F(ProjectFileTest, StaticHeadShareIsReadAndChecked)
{
    const QString error = QStringLiteral("Static Head Share Error: LINE 10.");
    // Accepted shares run from 0 to 90 as whole numbers, lower-case keys included. With two SHS
    // lines the later one is kept. With ATP=2 the stored share is 0 whichever line comes first,
    // yet an out-of-range value still fails there.
    const TShareCase cases[] = {
        {"pump", Item(QStringLiteral("ATP=1\nSHS=30")), {}, 30},
        {"fan, lower case", Item(QStringLiteral("shs=45")), {}, 45},
        {"highest", Item(QStringLiteral("SHS=90")), {}, 90},
        {"zero", Item(QStringLiteral("SHS=0")), {}, 0},
        {"later line wins", Item(QStringLiteral("SHS=20\nSHS=35")), {}, 35},
        {"no switch skips it", Item(QStringLiteral("SHS=25")), {}, 25, false},
        {"cooling tower after", Item(QStringLiteral("ATP=2\nSHS=30")), {}, 0},
        {"cooling tower before", Item(QStringLiteral("SHS=30\nATP=2")), {}, 0},
        {"forty fields besides",
         Item(QStringLiteral("SHS=40\n") + Repeated(QStringLiteral("MEF=90.0"), 40).chopped(1)),
         {},
         40},
        {"above the limit", Item(QStringLiteral("SHS=91")), error},
        {"negative", Item(QStringLiteral("SHS=-5")), error},
        {"decimals", Item(QStringLiteral("SHS=12.5")), error},
        {"letters", Item(QStringLiteral("SHS=A")), error},
        {"empty", Item(QStringLiteral("SHS=")), error},
        {"checked in a cooling tower too", Item(QStringLiteral("SHS=95\nATP=2")), error},
    };
    for (const TShareCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The switches are reset on every pass so that one row's setting never carries into the
        // next. The row with the start-up features off still expects its 25, so the share is read
        // either way.
        FeatureSwitches() = TFeatureSwitches::Initial();
        if (c.allSwitches)
            EnableAllFeatures();
        else
            DisableStartupFeatures();
        // Old messages are cleared and slot 1 is reset, so a message or share left by an earlier
        // row cannot make this row pass.
        messages_.Clear();
        Slot(1).SetDefaults();
        const QString path = WriteFixture(QStringLiteral("share.KTRProj"), c.text);
        // Open must succeed exactly when no message is expected.
        EXPECT_EQ(Open(path), c.message.isEmpty());
        if (!c.message.isEmpty()) {
            // A failing row must show that single error text. The share is not checked after an
            // error.
            EXPECT_EQ(OnlyMessage(), c.message);
            continue;
        }
        // The joined texts of any shown messages are printed, so an unexpected one can be seen.
        EXPECT_TRUE(messages_.Shown().empty()) << messages_.ShownTexts().join(u'|').toStdString();
        EXPECT_EQ(Slot(1).StaticHeadShare(), c.share);
    }
}

// The share travels only when it is set, as the last key line of its item; a cooling
// tower's stored share is none.
TEST_F(ProjectFileTest, StaticHeadShareIsWrittenOnlyWhenSet)
{
    EnableAllFeatures();
    // The slots get applications 1, 0 and 2 with shares 30, 0 and 50. Slot 1 writes SHS=30. Slot
    // 2's zero share writes nothing, and so does slot 3 with application 2 despite its 50, which
    // leaves exactly one SHS line.
    const std::int32_t applications[] = {1, 0, 2};
    const std::int16_t shares[] = {30, 0, 50};
    for (int slot = 1; slot <= 3; ++slot) {
        Slot(slot).SetDefaults();
        Slot(slot).SetApplicationType(applications[slot - 1]);
        Slot(slot).SetStaticHeadShare(shares[slot - 1]);
    }
    analysis_.SetSystemCount(3);
    // The items are written in this tree order, so slot 1's item comes first.
    project_.SystemTreeOrder = [] { return std::vector<int>{1, 2, 3}; };
    const QString path = Path(QStringLiteral("shares.KTRProj"));
    ASSERT_TRUE(Write(path));

    // The bytes are decoded from code page 1252 and split on any line ending, the same way the
    // reader sees them.
    const QStringList lines = SplitFileLines(DecodeCp1252(ReadBytes(path)));
    const qsizetype first = lines.indexOf(QStringLiteral("SHS=30"));
    ASSERT_GE(first, 0) << lines.join(u'|').toStdString();
    // The line before must be URT and the line after the end marker, so SHS is the last key line
    // of its item.
    EXPECT_EQ(lines.at(first - 1).left(4), QStringLiteral("URT="));
    EXPECT_EQ(lines.at(first + 1), QStringLiteral("[SYSTEM ITEM END]"));
    EXPECT_EQ(lines.filter(QStringLiteral("SHS=")).size(), 1);

    // The slots and the system count are cleared before reopening, so each value checked below has
    // to come from the file.
    for (int slot = 1; slot <= 3; ++slot)
        Slot(slot).SetDefaults();
    analysis_.SetSystemCount(0);
    ASSERT_TRUE(Open(path));
    // After the round trip slot 1 is back at 30, while slot 2 (nothing written) and slot 3
    // (application 2) read as 0.
    EXPECT_EQ(Slot(1).StaticHeadShare(), 30);
    EXPECT_EQ(Slot(2).StaticHeadShare(), 0);
    EXPECT_EQ(Slot(3).StaticHeadShare(), 0);
}

} // namespace
