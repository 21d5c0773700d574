/*
 * Checks the workspace's fixed texts: step tab captions and welcome labels that change with the
 * project type flag, help topics chosen by tab index, and the rule that no button bar has more
 * than one escape button.
 */
#include "workspace/model/WorkspaceTexts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct TCaptionCase
{
    int step;
    const char *single;
    const char *multi;
};

TEST(WorkspaceTextsTest, StepCaptionsFollowTheProjectType)
{
    // Step 6 is past the last step, so both captions are expected to be empty.
    const TCaptionCase cases[] = {
        {1, "Step 1. Customer Information", "Step 1. Project and Customer Information"},
        {2, "Step 2. Utility Information", "Step 2. Utility Information"},
        {3, "Step 3. Define System", "Step 3. Define System(s) / Project Overview"},
        {4, "Step 4. Energy Estimation", "Step 4. Energy Estimation"},
        {5, "Step 5. Final Report", "Step 5. Final Report"},
        {6, "", ""},
    };
    for (const TCaptionCase &c : cases) {
        EXPECT_EQ(StepTabCaption(c.step, false), QString::fromLatin1(c.single));
        EXPECT_EQ(StepTabCaption(c.step, true), QString::fromLatin1(c.multi));
    }
    EXPECT_EQ(WelcomeStepLabel(1, true), u"Project and Customer Information"_s);
    EXPECT_EQ(WelcomeStepLabel(3, false), u"Define System"_s);
    EXPECT_EQ(WelcomeStepLabel(5, false),
              u"View, Print or E-mail Energy Savings Estimation Report"_s);
}

TEST(WorkspaceTextsTest, HelpTopicsPerTab)
{
    EXPECT_EQ(HelpTopicOfTab(0), u"Step_1"_s);
    EXPECT_EQ(HelpTopicOfTab(4), u"Step_5"_s);
    // Indices outside 0 to 4, such as -1 and 5, fall back to the general contents topic.
    EXPECT_EQ(HelpTopicOfTab(-1), u"contents"_s);
    EXPECT_EQ(HelpTopicOfTab(5), u"contents"_s);
}

TEST(WorkspaceTextsTest, EachButtonBarHasOneEscapeButton)
{
    QStringList barsWithEscape;
    for (const TWorkspaceButton &button : WorkspaceButtons()) {
        if (button.Escape) {
            // A bar seen a second time with an escape button fails here, and the message names
            // that bar.
            EXPECT_FALSE(barsWithEscape.contains(button.Bar)) << button.Bar.data();
            barsWithEscape.append(button.Bar);
        }
    }
    // QStringList equality depends on order, so this also fixes the order in which
    // WorkspaceButtons yields these bars.
    EXPECT_EQ(barsWithEscape, QStringList({u"ProjectPanel"_s, u"StandardButtonBar"_s,
                                           u"pnlAddSystemButtons"_s, u"pnlUpdateSystemButtons"_s}));
}

} // namespace
