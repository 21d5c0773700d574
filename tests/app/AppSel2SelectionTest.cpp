/*
 * Tests drive the application selection window through TAppSel2Selection, pressing its buttons
 * from a zero-delay timer so that the modal run started by Execute has something to end it. Each
 * test starts and ends with an empty active project, because the selection writes the chosen type
 * into it.
 */
#include "app/AppSel2Selection.h"

#include "common/TestEnvironment.h"
#include "project/Project.h"
#include "workspace/window/AppSel2.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AppSel2SelectionTest : public ::testing::Test
{
protected:
    void SetUp() override { ActiveProject() = TProject{}; }
    void TearDown() override { ActiveProject() = TProject{}; }

    // Clicks `button` once the window is shown modally.
    void ClickWhenShown(const QString &button)
    {
        // A zero-delay single shot fires only once an event loop turns, so the click lands inside
        // the modal run that Execute starts, not before it.
        QTimer::singleShot(0, &window,
                           [this, button] { window.findChild<QPushButton *>(button)->click(); });
    }

    TAppSel2 window;
    TAppSel2Selection selection{window};
};

TEST_F(AppSel2SelectionTest, StartingAMultiSystemProjectConfirmsTheSelection)
{
    ClickWhenShown(QStringLiteral("BitBtn2"));
    EXPECT_EQ(selection.Execute(), (TNewProjectChoice{MultiSystemProject, -1}));
    EXPECT_EQ(ActiveProject().ProjectType, MultiSystemProject);
}

TEST_F(AppSel2SelectionTest, CancelAfterAnEarlierStartDoesNotConfirm)
{
    // A start the workspace never took over.
    ClickWhenShown(QStringLiteral("BitBtn2"));
    // Execute is run twice on one selection object, so the second answer must come from the second
    // run alone and not from the start left over by the first.
    ASSERT_TRUE(selection.Execute());
    ClickWhenShown(QStringLiteral("ESCCANCEL"));
    EXPECT_FALSE(selection.Execute());
}

TEST_F(AppSel2SelectionTest, SingleSystemStartWithoutTheWindow)
{
    ActiveProject().ProjectType = MultiSystemProject;
    const std::optional<TNewProjectChoice> choice = selection.SetUpSingleSystemProject();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->ProjectType, SingleSystemProject);
    EXPECT_EQ(choice->Application, 0);
    EXPECT_EQ(ActiveProject().ProjectType, SingleSystemProject);
}

} // namespace
