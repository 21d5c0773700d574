/*
 * Tests TRecentProjects, a numbered list of recent project files: Add pushes an entry in front and
 * stores all entries, RemoveDuplicates blanks later repeats in place, and IsShown filters entries
 * for display. Each test writes to an ini file in its own temporary folder through TReg.
 */
#include "app/RecentProjects.h"

#include "common/TestEnvironment.h"
#include "project/Reg.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RecentProjectsTest : public ::testing::Test
{
protected:
    // Fills entries from number 1 in the given order, without touching the store.
    TRecentProjects Make(std::initializer_list<QString> entries)
    {
        TRecentProjects recent;
        int number = 1;
        for (const QString &entry : entries)
            recent.SetEntry(number++, entry);
        return recent;
    }

    static QStringList Entries(const TRecentProjects &recent)
    {
        QStringList entries;
        for (int number = 1; number <= TRecentProjects::Count; ++number)
            entries << recent.Entry(number);
        return entries;
    }

    QTemporaryDir folder;
    // Declared after folder, so the folder exists when its path is taken; members are built in
    // declaration order.
    TReg store{folder.filePath(QStringLiteral("settings.ini"))};
};

TEST_F(RecentProjectsTest, AddShiftsTheListAndStoresAllFour)
{
    TRecentProjects recent =
        Make({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // The list is full, so "d" falls off the end.
    recent.Add(store, QStringLiteral("new"));

    const QStringList expected{QStringLiteral("new"), QStringLiteral("a"), QStringLiteral("b"),
                               QStringLiteral("c")};
    EXPECT_EQ(Entries(recent), expected);
    TRecentProjects reloaded;
    reloaded.Load(store);
    EXPECT_EQ(Entries(reloaded), expected);
    // Entries are stored under group FHIS with keys H1 to H4.
    EXPECT_EQ(store.ReadString(QStringLiteral("FHIS"), QStringLiteral("H1"), QString()),
              QStringLiteral("new"));
    EXPECT_EQ(store.ReadString(QStringLiteral("FHIS"), QStringLiteral("H4"), QString()),
              QStringLiteral("c"));
}

TEST_F(RecentProjectsTest, AddingTheNewestAgainStoresTheDuplicate)
{
    TRecentProjects recent = Make({QStringLiteral("a"), QStringLiteral("b")});
    // Add does not remove an existing copy: the newest "a" and the old one both remain.
    recent.Add(store, QStringLiteral("a"));

    TRecentProjects reloaded;
    reloaded.Load(store);
    EXPECT_EQ(Entries(reloaded), (QStringList{QStringLiteral("a"), QStringLiteral("a"),
                                              QStringLiteral("b"), QString()}));
}

TEST_F(RecentProjectsTest, RemoveDuplicatesKeepsTheEarlierEntry)
{
    struct TCase
    {
        QStringList before;
        QStringList after;
    };
    const QString a = QStringLiteral("/p/a.KTRProj");
    const QString b = QStringLiteral("/p/b.KTRProj");
    const QString upperA = QStringLiteral("/p/A.KTRProj");
    // Later repeats become empty strings at their own position; nothing moves up. E.g. {a, a, b,
    // a} becomes {a, empty, b, empty}.
    const TCase cases[] = {
        {{a, a, b, a}, {a, QString(), b, QString()}},
        {{a, b, b, b}, {a, b, QString(), QString()}},
        {{a, b, a, b}, {a, b, QString(), QString()}},
        // Case matters: these are two files.
        {{a, upperA, a, upperA}, {a, upperA, QString(), QString()}},
        {{QString(), a, QString(), a}, {QString(), a, QString(), QString()}},
    };
    for (const TCase &c : cases) {
        TRecentProjects recent;
        for (int number = 1; number <= 4; ++number)
            recent.SetEntry(number, c.before.at(number - 1));
        recent.RemoveDuplicates();
        EXPECT_EQ(Entries(recent), c.after) << c.before.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(RecentProjectsTest, ShownOnlyWhenTheFileExistsAndDoesNotBeginWithAStar)
{
    const auto exists = [](const QString &path) {
        return path != QStringLiteral("/p/deleted.KTRProj");
    };
    TRecentProjects recent = Make({QStringLiteral("/p/a.KTRProj"), QStringLiteral("*/p/b.KTRProj"),
                                   QStringLiteral("/p/deleted.KTRProj"), QString()});

    // Only entry 1 shows: 2 begins with a star, 3 fails the existence check, 4 is empty, and 0 and
    // 5 lie outside the numbered range.
    EXPECT_TRUE(recent.IsShown(1, exists));
    EXPECT_FALSE(recent.IsShown(2, exists));
    EXPECT_FALSE(recent.IsShown(3, exists));
    EXPECT_FALSE(recent.IsShown(4, exists));
    EXPECT_FALSE(recent.IsShown(0, exists));
    EXPECT_FALSE(recent.IsShown(5, exists));
}

} // namespace
