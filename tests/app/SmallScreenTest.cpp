// On a screen smaller than the windows' design (a laptop, or a desktop at a large scale;
// the test screen is 800 x 600) every window fits, and what leads from page to page stays
// in sight: the step tabs, the button bars and the help bar. Only a page's content scrolls.
#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "app/Multip.h"
#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/Project.h"
#include "project/UserMessages.h"
#include "workspace/editor/DutyLogWindow.h"
#include "workspace/window/FanForm.h"
#include "workspace/window/WorkspaceWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SmallScreenTest : public ::testing::Test
{
protected:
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

    // `name` is shown whole: inside its window and not cut by a scrolled page around it.
    static void ExpectInSight(QWidget &window, const char16_t *name)
    {
        const QString objectName = QString::fromUtf16(name);
        SCOPED_TRACE(objectName.toStdString());
        auto *control = window.findChild<QWidget *>(objectName);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect());
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(place));
    }

    static void ExpectTabsInSight(QWidget &window, const QTabWidget *pages)
    {
        const QTabBar *tabs = pages->tabBar();
        ASSERT_TRUE(tabs->isVisible());
        const QRect bar(tabs->mapTo(&window, QPoint(0, 0)), tabs->size());
        EXPECT_TRUE(window.rect().contains(bar));
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->isTabVisible(i)) {
                EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << "tab " << i;
            }
        }
    }

    static QRect Available(const QWidget &window) { return window.screen()->availableGeometry(); }

    static void CheckWorkspace(TFanForm &form)
    {
        const auto fits = [&form] {
            QApplication::processEvents();
            EXPECT_TRUE(Available(form).contains(form.frameGeometry()));
            // Room enough for 1400 x 1000 at twice the scale, less a title bar and a panel.
            EXPECT_LE(form.minimumSizeHint().width(), 680);
            EXPECT_LE(form.minimumSizeHint().height(), 440);
        };
        form.TopView()->setCurrentIndex(0);
        fits();
        for (const char16_t *name : {u"lblWelcome", u"BitBtn22", u"BitBtn4", u"BitBtn23"})
            ExpectInSight(form, name);

        form.TopView()->setCurrentIndex(1);
        form.WorkView()->setCurrentIndex(0);
        const struct
        {
            int step;
            int step3View;
            int step4View;
        } steps[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {4, 0, 0}, {4, 0, 1}, {5, 0, 0}};
        for (const auto &s : steps) {
            SCOPED_TRACE(testing::Message()
                         << "step " << s.step << " views " << s.step3View << ',' << s.step4View);
            form.Steps()->setCurrentIndex(s.step - 1);
            form.Step3View()->setCurrentIndex(s.step3View);
            form.Step4View()->setCurrentIndex(s.step4View);
            fits();
            ExpectTabsInSight(form, form.Steps());
            // The last step offers Close in place of Continue.
            for (const char16_t *name : {u"GoBack", s.step == 5 ? u"CloseButton" : u"Continue",
                                         u"HelpButton", u"CalculatorButton"})
                ExpectInSight(form, name);
        }

        form.WorkView()->setCurrentIndex(1);
        for (int sheet = 0; sheet < form.SystemCharts()->count(); ++sheet) {
            SCOPED_TRACE(testing::Message() << "system chart " << sheet);
            form.SystemCharts()->setCurrentIndex(sheet);
            fits();
            ExpectTabsInSight(form, form.SystemCharts());
            for (const char16_t *name : {u"BitBtn5", u"SpeedButton36"})
                ExpectInSight(form, name);
        }
        form.WorkView()->setCurrentIndex(2);
        fits();
        ExpectTabsInSight(form, form.ProjectCharts());
        for (const char16_t *name : {u"BitBtn1", u"BitBtn7"})
            ExpectInSight(form, name);
        form.WorkView()->setCurrentIndex(0);
    }

    TScriptedUserMessages messages_;
    std::unique_ptr<TUserMessagesScope> messagesScope_;
    std::unique_ptr<TLoading> splash_;
    std::unique_ptr<TApplicationShell> shell_;
    TFeatureSwitches savedSwitches_;
};

// With a project open, so that every panel and chart shows its texts.
TEST_F(SmallScreenTest, WorkspaceKeepsItsTabsAndButtonsInSight)
{
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TFanForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        checked = true;
        CheckWorkspace(*form);
        form->close();
    });
    shell_->MainWindow().OnAskAutomaticUpdates = [] { return false; };
    ASSERT_TRUE(shell_->MainWindow().OpenProjectFile(
        QStringLiteral(QT_TESTCASE_SOURCEDIR "/../project/data/sample-multi-system.KTRProj"),
        false));
    EXPECT_TRUE(checked);
}

TEST_F(SmallScreenTest, ProgramSetupFitsOnEveryPage)
{
    TMultip *setup = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<TMultip *>(window))
            setup = found;
    }
    ASSERT_NE(setup, nullptr);
    const TMultipPage pages[] = {TMultipPage::Preferences,      TMultipPage::EfficiencySetup,
                                 TMultipPage::CustomEfficiency, TMultipPage::CarbonFootprint,
                                 TMultipPage::ReportLayout,     TMultipPage::Economics};
    for (const TMultipPage page : pages) {
        SCOPED_TRACE(static_cast<int>(page));
        if (!setup->IsPageVisible(page))
            continue;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(Available(*setup).contains(setup->frameGeometry()));
            for (const char16_t *name : {u"SelectBtn", u"bibGoBack", u"bibNextPage", u"bibCancel"})
                ExpectInSight(*setup, name);
            setup->reject();
        });
        setup->ExecutePage(page);
    }
}

// Step captions shortened to fit the screen keep their numbers ("Step 3.…"), and a page
// shown anew starts at its top, wherever it was scrolled to before.
TEST_F(SmallScreenTest, StepsKeepTheirNumbersAndPagesStartAtTheirTop)
{
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TFanForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        checked = true;
        form->TopView()->setCurrentIndex(1);
        // As narrow as 1400 x 1000 at twice the scale leaves it.
        const QSize wasSize = form->size();
        form->resize(form->minimumSizeHint().width(), form->height());
        QApplication::processEvents();
        const QTabBar *tabs = form->Steps()->tabBar();
        bool shortened = false;
        for (int i = 0; i < tabs->count(); ++i) {
            const QString caption = tabs->tabText(i);
            const QFontMetrics metrics = tabs->fontMetrics();
            // The room the caption has: the tab less what the style puts beside its text.
            const int room = tabs->tabRect(i).width() -
                             tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            const QString shown = metrics.elidedText(caption, Qt::ElideRight, room);
            shortened = shortened || shown != caption;
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Step %1.").arg(i + 1)))
                << shown.toStdString();
        }
        EXPECT_TRUE(shortened);
        form->resize(wasSize);

        // The scroll bar that the page needs at this screen size.
        const auto bar = [form](int step) {
            auto *page = qobject_cast<QScrollArea *>(form->Steps()->widget(step - 1));
            QApplication::processEvents();
            return page->verticalScrollBar()->maximum() > 0 ? page->verticalScrollBar()
                                                            : page->horizontalScrollBar();
        };
        form->Steps()->setCurrentIndex(3);
        EXPECT_GT(bar(4)->maximum(), 0);
        bar(4)->setValue(bar(4)->maximum());
        form->Steps()->setCurrentIndex(0);
        form->Steps()->setCurrentIndex(3);
        EXPECT_EQ(bar(4)->value(), 0);
        // The editor and the overview take turns on step 3's page: the overview does not
        // open where the editor was scrolled to.
        form->Steps()->setCurrentIndex(2);
        form->Step3View()->setCurrentIndex(0);
        QScrollBar *editorBar = bar(3);
        EXPECT_GT(editorBar->maximum(), 0);
        editorBar->setValue(editorBar->maximum());
        form->Step3View()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(editorBar->value(), 0);
        form->close();
    });
    shell_->MainWindow().OnAskAutomaticUpdates = [] { return false; };
    ASSERT_TRUE(shell_->MainWindow().OpenProjectFile(
        QStringLiteral(QT_TESTCASE_SOURCEDIR "/../project/data/sample-multi-system.KTRProj"),
        false));
    EXPECT_TRUE(checked);
}

// "Duty Cycle from Log" is taller than a small screen: it fits the screen, its body
// scrolls, and its buttons stay in sight.
TEST_F(SmallScreenTest, DutyLogWindowFitsWithItsButtonsInSight)
{
    QWidget parent;
    TDutyLogWindow window([](QWidget *) { return QString(); }, &parent);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(Available(window).contains(window.frameGeometry()));
    // Room enough for 1400 x 1000 at twice the scale, less a title bar and a panel.
    EXPECT_LE(window.minimumSizeHint().height(), 440);
    for (const char16_t *name : {u"btnDutyLog_Apply", u"btnDutyLog_Cancel", u"btnDutyLog_Choose"})
        ExpectInSight(window, name);
    window.reject();
}

} // namespace
