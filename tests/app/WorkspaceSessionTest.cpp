// The real workspace over a session of several projects, as a user meets it: what step 1
// shows against what is saved, the systems of an import, the step-4 list and the check
// that guards a step tab.
#include "WindowControls.h"
#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "common/ScriptedFileDialog.h"
#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/Project.h"
#include "project/UserMessages.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/window/FanForm.h"
#include "workspace/window/WorkspaceWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace WindowControls;

using namespace Qt::StringLiterals;

class WorkspaceSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSwitches_ = FeatureSwitches();
        FeatureSwitches() = TFeatureSwitches::RunTime();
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
        messages.OnShown = nullptr;
        shell.reset();
        splash_.reset();
        messagesScope_.reset();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        FeatureSwitches() = savedSwitches_;
    }

    // New Project starts a single-system project without the selection window.
    static void SingleSystemProjectsOnly()
    {
        FeatureSwitches().Disable(TFeature::MultiSystemProjects);
    }

    static QString Text(QWidget &window, const QString &name)
    {
        if (auto *edit = window.findChild<QLineEdit *>(name))
            return edit->text();
        auto *label = Control<QLabel>(window, name);
        return label != nullptr ? label->text() : QString();
    }

    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A multi-system project with the overview on step 3, as after New Project.
    TWorkspaceWindow &MultiSystemWorkspace()
    {
        TProject &project = ActiveProject();
        project.ProjectType = MultiSystemProject;
        project.ProjectActive = true;
        TWorkspaceWindow &workspace = shell->Workspace();
        workspace.Systems().BuildSystemsTree();
        workspace.Flow().Views().SetStep3View(TStep3View::Overview);
        return workspace;
    }

    QTemporaryDir folder;
    TScriptedUserMessages messages;
    TScriptedFileDialog fileDialog;
    std::unique_ptr<TApplicationShell> shell;

private:
    std::unique_ptr<TUserMessagesScope> messagesScope_;
    std::unique_ptr<TLoading> splash_;
    TFeatureSwitches savedSwitches_;
};

// The second project since the start shows empty customer fields, and what step 1 shows
// is what the project holds; "Clear" empties what is shown.
TEST_F(WorkspaceSessionTest, Step1ShowsWhatTheProjectHolds)
{
    SingleSystemProjectsOnly();
    TForm1 &main = shell->MainWindow();
    WhileWorkspaceShown([&] { main.NewProjectClick(); },
                        [&](QWidget &workspace) {
                            Type(workspace, u"ProjectName"_s, u"Plant One"_s);
                            Type(workspace, u"ContactFor"_s, u"Jane Roe"_s);
                        });
    ASSERT_EQ(ActiveProject().Customer.ProjectName, u"Plant One"_s);

    // Ctrl+N, "No" to saving the first project.
    messages.QueueAnswer(TMessageAnswer::No);
    WhileWorkspaceShown(
        [&] { main.NewProjectClick(); },
        [&](QWidget &workspace) {
            EXPECT_EQ(Text(workspace, u"ProjectName"_s), QString());
            EXPECT_EQ(Text(workspace, u"ContactFor"_s), QString());
            Type(workspace, u"CompanyFor"_s, u"Acme Pumps"_s);
            Click(workspace, u"ClearInfo"_s);
            for (QLineEdit *edit :
                 Control<QWidget>(workspace, u"pnlStp1"_s)->findChildren<QLineEdit *>())
                EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
        });
    EXPECT_EQ(ActiveProject().Customer, TCustomerInfo{});
}

// Systems of a survey file have their calculation parameters before any result is read:
// the project totals shown at once are those of a reopened project.
TEST_F(WorkspaceSessionTest, ProjectTotalsAfterAnImportCountEverySystem)
{
    TWorkspaceWindow &workspace = MultiSystemWorkspace();
    // The inlet-vane curve changes while the project has no systems, as when the program
    // setup is loaded at start: it reaches no slot then.
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    constexpr int Fan = 1;
    constexpr int InletVane = 3;
    std::vector<double> curve;
    for (int point = 1; point <= TNrxEnergyProjectAnalysis::PointCount; ++point) {
        curve.push_back(analysis.CurveValue(Fan, InletVane, point));
        analysis.SetCurveValue(Fan, InletVane, curve.back() * 0.9 + 0.05, point);
    }
    ASSERT_TRUE(workspace.ImportSystems(
        WriteFile(u"first.csv"_s, "APP,ATP,FLW,MHP\r\nBoiler Pump,1,0,30\r\n")));
    ASSERT_TRUE(workspace.ImportSystems(WriteFile(
        u"second.csv"_s, "APP,ATP,FLW,MHP\r\nSupply Fan,0,0,40\r\nReturn Fan,0,1,25\r\n")));
    ASSERT_EQ(ProjectAnalysis().SystemCount(), 3);
    const QString shown = workspace.Results().Texts().Text(u"Tot_Present_Kw3"_s);

    // What a save and reopen would show: every system with its parameters.
    ASSERT_TRUE(analysis.ApplyAllParameters());
    workspace.Results().ShowResults(3);
    EXPECT_EQ(shown, workspace.Results().Texts().Text(u"Tot_Present_Kw3"_s));
    for (int point = 1; point <= TNrxEnergyProjectAnalysis::PointCount; ++point)
        analysis.SetCurveValue(Fan, InletVane, curve[static_cast<std::size_t>(point - 1)], point);
}

// An import into an empty project builds the tree as "&Add System" does; after an import
// into a project with systems the tree's selection is the system whose data is shown.
TEST_F(WorkspaceSessionTest, ImportedSystemsAreReachableAndTheSelectionIsShown)
{
    TWorkspaceWindow &workspace = MultiSystemWorkspace();
    TSystemsTree &systems = workspace.Systems();
    ASSERT_TRUE(workspace.ImportSystems(
        WriteFile(u"first.csv"_s, "APP,ATP,MHP\r\nSupply Fan,0,40\r\nChiller Pump,1,25\r\n")));
    EXPECT_EQ(systems.Tree().SystemNodes().size(), 2u);
    EXPECT_EQ(systems.DefinedSystems().Entries.size(), 2u);
    EXPECT_EQ(workspace.Flow().CurrentSystem(), 2);

    // The user picks the first system, then imports one more.
    TNrxTreeNode node;
    ASSERT_TRUE(systems.Tree().FindByData(ProjectAnalysis().System(1), node));
    systems.tvwSystemsClick(systems.Tree().Cursor());
    ASSERT_TRUE(
        workspace.ImportSystems(WriteFile(u"second.csv"_s, "APP,ATP,MHP\r\nCooling Fan,0,15\r\n")));
    ASSERT_TRUE(systems.Tree().GetSelected(node));
    const int selected = systems.SystemIndexOf(node.Data);
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(workspace.Flow().CurrentSystem(), selected);
    EXPECT_EQ(workspace.Results().Texts().Text(u"lblStp3_ProjMgmt_SystIden_Valu"_s),
              u"Cooling Fan"_s);
    EXPECT_EQ(workspace.Results().Texts().Text(u"SystemIdLabel"_s), u"Cooling Fan"_s);
}

// A new single-system project lists its system on step 4 as a reopened one does, under
// the name it has now.
TEST_F(WorkspaceSessionTest, Step4ListsTheSystemOfANewSingleSystemProject)
{
    SingleSystemProjectsOnly();
    WhileWorkspaceShown([&] { shell->MainWindow().NewProjectClick(); },
                        [&](QWidget &workspace) {
                            Click(workspace, u"Continue"_s);
                            Click(workspace, u"Continue"_s);
                            Type(workspace, u"SystemIndentification"_s, u"Boiler Fan"_s);
                            Click(workspace, u"Continue"_s);
                            auto *list = Control<QComboBox>(workspace, u"cboDefinedSystems"_s);
                            ASSERT_NE(list, nullptr);
                            ASSERT_EQ(list->count(), 1);
                            EXPECT_EQ(list->itemText(0), u"Boiler Fan"_s);
                            EXPECT_EQ(list->currentIndex(), 0);
                        });
}

// A step tab clicked with a duty cycle that does not add up: the message comes while
// step 3 is still shown, and step 3 stays.
TEST_F(WorkspaceSessionTest, ATabClickIsCheckedBeforeThePageChanges)
{
    SingleSystemProjectsOnly();
    WhileWorkspaceShown([&] { shell->MainWindow().NewProjectClick(); },
                        [&](QWidget &workspace) {
                            auto *steps = Control<QTabWidget>(workspace, u"PageControl1"_s);
                            ASSERT_NE(steps, nullptr);
                            steps->tabBar()->setCurrentIndex(2);
                            ASSERT_EQ(steps->currentIndex(), 2);
                            Type(workspace, u"A116"_s, u"50"_s);

                            int shownStep = -1;
                            bool resultsShown = true;
                            messages.OnShown = [&](const TScriptedUserMessages::TShown &) {
                                shownStep = steps->currentIndex();
                                resultsShown = steps->widget(3)->isVisible();
                            };
                            const QRect tab = steps->tabBar()->tabRect(3);
                            QTest::mouseClick(steps->tabBar(), Qt::LeftButton, {}, tab.center());
                            messages.OnShown = nullptr;
                            EXPECT_EQ(shownStep, 2);
                            EXPECT_FALSE(resultsShown);
                            EXPECT_EQ(steps->currentIndex(), 2);
                            ASSERT_FALSE(messages.ShownTexts().isEmpty());
                            EXPECT_TRUE(messages.ShownTexts().constLast().startsWith(
                                u"Total Duty Cycle Percentages should equal 100%"_s));
                            // Corrected, the duty cycle lets the workspace close.
                            Click(workspace, u"RestoreButton"_s);
                        });
}

// Alt and a letter reaches one button: no two buttons shown together share their letter,
// on any step of either kind of project.
TEST_F(WorkspaceSessionTest, ButtonsShownTogetherHaveTheirOwnAltLetters)
{
    const auto clashes = [](QWidget &workspace) {
        QMap<QString, QStringList> byLetter;
        for (QAbstractButton *button : workspace.findChildren<QAbstractButton *>()) {
            const QKeySequence letter = QKeySequence::mnemonic(button->text());
            if (button->isVisibleTo(&workspace) && !letter.isEmpty())
                byLetter[letter.toString()] << button->objectName();
        }
        QStringList found;
        for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
            if (it.value().size() > 1)
                found << it.key() + u": "_s + it.value().join(u", "_s);
        }
        return found;
    };
    for (const int type : {SingleSystemProject, MultiSystemProject}) {
        ActiveProject().ProjectType = type;
        ActiveProject().ProjectActive = true;
        WhileWorkspaceShown(
            [&] { shell->Workspace().ShowWorkspace(true); },
            [&](QWidget &workspace) {
                for (int step = 1; step <= 5; ++step) {
                    Control<QTabWidget>(workspace, u"PageControl1"_s)->setCurrentIndex(step - 1);
                    EXPECT_EQ(clashes(workspace), QStringList())
                        << "project type " << type << ", step " << step;
                }
            });
    }
}

// A rate typed on step 2 reaches every system of the project as soon as the field is left,
// not only the system shown: step 4, the report and the saved file all compute with it.
TEST_F(WorkspaceSessionTest, AStepTwoRateReachesEverySystemWhenTheFieldIsLeft)
{
    TForm1 &main = shell->MainWindow();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    // Opening a project shows it in the workspace.
    WhileWorkspaceShown(
        [&] {
            main.OpenProjectFile(
                QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/sample-multi-system.KTRProj"), false);
        },
        [&](QWidget &workspace) {
            ASSERT_GT(analysis.SystemCount(), 1);
            Control<QTabWidget>(workspace, u"PageControl1"_s)->setCurrentIndex(1);
            Type(workspace, u"A104"_s, u"0.15"_s);
            // The user tabs on to the next field: the rate is committed.
            QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(Control<QLineEdit>(workspace, u"A104"_s), &leave);
            for (int slot = 1; slot <= analysis.SystemCount(); ++slot)
                EXPECT_FLOAT_EQ(analysis.System(slot)->UtilityRate(), 0.15f) << "system " << slot;
        });
    EXPECT_FLOAT_EQ(ActiveProject().Utility.UtilityRate, 0.15f);
    EXPECT_TRUE(ActiveProject().Modified);
}

// Import Systems opens where the last systems table was chosen, and so does Export
// Results, which writes one.
TEST_F(WorkspaceSessionTest, SystemsTableDialogsOpenWhereTheLastTableWasChosen)
{
    TWorkspaceWindow &workspace = MultiSystemWorkspace();
    fileDialog.QueueAnswer(WriteFile(u"survey.csv"_s, "APP,ATP,MHP\r\nSupply Fan,0,40\r\n"));
    emit workspace.ImportSystemsRequested();
    ASSERT_EQ(ProjectAnalysis().SystemCount(), 1);

    emit workspace.ExportResultsRequested();
    EXPECT_EQ(fileDialog.LastRequest().Title, u"Export Results"_s);
    EXPECT_EQ(fileDialog.LastRequest().Folder, folder.path());
    emit workspace.ImportSystemsRequested();
    EXPECT_EQ(fileDialog.LastRequest().Folder, folder.path());
    EXPECT_EQ(ProjectAnalysis().SystemCount(), 1);
}

} // namespace
