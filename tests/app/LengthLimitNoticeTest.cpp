// A text field keeps its limit (the file format's), but says so when the limit cuts what
// was typed or pasted, instead of dropping the end without a word.
#include "widgets/LengthLimitNotice.h"

#include "WindowControls.h"
#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "common/ScriptedUserMessages.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/Project.h"
#include "project/UserMessages.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace WindowControls;
using namespace Qt::StringLiterals;

// This text is 47 characters long, two more than the company field's limit of 45. Typing it in
// full therefore drops exactly two keys.
const QString Company = u"Kestrand Pumpen- und Anlagenbau GmbH, Stuttgart"_s;

class LengthLimitNoticeTest : public ::testing::Test
{
protected:
    // Every test needs the one TLengthLimitNotice under the main window, so a missing one fails
    // SetUp before any test body runs.
    void SetUp() override
    {
        savedSwitches_ = FeatureSwitches();
        FeatureSwitches() = TFeatureSwitches::RunTime();
        // New Project goes straight to a single-system project.
        FeatureSwitches().Disable(TFeature::MultiSystemProjects);
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        messagesScope_ = std::make_unique<TUserMessagesScope>(messages_);
        splash_ = std::make_unique<TLoading>(QStringList{u"wattmere"_s});
        shell_ = std::make_unique<TApplicationShell>(*splash_);
        ASSERT_TRUE(shell_->CreateWindows());
        shell_->MainWindow().OnAskAutomaticUpdates = [] { return false; };
        notice_ = shell_->MainWindow().findChild<TLengthLimitNotice *>();
        ASSERT_NE(notice_, nullptr);
    }

    // The tool tip is application-wide and the next test reads its text, so it is hidden first.
    // The shell is destroyed before the splash it was built from.
    void TearDown() override
    {
        QToolTip::hideText();
        shell_.reset();
        splash_.reset();
        messagesScope_.reset();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        FeatureSwitches() = savedSwitches_;
    }

    // Runs `steps` on step 1 of a new project's workspace.
    void OnStep1(const std::function<void(QWidget &)> &steps)
    {
        WhileWorkspaceShown([this] { shell_->MainWindow().NewProjectClick(); }, steps);
    }

    TLengthLimitNotice *notice_ = nullptr;

private:
    TScriptedUserMessages messages_;
    std::unique_ptr<TUserMessagesScope> messagesScope_;
    std::unique_ptr<TLoading> splash_;
    std::unique_ptr<TApplicationShell> shell_;
    TFeatureSwitches savedSwitches_;
};

TEST_F(LengthLimitNoticeTest, TypingPastTheLimitSaysSoAtTheField)
{
    OnStep1([&](QWidget &workspace) {
        QList<QLineEdit *> cuts;
        // Records the field that reported each cut; the int argument is ignored.
        QObject::connect(notice_, &TLengthLimitNotice::Cut,
                         [&cuts](QLineEdit *edit, int) { cuts << edit; });
        auto *company = Control<QLineEdit>(workspace, u"CompanyFor"_s);
        auto *areaCode = Control<QLineEdit>(workspace, u"AreaCodeFor"_s);
        ASSERT_NE(company, nullptr);
        ASSERT_NE(areaCode, nullptr);

        // What fits is taken without a word.
        Type(workspace, u"CompanyFor"_s, Company.left(45));
        Type(workspace, u"AreaCodeFor"_s, u"071"_s);
        EXPECT_EQ(cuts.count(), 0);
        // Processing events lets a pending tool tip show before its text is read; an empty text
        // means none was shown.
        QApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), QString());

        // 47 characters against a limit of 45: the field keeps the first 45, and the cut count
        // goes from 0 to 2.
        Type(workspace, u"CompanyFor"_s, Company);
        EXPECT_EQ(company->text(), Company.left(45));
        // Once for each key that did not go in.
        ASSERT_EQ(cuts.count(), 2);
        EXPECT_EQ(cuts.last(), company);
        // At the field: its tool tip.
        QApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), u"Cut to 45 characters"_s);

        // "0711" is one key past the limit of 3, so the count goes from 2 to 3. The project's
        // TelArea shows that the cut text is also what reaches the project.
        Type(workspace, u"AreaCodeFor"_s, u"0711"_s);
        EXPECT_EQ(areaCode->text(), u"071"_s);
        ASSERT_EQ(cuts.count(), 3);
        EXPECT_EQ(cuts.last(), areaCode);
        QApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), u"Cut to 3 characters"_s);
        EXPECT_EQ(ActiveProject().Customer.TelArea, u"071"_s);
    });
}

TEST_F(LengthLimitNoticeTest, PastingPastTheLimitSaysSoAtTheField)
{
    OnStep1([&](QWidget &workspace) {
        // A paste is one edit, so it counts as one cut however many characters it loses.
        QSignalSpy cuts(notice_, &TLengthLimitNotice::Cut);
        auto *company = Control<QLineEdit>(workspace, u"CompanyFor"_s);
        ASSERT_NE(company, nullptr);
        QGuiApplication::clipboard()->setText(Company);

        // Ctrl+V over a selection that the paste replaces.
        Type(workspace, u"CompanyFor"_s, u"Kestrand"_s);
        // Selecting all makes the paste replace "Kestrand", so the result is the clipboard text
        // cut to 45 characters.
        company->selectAll();
        QTest::keyClick(company, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(company->text(), Company.left(45));
        ASSERT_EQ(cuts.count(), 1);
        QApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), u"Cut to 45 characters"_s);

        // "Paste" of the field's own pop-up menu.
        QToolTip::hideText();
        // Starting from an empty field with no tool tip, the menu paste must produce both the cut
        // and the tool tip afresh.
        company->clear();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    company->mapToGlobal(QPoint(2, 2)));
        // The context-menu event makes the line edit show its standard menu as a child; the
        // visible one is taken from its menu children.
        QApplication::sendEvent(company, &menuEvent);
        QMenu *menu = nullptr;
        for (QMenu *candidate : company->findChildren<QMenu *>()) {
            if (candidate->isVisible())
                menu = candidate;
        }
        ASSERT_NE(menu, nullptr);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            // The match is by prefix because the standard action text can carry a shortcut after
            // the caption.
            if (action->text().startsWith(u"&Paste"_s))
                paste = action;
        }
        ASSERT_NE(paste, nullptr);
        menu->setActiveAction(paste);
        // Return triggers the active action; the events processed next let the paste complete
        // before the text is checked.
        QTest::keyClick(menu, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(company->text(), Company.left(45));
        ASSERT_EQ(cuts.count(), 2);
        QApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), u"Cut to 45 characters"_s);

        // A paste that fits says nothing.
        QGuiApplication::clipboard()->setText(Company.left(20));
        company->selectAll();
        QTest::keyClick(company, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(cuts.count(), 2);
    });
}

} // namespace
