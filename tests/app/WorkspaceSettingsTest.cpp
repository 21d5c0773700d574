// The real workspace while the program setup changes the settings it shows: the
// currency, the power unit and the unit system reach every step at once, F5 opens the
// program setup from the workspace, and a change of units never changes a motor's size.
#include "WindowControls.h"
#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/Project.h"
#include "project/UserMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace WindowControls;
using namespace Qt::StringLiterals;

class WorkspaceSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSwitches_ = FeatureSwitches();
        FeatureSwitches() = TFeatureSwitches::RunTime();
        // New Project starts a single-system project without the selection window.
        FeatureSwitches().Disable(TFeature::MultiSystemProjects);
        ClearStore();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        messagesScope_ = std::make_unique<TUserMessagesScope>(messages);
        splash_ = std::make_unique<TLoading>(QStringList{u"wattmere"_s});
        shell = std::make_unique<TApplicationShell>(*splash_);
        ASSERT_TRUE(shell->CreateWindows());
        shell->MainWindow().OnAskAutomaticUpdates = [] { return false; };
    }

    void TearDown() override
    {
        shell.reset();
        splash_.reset();
        messagesScope_.reset();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        FeatureSwitches() = savedSwitches_;
        ClearStore();
    }

    static void ClearStore()
    {
        QSettings(QSettings::defaultFormat(), QSettings::UserScope, u"CORVANEK"_s, u"WMR"_s)
            .clear();
    }

    // Presses F5 in the workspace and runs `choose` in the program setup it opens; `check`
    // then runs while the program setup is still open, right after its "&Ok".
    static void ProgramSetupByF5(QWidget &workspace, const std::function<void(QWidget &)> &choose,
                                 const std::function<void()> &check)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget *setup = QApplication::activeModalWidget();
            ASSERT_NE(setup, nullptr);
            ASSERT_EQ(setup->objectName(), u"Multip"_s);
            opened = true;
            choose(*setup);
            Click(*setup, u"SelectBtn"_s);
            check();
            if (setup->isVisible())
                static_cast<QDialog *>(setup)->reject();
        });
        // The key of a window that has the focus, as on a desktop.
        QApplication::setActiveWindow(&workspace);
        QTest::keyClick(&workspace, Qt::Key_F5);
        EXPECT_TRUE(opened);
    }

    // Swiss settings: kW, Swiss francs, metric units.
    static void ChooseSwissSettings(QWidget &setup)
    {
        Control<QRadioButton>(setup, u"Kw"_s)->setChecked(true);
        Control<QRadioButton>(setup, u"Cur004"_s)->setChecked(true);
        Type(setup, u"CurrCustom"_s, u"CHF"_s);
        Control<QRadioButton>(setup, u"Metric"_s)->setChecked(true);
    }

    // The unit label beside the edit `field` of the system editor.
    static QString UnitBeside(QWidget &workspace, const QString &field)
    {
        auto *edit = Control<QLineEdit>(workspace, field);
        if (edit == nullptr)
            return {};
        const auto labels =
            edit->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        return labels.isEmpty() ? QString() : labels.back()->text();
    }

    static QString LabelText(QWidget &window, const QString &name)
    {
        auto *label = Control<QLabel>(window, name);
        return label != nullptr ? label->text() : QString();
    }

    TScriptedUserMessages messages;
    std::unique_ptr<TApplicationShell> shell;

private:
    std::unique_ptr<TUserMessagesScope> messagesScope_;
    std::unique_ptr<TLoading> splash_;
    TFeatureSwitches savedSwitches_;
};

TEST_F(WorkspaceSettingsTest, KwFrancsAndMetricReachEveryStepAtOnce)
{
    WhileWorkspaceShown(
        [&] { shell->MainWindow().NewProjectClick(); },
        [&](QWidget &workspace) {
            Click(workspace, u"Continue"_s);
            ASSERT_EQ(LabelText(workspace, u"Curr_01"_s), u"$"_s);
            ProgramSetupByF5(workspace, ChooseSwissSettings, [&] {
                for (const QString &label :
                     {u"Curr_01"_s, u"Curr_02"_s, u"Curr_03"_s, u"Curr_04"_s})
                    EXPECT_EQ(LabelText(workspace, label), u"CHF"_s) << label.toStdString();
                EXPECT_EQ(LabelText(workspace, u"Power_Label_01"_s), u"kW"_s);
                EXPECT_EQ(UnitBeside(workspace, u"A112"_s), u"CHF"_s);
                auto *incentive =
                    Control<QComboBox>(workspace, u"cboStp3_EditSyst_UtilMotrPowrRebt_Unit"_s);
                ASSERT_NE(incentive, nullptr);
                EXPECT_EQ(incentive->itemText(0), u"CHF/kW"_s);
                EXPECT_EQ(LabelText(workspace, u"MinHeadExt"_s), u"kPa"_s);
            });
            // Still on step 2: nothing waited for a step change.
            EXPECT_EQ(Control<QTabWidget>(workspace, u"PageControl1"_s)->currentIndex(), 1);
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown().front().text,
                      u"Convert the CO2 factors from lb to kg per kWh?"_s);
        });
    EXPECT_EQ(ActiveProject().CurrencySymbol(), u"CHF"_s);
    EXPECT_TRUE(ProjectAnalysis().PowerUnitKw());
    EXPECT_NEAR(ProjectAnalysis().Co2Factor(0), 0.3198, 1e-6);
}

// The step-4 figures are shown again with the new currency while step 4 stays shown.
TEST_F(WorkspaceSettingsTest, ResultsShownFollowTheCurrency)
{
    WhileWorkspaceShown(
        [&] { shell->MainWindow().NewProjectClick(); },
        [&](QWidget &workspace) {
            for (int step = 1; step < 4; ++step)
                Click(workspace, u"Continue"_s);
            ASSERT_TRUE(LabelText(workspace, u"Tot_Multi3"_s).startsWith(u'$'));
            ProgramSetupByF5(
                workspace,
                [](QWidget &setup) { Control<QRadioButton>(setup, u"Cur001"_s)->setChecked(true); },
                [&] {
                    EXPECT_TRUE(LabelText(workspace, u"Tot_Multi3"_s).startsWith(u"\u20AC"_s))
                        << LabelText(workspace, u"Tot_Multi3"_s).toStdString();
                });
        });
}

// The motor keeps its size when the power unit changes while it is in the editor: the
// field shows it in kW and the next step stores the same motor.
TEST_F(WorkspaceSettingsTest, APowerUnitChangeConvertsTheMotorPowerShown)
{
    WhileWorkspaceShown(
        [&] { shell->MainWindow().NewProjectClick(); },
        [&](QWidget &workspace) {
            Click(workspace, u"Continue"_s);
            Click(workspace, u"Continue"_s);
            Type(workspace, u"A108"_s, u"40"_s);
            Click(workspace, u"Continue"_s);
            ASSERT_NEAR(ProjectAnalysis().System(1)->MotorPowerHp(), 40, 1e-4);
            Click(workspace, u"GoBack"_s);
            ProgramSetupByF5(
                workspace,
                [](QWidget &setup) { Control<QRadioButton>(setup, u"Kw"_s)->setChecked(true); },
                [&] { EXPECT_EQ(Control<QLineEdit>(workspace, u"A108"_s)->text(), u"29.8"_s); });
            Click(workspace, u"Continue"_s);
        });
    EXPECT_NEAR(ProjectAnalysis().System(1)->MotorPowerHp(), 40, 0.1);
}

} // namespace
