/*
 * Checks the status-bar texts that StatusText builds: the project name, cut after 32 characters;
 * the project type, which needs an active project; and the state word. Each test passes chosen
 * input to one function and compares the whole string it returns.
 */
#include "app/StatusTexts.h"

#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusTextsTest, ProjectNameIsCutAfterThirtyTwoCharacters)
{
    const QString exactly32 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    // The assert pins the boundary: a name of exactly 32 characters passes whole, and a 33rd
    // character (here "6") cuts it back to 32 followed by "...".
    ASSERT_EQ(exactly32.size(), 32);

    EXPECT_EQ(StatusText::ProjectName(QString()), QStringLiteral("Project Name: <No Name>"));
    EXPECT_EQ(StatusText::ProjectName(QStringLiteral("Mill 4")),
              QStringLiteral("Project Name: Mill 4"));
    EXPECT_EQ(StatusText::ProjectName(exactly32), QStringLiteral("Project Name: ") + exactly32);
    EXPECT_EQ(StatusText::ProjectName(exactly32 + QStringLiteral("6")),
              QStringLiteral("Project Name: ") + exactly32 + QStringLiteral("..."));
    // A blank is a name, not an empty one.
    EXPECT_EQ(StatusText::ProjectName(QStringLiteral(" ")), QStringLiteral("Project Name:  "));
}

TEST(StatusTextsTest, ProjectTypeNeedsAnActiveProject)
{
    struct TCase
    {
        bool active;
        int type;
        const char *text;
    };
    // Only types 0 and 1 of an active project get a name. Type -1, type 2 and any type of an
    // inactive project all give "<Not Defined>".
    const TCase cases[] = {
        {true, 0, "Project Type: Single System Project"},
        {true, 1, "Project Type: Multi System Project"},
        {true, -1, "Project Type: <Not Defined>"},
        {true, 2, "Project Type: <Not Defined>"},
        {false, 0, "Project Type: <Not Defined>"},
        {false, 1, "Project Type: <Not Defined>"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(StatusText::ProjectType(c.active, c.type), QString::fromLatin1(c.text))
            << c.active << " " << c.type;
}

TEST(StatusTextsTest, ProjectState)
{
    EXPECT_EQ(StatusText::ProjectState(true), QStringLiteral("Active"));
    EXPECT_EQ(StatusText::ProjectState(false), QStringLiteral("Not Active"));
}

} // namespace
