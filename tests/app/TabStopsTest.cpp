// Tab goes from control to control: it never stops on a widget that shows no focus, such
// as a page's scroll area or a chart, where the user would lose track of it.
#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "common/ScriptedUserMessages.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/Project.h"
#include "project/UserMessages.h"
#include "workspace/window/ClickLabel.h"
#include "workspace/window/FanForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A control that shows that it has the focus.
bool IsControl(const QWidget *widget)
{
    // Each cast names a widget kind that draws its focus. TClickLabel counts as a control too.
    // Anything else that Tab reaches, such as a plain frame or scroll area, is reported as a stop
    // that is no control.
    return qobject_cast<const QLineEdit *>(widget) != nullptr ||
           qobject_cast<const QAbstractButton *>(widget) != nullptr ||
           qobject_cast<const QComboBox *>(widget) != nullptr ||
           qobject_cast<const QTabBar *>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView *>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox *>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit *>(widget) != nullptr ||
           qobject_cast<const TClickLabel *>(widget) != nullptr;
}

// Every widget Tab stops at, once round from the focus widget, that is no control.
QStringList StopsThatAreNoControls()
{
    // Pending events are handled first, so that page and view changes made just before the call
    // take effect before the walk starts.
    QApplication::processEvents();
    QStringList found;
    QSet<QWidget *> seen;
    // The walk ends when focus comes back to a widget already seen (one full round), when no
    // widget has focus, or after 300 presses. The cap ends the walk if the chain never closes.
    for (int i = 0; i < 300; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus == nullptr || seen.contains(focus))
            break;
        seen.insert(focus);
        // Each stop is recorded as class name and object name, so that a failing expectation says
        // which widget it was.
        if (!IsControl(focus))
            found << QString::fromLatin1(focus->metaObject()->className()) + u' ' +
                         focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return found;
}

class TabStopsTest : public ::testing::Test
{
protected:
    // SetUp saves the feature switches and runs with the run-time ones. It empties the active
    // project and the analysis, installs a TUserMessagesScope over messages_ and builds the
    // shell's windows. TearDown undoes these steps in reverse order.
    void SetUp() override
    {
        savedSwitches_ = FeatureSwitches();
        FeatureSwitches() = TFeatureSwitches::RunTime();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        messagesScope_ = std::make_unique<TUserMessagesScope>(messages_);
        splash_ = std::make_unique<TLoading>(QStringList{QStringLiteral("wattmere")});
        shell_ = std::make_unique<TApplicationShell>(*splash_);
        ASSERT_TRUE(shell_->CreateWindows());
        // The update question returns false, so that opening a project does not stop on it.
        shell_->MainWindow().OnAskAutomaticUpdates = [] { return false; };
    }

    void TearDown() override
    {
        shell_.reset();
        splash_.reset();
        messagesScope_.reset();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        FeatureSwitches() = savedSwitches_;
    }

    TScriptedUserMessages messages_;
    std::unique_ptr<TUserMessagesScope> messagesScope_;
    std::unique_ptr<TLoading> splash_;
    std::unique_ptr<TApplicationShell> shell_;
    TFeatureSwitches savedSwitches_;
};

TEST_F(TabStopsTest, EveryStopOfTheWorkspaceIsAControl)
{
    bool walked = false;
    // The walk runs from a zero-delay timer because OpenProjectFile shows the workspace modally
    // and returns only after it closes. The timer fires inside that modal loop, where the form is
    // the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TFanForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // Key clicks and focus changes only work as a user would see them once the form is the
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        walked = true;
        for (int step = 1; step <= 5; ++step) {
            form->Steps()->setCurrentIndex(step - 1);
            // Each round starts at the step tab bar, so it covers the tab bar and that step's
            // page.
            form->Steps()->tabBar()->setFocus();
            EXPECT_EQ(StopsThatAreNoControls(), QStringList()) << "step " << step;
            // The other view of steps 3 and 4: the editor, the system calculation.
            if (QStackedWidget *view = step == 3   ? form->Step3View()
                                       : step == 4 ? form->Step4View()
                                                   : nullptr) {
                // `1 - index` flips between views 0 and 1. The second flip below brings back the
                // view that was shown first.
                view->setCurrentIndex(1 - view->currentIndex());
                form->Steps()->tabBar()->setFocus();
                EXPECT_EQ(StopsThatAreNoControls(), QStringList()) << "step " << step;
                view->setCurrentIndex(1 - view->currentIndex());
            }
        }
        // The chart views that take the steps' place.
        for (const int chartView : {1, 2}) {
            form->WorkView()->setCurrentIndex(chartView);
            // The walk starts at the first widget after the view's page in the focus chain that
            // accepts Tab focus. The assert fails the test if the chain holds no such widget.
            QWidget *first = form->WorkView()->currentWidget()->nextInFocusChain();
            while (first != nullptr && !(first->focusPolicy() & Qt::TabFocus))
                first = first->nextInFocusChain();
            ASSERT_NE(first, nullptr);
            first->setFocus();
            EXPECT_EQ(StopsThatAreNoControls(), QStringList()) << "chart view " << chartView;
        }
        // Going back to view 0 and closing the form ends the modal loop, so that OpenProjectFile
        // returns.
        form->WorkView()->setCurrentIndex(0);
        form->close();
    });
    ASSERT_TRUE(shell_->MainWindow().OpenProjectFile(
        QStringLiteral(QT_TESTCASE_SOURCEDIR "/../project/data/sample-multi-system.KTRProj"),
        false));
    // `walked` stays false if the timer never found a modal TFanForm, for instance when opening
    // the project showed no workspace.
    EXPECT_TRUE(walked);
}

} // namespace
