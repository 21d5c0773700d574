// A new single-system project walked through the real workspace, from New Project to a
// saved file that reopens with every value in place, under an English and a German
// locale.
#include "RecordingDesktopShell.h"
#include "WindowControls.h"
#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "common/ScriptedFileDialog.h"
#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/LocaleSeparators.h"
#include "project/Project.h"
#include "project/UserMessages.h"
#include "reports/model/ReportActionRules.h"
#include "workspace/window/FanForm.h"
#include "workspace/window/WorkspaceWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace WindowControls;

// One locale the whole suite runs under: every test of WorkspaceWalkTest runs once per case given
// at the instantiation below.
struct TLocaleCase
{
    // Used both by PrintTo and by the instantiation's name generator, so it becomes the test-name
    // suffix ("English", "German") and has to stay a valid identifier.
    const char *name;
    // SetUp makes this both Qt's default locale and the program's separator locale before any
    // window exists.
    QLocale locale;
    // What the user types for 0.15 and 1234.5, and what the fields then show.
    QString rate;
    // Typed without a group separator, as a user would, e.g. "1234,5" under German.
    QString power;
    // The same number after the project is saved and reopened, now formatted with the locale's
    // group separator: German 1234,5 shows as "1.234,5".
    QString shownPower;
};

// gtest calls this to print the parameter in failure output, so a failing case shows its name
// instead of the struct's raw bytes.
void PrintTo(const TLocaleCase &c, std::ostream *os)
{
    *os << c.name;
}

class WorkspaceWalkTest : public ::testing::TestWithParam<TLocaleCase>
{
protected:
    // The order matters: switches and locale are set before the shell builds its windows, so those
    // windows start under this case's settings.
    void SetUp() override
    {
        // The switches are process-global; the copy lets TearDown hand the next test what it had
        // before.
        savedSwitches_ = FeatureSwitches();
        FeatureSwitches() = TFeatureSwitches::RunTime();
        // New Project then starts a single-system project without the selection window.
        FeatureSwitches().Disable(TFeature::MultiSystemProjects);
        // Both are needed: Qt's locale formats and parses in the line edits, and
        // InitLocaleSeparators sets the program's own separators, so "0,15" reads as 0.15 under
        // German.
        QLocale::setDefault(GetParam().locale);
        InitLocaleSeparators(GetParam().locale);
        // The active project and the analysis are globals; clearing them keeps a previous test's
        // systems from leaking into this one.
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        messagesScope_ = std::make_unique<TUserMessagesScope>(messages_);
        splash_ = std::make_unique<TLoading>(QStringList{QStringLiteral("wattmere")});
        // The shell keeps a reference to the splash, which is why TearDown destroys the shell
        // before the splash.
        shell_ = std::make_unique<TApplicationShell>(*splash_);
        ASSERT_TRUE(shell_->CreateWindows());
        // Answers the automatic-updates question with no, so no question window blocks the test.
        shell_->MainWindow().OnAskAutomaticUpdates = [] { return false; };
    }

    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the shell first, then the splash, then the
        // message scope, so nothing outlives what it uses.
        shell_.reset();
        splash_.reset();
        messagesScope_.reset();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        // Both locales go back to en_US, so a German case cannot leave its separators to the next
        // suite.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InitLocaleSeparators(QLocale(QLocale::English, QLocale::UnitedStates));
        FeatureSwitches() = savedSwitches_;
    }

    // Runs `steps` inside the workspace's modal show that `start` opens.
    void WhileWorkspaceShown(const std::function<void()> &start,
                             const std::function<void(QWidget &)> &steps)
    {
        bool ran = false;
        // start() blocks inside the workspace's modal event loop; this zero-delay timer only fires
        // once that loop runs, and so reaches the open workspace.
        QTimer::singleShot(0, [&] {
            QWidget *workspace = QApplication::activeModalWidget();
            // A failed ASSERT here returns only from the lambda; `ran` then stays false, and the
            // EXPECT_TRUE below reports that the steps never ran.
            ASSERT_NE(workspace, nullptr);
            ASSERT_EQ(workspace->objectName(), QStringLiteral("FanForm"));
            ran = true;
            steps(*workspace);
            // Whatever happened, the workspace goes away so that the test goes on.
            if (workspace->isVisible())
                workspace->close();
        });
        start();
        EXPECT_TRUE(ran);
    }

    // Tab index 0 is step 1, so the result matches the step numbers the tests use.
    static int ActiveStep(QWidget &window)
    {
        return Control<QTabWidget>(window, QStringLiteral("PageControl1"))->currentIndex() + 1;
    }

    // A new empty folder for each test; QTemporaryDir removes it with its files when the fixture
    // is destroyed.
    QTemporaryDir folder_;
    TScriptedUserMessages messages_;
    // Answers the next file dialog with the queued path; each test queues its answer before the
    // click or call that opens the dialog.
    TScriptedFileDialog fileDialog_;
    // Declared after messages_, so it is destroyed first and never outlives the messages it routes
    // to.
    std::unique_ptr<TUserMessagesScope> messagesScope_;
    std::unique_ptr<TLoading> splash_;
    std::unique_ptr<TApplicationShell> shell_;
    TFeatureSwitches savedSwitches_;
};

TEST_P(WorkspaceWalkTest, NewProjectIsFilledSavedAndReopened)
{
    const TLocaleCase &c = GetParam();
    const QString file = folder_.filePath(QStringLiteral("walk.KTRProj"));
    TForm1 &main = shell_->MainWindow();

    WhileWorkspaceShown(
        [&] { main.NewProjectClick(); },
        [&](QWidget &workspace) {
            // This start button is only clicked when it is shown, so the walk works whether or not
            // the workspace opens on it.
            if (auto *start = workspace.findChild<QAbstractButton *>(QStringLiteral("BitBtn22"));
                start != nullptr && start->isVisible())
                start->click();
            EXPECT_EQ(ActiveStep(workspace), 1);
            Type(workspace, QStringLiteral("ProjectName"), QStringLiteral("Plant Seven"));
            Type(workspace, QStringLiteral("CompanyFor"), QStringLiteral("Acme Pumps"));
            Click(workspace, QStringLiteral("Continue"));
            EXPECT_EQ(ActiveStep(workspace), 2);
            Type(workspace, QStringLiteral("UtilityName"), QStringLiteral("City Power"));
            // The rate goes in in the locale's own notation, so a German run checks that "0,15" is
            // parsed and stored as 0.15.
            Type(workspace, QStringLiteral("A104"), c.rate);
            Click(workspace, QStringLiteral("Continue"));
            EXPECT_EQ(ActiveStep(workspace), 3);
            Type(workspace, QStringLiteral("SystemIndentification"), QStringLiteral("Boiler Fan"));
            Type(workspace, QStringLiteral("A108"), c.power);
            Click(workspace, QStringLiteral("Continue"));
            EXPECT_EQ(ActiveStep(workspace), 4);
            Click(workspace, QStringLiteral("Continue"));
            EXPECT_EQ(ActiveStep(workspace), 5);
            // Queued before the click, because SaveButton asks for the file name and this answer
            // is taken at that moment.
            fileDialog_.QueueAnswer(file);
            Click(workspace, QStringLiteral("SaveButton"));
            // Closing the workspace ends its modal show, so WhileWorkspaceShown and then the test
            // carry on.
            Click(workspace, QStringLiteral("CloseButton"));
        });
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_FALSE(ActiveProject().Modified);

    // Reopened, every field shows what was typed, in the locale's number format.
    ASSERT_TRUE(main.CloseActiveProject());
    WhileWorkspaceShown([&] { ASSERT_TRUE(main.OpenProjectFile(file, false)); },
                        [&](QWidget &workspace) {
                            // A missing field yields an empty string, which fails the comparison
                            // instead of dereferencing null.
                            const auto text = [&](const char *name) {
                                auto *edit =
                                    Control<QLineEdit>(workspace, QString::fromLatin1(name));
                                return edit != nullptr ? edit->text() : QString();
                            };
                            EXPECT_EQ(text("ProjectName"), QStringLiteral("Plant Seven"));
                            EXPECT_EQ(text("CompanyFor"), QStringLiteral("Acme Pumps"));
                            EXPECT_EQ(text("UtilityName"), QStringLiteral("City Power"));
                            EXPECT_EQ(text("A104"), c.rate);
                            EXPECT_EQ(text("SystemIndentification"), QStringLiteral("Boiler Fan"));
                            // Checked against shownPower rather than power: the reloaded value
                            // comes back with group separators.
                            EXPECT_EQ(text("A108"), c.shownPower);
                            Click(workspace, QStringLiteral("CloseButton"));
                        });
    EXPECT_FALSE(ActiveProject().Modified);
    // Exactly one message over the whole walk, the save's confirmation; closing and reopening a
    // saved project show nothing.
    EXPECT_EQ(messages_.ShownTexts(), QStringList{QStringLiteral("Project Saved!")});
}

// The controls the workspace looks up by name at its creation are all there; without
// them the program would not start.
TEST_P(WorkspaceWalkTest, EveryControlOfTheArraysExists)
{
    EXPECT_EQ(shell_->Workspace().MissingControls(), QStringList());
}

// Systems of a survey file join a multi-system project after its own, through the
// systems tree; a file with a bad cell adds nothing and says where.
TEST_P(WorkspaceWalkTest, ImportedSystemsJoinTheProject)
{
    // Makes a multi-system project active directly, without walking the workspace, so the import
    // has a project to join.
    TProject &project = ActiveProject();
    project.ProjectType = MultiSystemProject;
    project.ProjectActive = true;
    // The QFile is closed when the lambda returns, so each file is complete on disk before it is
    // imported.
    const auto write = [this](const char *name, const QByteArray &bytes) {
        QFile file(folder_.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString good =
        write("survey.csv", "APP,ATP,MHP\r\nSupply Fan,0,40\r\nChiller Pump,1,25\r\n");
    // The header is row 1 and MHP is the second column, so the bad value 90000 sits at row 2,
    // column 2, as the message checked below has to say.
    const QString bad = write("bad.csv", "APP,MHP\r\nBig Fan,90000\r\n");

    TWorkspaceWindow &workspace = shell_->Workspace();
    workspace.Flow().Views().SetStep3View(TStep3View::Overview);
    ASSERT_TRUE(workspace.ImportSystems(good));
    ASSERT_EQ(ProjectAnalysis().SystemCount(), 2);
    // System slots count from 1: slot 2 holds the survey's second row.
    EXPECT_EQ(ProjectAnalysis().System(2)->SystemName(), "Chiller Pump");
    EXPECT_TRUE(project.Modified);
    project.BuildSystemOrder(ProjectAnalysis());
    // SystemOrder must hold slots 1 and 2 in some order; their sum, 3, checks that without fixing
    // the order.
    EXPECT_EQ(project.SystemOrder[0] + project.SystemOrder[1], 3);

    // Exported, the systems come back as rows under the keys import reads, then totals.
    const QString exported = folder_.filePath(QStringLiteral("results.csv"));
    ASSERT_TRUE(workspace.ExportResults(exported));
    QFile csv(exported);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // trimmed() drops the trailing line break, so the split gives no empty last line: a header,
    // two systems and a totals line make 4.
    const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("APP,"));
    EXPECT_TRUE(lines[1].startsWith("Supply Fan,") || lines[2].startsWith("Supply Fan,"));

    // A failing import adds no system, not even the rows before the bad cell, so the count stays
    // at 2.
    EXPECT_FALSE(workspace.ImportSystems(bad));
    EXPECT_EQ(ProjectAnalysis().SystemCount(), 2);
    // One message in all: the good import and the export above showed none.
    ASSERT_EQ(messages_.ShownTexts().size(), 1);
    EXPECT_TRUE(messages_.ShownTexts().constFirst().contains(QStringLiteral("ROW 2, COLUMN 2")))
        << messages_.ShownTexts().constFirst().toStdString();
}

// The import's file dialog offers workbooks: the workbook the export writes joins the
// project it came from with the same inputs, and without a word.
TEST_P(WorkspaceWalkTest, AnExportedWorkbookImportsThroughTheDialog)
{
    TProject &project = ActiveProject();
    project.ProjectType = MultiSystemProject;
    project.ProjectActive = true;
    QFile survey(folder_.filePath(QStringLiteral("survey.csv")));
    ASSERT_TRUE(survey.open(QIODevice::WriteOnly));
    survey.write("APP,ATP,MHP,MEF\r\nSupply Fan,0,40.5,93.2\r\nChiller Pump,1,25,91\r\n");
    survey.close();
    TWorkspaceWindow &workspace = shell_->Workspace();
    workspace.Flow().Views().SetStep3View(TStep3View::Overview);
    // The two imported systems are what the workbook export then writes.
    ASSERT_TRUE(workspace.ImportSystems(survey.fileName()));
    const QString workbook = folder_.filePath(QStringLiteral("systems.xlsx"));
    ASSERT_TRUE(workspace.ExportResults(workbook));

    fileDialog_.QueueAnswer(workbook);
    // The signal goes through the dialog, which returns the workbook queued above.
    Q_EMIT workspace.ImportSystemsRequested();
    EXPECT_TRUE(fileDialog_.LastRequest().Filters.first().contains(QStringLiteral("*.xlsx")));
    // 2 systems already there plus the 2 from the workbook; the imported ones take slots 3 and 4.
    ASSERT_EQ(ProjectAnalysis().SystemCount(), 4);
    EXPECT_EQ(ProjectAnalysis().System(3)->SystemName(), "Supply Fan");
    // 40.5 and 93.2 come back unchanged, so the motor power and efficiency survive the CSV to
    // workbook to project round trip.
    EXPECT_FLOAT_EQ(ProjectAnalysis().System(3)->MotorPowerHp(), 40.5f);
    EXPECT_FLOAT_EQ(ProjectAnalysis().System(3)->MotorEfficiency(), 93.2f);
    EXPECT_EQ(ProjectAnalysis().System(4)->ApplicationType(), 1);
    EXPECT_EQ(messages_.ShownTexts(), QStringList());
}

// The utility columns of a survey are the project's: step 2 shows them, the project takes
// them, and the user is told what they replaced.
TEST_P(WorkspaceWalkTest, ImportedUtilityBecomesTheProjects)
{
    TProject &project = ActiveProject();
    project.ProjectType = MultiSystemProject;
    project.ProjectActive = true;
    QFile survey(folder_.filePath(QStringLiteral("utility.csv")));
    ASSERT_TRUE(survey.open(QIODevice::WriteOnly));
    survey.write("APP,URT,UNM\r\nSupply Fan,0.17,Nordic Grid\r\nReturn Fan,0.17,Nordic Grid\r\n");
    survey.close();

    TWorkspaceWindow &workspace = shell_->Workspace();
    workspace.Flow().Views().SetStep3View(TStep3View::Overview);
    ASSERT_TRUE(workspace.ImportSystems(survey.fileName()));
    EXPECT_FLOAT_EQ(project.Utility.UtilityRate, 0.17f);
    EXPECT_EQ(project.Utility.UtilityName, QStringLiteral("Nordic Grid"));
    for (int slot = 1; slot <= 2; ++slot)
        EXPECT_FLOAT_EQ(ProjectAnalysis().System(slot)->UtilityRate(), 0.17f);
    auto *rate = Control<QLineEdit>(workspace.Form(), QStringLiteral("A104"));
    ASSERT_NE(rate, nullptr);
    // left(2) is "0." or "0," from this case's rate, so the field must show 0.17 in the locale's
    // notation: "0.17" or "0,17".
    EXPECT_EQ(rate->text(), GetParam().rate.left(2) + QStringLiteral("17"));
    ASSERT_EQ(messages_.ShownTexts().size(), 1);
    // Unlike the field, the message writes the rate with a point in both locales.
    EXPECT_TRUE(messages_.ShownTexts().constFirst().contains(QStringLiteral("0.17 replaces")))
        << messages_.ShownTexts().constFirst().toStdString();
}

// Step 5's export saves the report in the chosen format under the name the user chose,
// proposing the report base name; RTF is then opened with its program; a project without
// systems is refused, and no format chosen does nothing.
TEST_P(WorkspaceWalkTest, ReportIsExportedInTheChosenFormat)
{
    TProject &project = ActiveProject();
    project.ProjectType = MultiSystemProject;
    project.ProjectActive = true;
    TWorkspaceWindow &workspace = shell_->Workspace();
    // The project has no systems yet: the export is refused before any file dialog is opened, as
    // Asked() == 0 shows.
    workspace.ReportExportRequested(0);
    EXPECT_EQ(fileDialog_.Asked(), 0);

    QFile survey(folder_.filePath(QStringLiteral("survey.csv")));
    ASSERT_TRUE(survey.open(QIODevice::WriteOnly));
    survey.write("APP,ATP,MHP\r\nSupply Fan,0,40\r\nChiller Pump,1,25\r\n");
    survey.close();
    workspace.Flow().Views().SetStep3View(TStep3View::Overview);
    ASSERT_TRUE(workspace.ImportSystems(survey.fileName()));

    const QString pdf = folder_.filePath(QStringLiteral("Plant report.pdf"));
    fileDialog_.QueueAnswer(pdf);
    workspace.ReportExportRequested(0);
    // The proposed name is the report base name plus the format's extension, whatever path the
    // user then picks.
    EXPECT_EQ(fileDialog_.LastRequest().FileName, QStringLiteral("Energy Project.pdf"));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");

    // While this scope lives, opening a document with its program is recorded in shell.Opened
    // instead.
    auto desktop = std::make_unique<TRecordingDesktopScope>();
    const QString rtf = folder_.filePath(QStringLiteral("Plant report"));
    fileDialog_.QueueAnswer(rtf);
    workspace.ReportExportRequested(1);
    // Copied before the reset, since the scope and its record go away with it.
    const QStringList opened = desktop->shell.Opened;
    desktop.reset();
    EXPECT_EQ(fileDialog_.LastRequest().FileName, QStringLiteral("Energy Project.rtf"));
    EXPECT_EQ(fileDialog_.LastRequest().Filters,
              QStringList{QStringLiteral("RTF documents (*.rtf)")});
    // The answer had no extension; the export added ".rtf", and the file under that name is the
    // one opened.
    QFile rtfFile(rtf + QStringLiteral(".rtf"));
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtfFile.read(6) == "{\\rtf1");
    EXPECT_EQ(opened, QStringList{rtfFile.fileName()});

    workspace.ReportExportRequested(-1);
    // Still 2, from the PDF and RTF exports: with -1 no dialog was opened.
    EXPECT_EQ(fileDialog_.Asked(), 2);
    // The only message over the test is the refusal of the first export, made when the project had
    // no systems.
    EXPECT_EQ(messages_.ShownTexts(), QStringList{ReportActionText::NoSystems});
}

// Each case's name is the suffix of the test names, so a failure says which locale it came from.
INSTANTIATE_TEST_SUITE_P(
    Locales, WorkspaceWalkTest,
    ::testing::Values(TLocaleCase{"English", QLocale(QLocale::English, QLocale::UnitedStates),
                                  QStringLiteral("0.15"), QStringLiteral("1234.5"),
                                  QStringLiteral("1,234.5")},
                      TLocaleCase{"German", QLocale(QLocale::German, QLocale::Germany),
                                  QStringLiteral("0,15"), QStringLiteral("1234,5"),
                                  QStringLiteral("1.234,5")}),
    [](const ::testing::TestParamInfo<TLocaleCase> &info) { return std::string(info.param.name); });

} // namespace
