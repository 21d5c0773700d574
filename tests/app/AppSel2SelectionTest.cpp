#include "app/AppSel2Selection.h"

#include "common/TestEnvironment.h"
#include "project/Project.h"
#include "workspace/window/AppSel2.h"
#include "workspace/window/NewProjectRequest.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class AppSel2SelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ActiveProject() = TProject{};
        NewProjectRequest() = TNewProjectRequest{};
    }
    void TearDown() override
    {
        ActiveProject() = TProject{};
        NewProjectRequest() = TNewProjectRequest{};
    }

    // Clicks `button` once the window is shown modally.
    void ClickWhenShown(const QString &button)
    {
        QTimer::singleShot(0, &window,
                           [this, button] { window.findChild<QPushButton *>(button)->click(); });
    }

    TAppSel2 window;
    TAppSel2Selection selection{window};
};

TEST_F(AppSel2SelectionTest, StartingAMultiSystemProjectConfirmsTheSelection)
{
    ClickWhenShown(QStringLiteral("BitBtn2"));
    EXPECT_TRUE(selection.Execute());
    EXPECT_EQ(ActiveProject().ProjectType, MultiSystemProject);
}

TEST_F(AppSel2SelectionTest, CancelAfterAnEarlierStartDoesNotConfirm)
{
    // A start the workspace never took over.
    NewProjectRequest().NewProjectPending = true;
    ClickWhenShown(QStringLiteral("ESCCANCEL"));
    EXPECT_FALSE(selection.Execute());
}

TEST_F(AppSel2SelectionTest, SingleSystemStartWithoutTheWindow)
{
    ActiveProject().ProjectType = MultiSystemProject;
    EXPECT_TRUE(selection.SetUpSingleSystemProject());
    EXPECT_EQ(ActiveProject().ProjectType, SingleSystemProject);
    EXPECT_TRUE(NewProjectRequest().NewProjectPending);
}

} // namespace
