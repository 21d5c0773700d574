/*
 * Tests the main window's project lifecycle on Form1Fixture: starting a new project through the
 * application selection, saving and saving as with their checks and questions, closing with the
 * save question, and opening files with their errors. Message boxes and file dialogs are answered
 * from queues filled before each command, and a test queues one answer for each question it
 * expects. The workspace and the selection record what reaches them: shows, new-project choices,
 * executions and direct set-ups. After each command, the tests check the active project's flags,
 * the files written, the recent list, the stored settings, the caption and the status bar panels.
 */
#include "Form1TestSupport.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {

const QString SaveQuestion = QStringLiteral("Save active project?");

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray Content(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

using Form1LifecycleTest = Form1Fixture;

TEST_F(Form1LifecycleTest, NewProjectStartsUnmodifiedAndShowsTheWorkspace)
{
    StartNewProject(MultiSystemProject);

    const TProject &project = ActiveProject();
    EXPECT_TRUE(project.ProjectActive);
    EXPECT_TRUE(project.ProjectSettingsActive);
    EXPECT_FALSE(project.Modified);
    EXPECT_TRUE(project.ProjectFileName.isEmpty());
    EXPECT_EQ(ProjectAnalysis().SystemCount(), 0);
    // A show with false is a show of a fresh project; opening a file shows with true, as
    // OpenShowsTheProjectAndAddsItToTheRecentList checks.
    EXPECT_EQ(workspace.Shows, std::vector<bool>{false});
    // The selection's answer reaches the workspace with the show, and only that show.
    EXPECT_EQ(workspace.NewProjects, (std::vector<TNewProjectChoice>{{MultiSystemProject, -1}}));
    // Panel 3 holds the active state, panel 2 the project type and panel 1 the name, which reads
    // <No Name> until one is entered.
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel3")), QStringLiteral("Active"));
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel2")),
              QStringLiteral("Project Type: Multi System Project"));
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel1")),
              QStringLiteral("Project Name: <No Name>"));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Form1LifecycleTest, CancelledApplicationSelectionStartsNothing)
{
    // With Start false the selection answers as if cancelled, so NewProjectClick must leave no
    // project and show no workspace.
    selection.Start = false;
    form->NewProjectClick();

    EXPECT_FALSE(ActiveProject().ProjectActive);
    EXPECT_TRUE(workspace.Shows.empty());
}

TEST_F(Form1LifecycleTest, WithoutTheSelectionSwitchASingleSystemProjectStartsDirectly)
{
    // The switches are global, so they are restored right after the start to keep the disabled
    // feature out of the assertions that follow and out of later tests.
    const TFeatureSwitches saved = FeatureSwitches();
    FeatureSwitches().Disable(TFeature::MultiSystemProjects);
    StartNewProject(MultiSystemProject);
    FeatureSwitches() = saved;

    // With MultiSystemProjects off, the selection window is skipped: the direct set-up runs once,
    // and the project is single-system even though a multi-system one was asked for.
    EXPECT_EQ(selection.Executions, 0);
    EXPECT_EQ(selection.DirectSetUps, 1);
    EXPECT_TRUE(ActiveProject().ProjectActive);
    EXPECT_EQ(ActiveProject().ProjectType, SingleSystemProject);
}

TEST_F(Form1LifecycleTest, SaveAsWritesTheFileAndMakesItTheProjectsFile)
{
    StartNewProject(SingleSystemProject);
    ActiveProject().Customer.ProjectName = QStringLiteral("North Plant");
    ActiveProject().MarkModified();

    // north has no extension, so .KTRProj is appended, and the path SaveAs returns is not the one
    // written.
    const QString file = SaveAs(QStringLiteral("north"));

    const QString written = Path(QStringLiteral("north.KTRProj"));
    EXPECT_TRUE(QFileInfo::exists(written));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(Content(written).contains("North Plant"));
    EXPECT_EQ(ActiveProject().ProjectFileName, written);
    EXPECT_FALSE(ActiveProject().Modified);
    EXPECT_EQ(messages.ShownTexts(), QStringList{QStringLiteral("Project Saved!")});
    EXPECT_EQ(form->RecentProjects().Entry(1), written);
    // The open and save folders both follow the folder the project was just saved to.
    EXPECT_EQ(form->OpenFolder(), folder.path());
    EXPECT_EQ(form->SaveFolder(), folder.path());
    // The caption names the file the project is kept in now.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Corvane Wattmere: north.KTRProj"));

    const TFileDialogRequest &request = fileDialog.LastRequest();
    EXPECT_EQ(request.Title, QStringLiteral("Save Wattmere File"));
    EXPECT_EQ(request.FileName, QStringLiteral("Energy Project"));
    // The dialog proposes Energy Project as the name and offers only the project extension.
    EXPECT_EQ(request.Filters, QStringList{QStringLiteral("Wattmere Files (*.KTRProj)")});
}

TEST_F(Form1LifecycleTest, SaveAsReplacesAnotherExtensionWithAWarning)
{
    StartNewProject(SingleSystemProject);
    // quote.txt is saved as quote.KTRProj after a warning, and nothing is written under .txt.
    SaveAs(QStringLiteral("quote.txt"));

    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("quote.KTRProj"))));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("quote.txt"))));
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].kind, TMessageKind::Warning);
    EXPECT_TRUE(messages.Shown()[0].text.startsWith(
        QStringLiteral("The Extension specified does not match")));
    EXPECT_EQ(messages.Shown()[1].text, QStringLiteral("Project Saved!"));
}

TEST_F(Form1LifecycleTest, SaveAsOverAnExistingFileAsksFirst)
{
    const QString existing = Path(QStringLiteral("old.KTRProj"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    StartNewProject(SingleSystemProject);

    messages.QueueAnswer(TMessageAnswer::No);
    // A lower-case project extension is accepted without the extension warning and written as
    // .KTRProj, so it lands on the existing file, and only the replace question is shown.
    SaveAs(QStringLiteral("old.ktrproj"));
    EXPECT_EQ(Content(existing), QByteArray("keep me"));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].kind, TMessageKind::Warning);
    EXPECT_EQ(messages.Shown()[0].buttons, TMessageButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].text,
              existing + QStringLiteral(" already exists!\nDo you want to replace it"));
    // No keeps the old content and leaves the project without a file.
    EXPECT_TRUE(ActiveProject().ProjectFileName.isEmpty());

    messages.Clear();
    messages.QueueAnswer(TMessageAnswer::Yes);
    SaveAs(QStringLiteral("old.KTRProj"));
    EXPECT_NE(Content(existing), QByteArray("keep me"));
    EXPECT_EQ(ActiveProject().ProjectFileName, existing);
}

TEST_F(Form1LifecycleTest, CancelledSaveDialogWritesNothing)
{
    StartNewProject(SingleSystemProject);
    ActiveProject().MarkModified();
    // An empty answer is a cancelled dialog: the project stays modified, no file name is set and
    // no message is shown.
    AnswerFileDialog(QString());
    form->SaveAsClick();

    EXPECT_TRUE(ActiveProject().Modified);
    EXPECT_TRUE(ActiveProject().ProjectFileName.isEmpty());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Form1LifecycleTest, SaveRefusals)
{
    // With no project, both commands refuse with an information message; with a project but no
    // systems, they refuse with a confirmation message. No file dialog opens in either case.
    form->btnSaveClick();
    form->SaveAsClick();
    const QString noProject = QStringLiteral("There is currently no project active. Start a new "
                                             "project by clicking on the \"New Project\" button.");
    EXPECT_EQ(messages.ShownTexts(), (QStringList{noProject, noProject}));
    EXPECT_EQ(messages.Shown()[0].kind, TMessageKind::Information);

    messages.Clear();
    StartNewProject(MultiSystemProject);
    form->btnSaveClick();
    form->SaveAsClick();
    const QString noSystems = QStringLiteral("This project does not contain any systems!");
    EXPECT_EQ(messages.ShownTexts(), (QStringList{noSystems, noSystems}));
    EXPECT_EQ(messages.Shown()[0].kind, TMessageKind::Confirmation);
    EXPECT_EQ(fileDialog.Asked(), 0);
}

TEST_F(Form1LifecycleTest, SaveWritesToTheProjectsFileWithoutADialog)
{
    StartNewProject(MultiSystemProject);
    AddSystems(2);
    const QString file = SaveAs(QStringLiteral("two.KTRProj"));
    ActiveProject().Customer.ProjectName = QStringLiteral("Renamed");
    ActiveProject().MarkModified();
    messages.Clear();
    // Counting dialogs before the save shows that Save asks for no name once the project has a
    // file.
    const int dialogs = fileDialog.Asked();

    form->btnSaveClick();

    EXPECT_EQ(fileDialog.Asked(), dialogs);
    EXPECT_TRUE(Content(file).contains("Renamed"));
    EXPECT_FALSE(ActiveProject().Modified);
    EXPECT_EQ(messages.ShownTexts(), QStringList{QStringLiteral("Project Saved!")});
}

TEST_F(Form1LifecycleTest, FailedWriteIsNotReportedAsSaved)
{
    StartNewProject(SingleSystemProject);
    ActiveProject().MarkModified();
    // The folder does not exist, so the write fails: the project stays modified, keeps no file
    // name and is not added to the recent list.
    AnswerFileDialog(Path(QStringLiteral("no/such/folder/quote")));
    form->SaveAsClick();

    // The file and the system's reason follow on a second line.
    ASSERT_EQ(messages.ShownTexts().size(), 1);
    const QStringList lines = messages.ShownTexts().constFirst().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("File Error."));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("quote")));
    EXPECT_TRUE(ActiveProject().Modified);
    EXPECT_TRUE(ActiveProject().ProjectFileName.isEmpty());
    EXPECT_TRUE(form->RecentProjects().Entry(1).isEmpty());
}

TEST_F(Form1LifecycleTest, CloseOfAModifiedProjectAsks)
{
    struct TCase
    {
        TMessageAnswer answer;
        bool closed;
    };
    // No discards the changes and closes; Cancel keeps the project open and modified. Yes is
    // covered by the save tests below.
    for (const TCase c : {TCase{TMessageAnswer::No, true}, TCase{TMessageAnswer::Cancel, false}}) {
        StartNewProject(SingleSystemProject);
        ActiveProject().MarkModified();
        messages.Clear();
        messages.QueueAnswer(c.answer);

        EXPECT_EQ(form->CloseActiveProject(), c.closed);

        EXPECT_EQ(messages.ShownTexts(), QStringList{SaveQuestion});
        EXPECT_EQ(messages.Shown()[0].buttons, TMessageButtons::YesNoCancel);
        EXPECT_EQ(ActiveProject().ProjectActive, !c.closed);
        EXPECT_EQ(ActiveProject().Modified, !c.closed);
        EXPECT_EQ(StatusText(QStringLiteral("StatusPanel3")),
                  c.closed ? QStringLiteral("Not Active") : QStringLiteral("Active"));
        // Clearing Modified lets this close go through without a question, so the next pass starts
        // with no project and its queued answer is not used up here.
        ActiveProject().Modified = false;
        form->CloseActiveProject();
    }
}

TEST_F(Form1LifecycleTest, UnmodifiedProjectClosesWithoutAsking)
{
    StartNewProject(SingleSystemProject);
    EXPECT_TRUE(form->CloseActiveProject());
    EXPECT_TRUE(messages.Shown().empty());
    // Closing also clears the project settings flag, and the type panel returns to <Not Defined>.
    EXPECT_FALSE(ActiveProject().ProjectSettingsActive);
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel2")),
              QStringLiteral("Project Type: <Not Defined>"));
}

TEST_F(Form1LifecycleTest, CancelAbandonsNewProject)
{
    StartNewProject(SingleSystemProject);
    ActiveProject().Customer.ProjectName = QStringLiteral("Unsaved");
    ActiveProject().MarkModified();
    messages.QueueAnswer(TMessageAnswer::Cancel);

    // Cancel on the save question abandons the new start: the selection ran once in all, and the
    // unsaved single-system project stays with its name.
    StartNewProject(MultiSystemProject);

    EXPECT_EQ(selection.Executions, 1);
    EXPECT_EQ(ActiveProject().ProjectType, SingleSystemProject);
    EXPECT_EQ(ActiveProject().Customer.ProjectName, QStringLiteral("Unsaved"));
    EXPECT_EQ(workspace.Shows.size(), 1u);
}

TEST_F(Form1LifecycleTest, YesForANeverSavedProjectRunsSaveAs)
{
    StartNewProject(SingleSystemProject);
    ActiveProject().MarkModified();
    messages.QueueAnswer(TMessageAnswer::Yes);
    // Yes on a project that has no file goes through Save As, so the file dialog must be answered
    // too; kept is written as kept.KTRProj.
    AnswerFileDialog(Path(QStringLiteral("kept")));

    EXPECT_TRUE(form->CloseActiveProject());

    EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("kept.KTRProj"))));
    EXPECT_EQ(messages.ShownTexts(), (QStringList{SaveQuestion, QStringLiteral("Project Saved!")}));
    EXPECT_FALSE(ActiveProject().ProjectActive);
}

TEST_F(Form1LifecycleTest, YesThenCancelledSaveDialogStillProceeds)
{
    StartNewProject(SingleSystemProject);
    ActiveProject().MarkModified();
    messages.QueueAnswer(TMessageAnswer::Yes);
    // Cancelling the save dialog after Yes still closes the project and drops the changes.
    AnswerFileDialog(QString());

    EXPECT_TRUE(form->CloseActiveProject());
    EXPECT_FALSE(ActiveProject().ProjectActive);
    EXPECT_FALSE(ActiveProject().Modified);
}

TEST_F(Form1LifecycleTest, OpenShowsTheProjectAndAddsItToTheRecentList)
{
    const QString file =
        WriteProjectFixture(QStringLiteral("mill.KTRProj"), QStringLiteral("Mill 4"));
    AnswerFileDialog(file);

    form->OpenfilebuttonClick();

    const TProject &project = ActiveProject();
    EXPECT_TRUE(project.ProjectActive);
    EXPECT_TRUE(project.ProjectSettingsActive);
    EXPECT_FALSE(project.Modified);
    EXPECT_EQ(project.ProjectFileName, file);
    EXPECT_EQ(ProjectAnalysis().SystemCount(), 1);
    // true marks a show of an opened project; the workspace gets the project's name, and system 1
    // is selected.
    EXPECT_EQ(workspace.Shows, std::vector<bool>{true});
    EXPECT_EQ(workspace.ShownProjectNames, std::vector<QString>{QStringLiteral("Mill 4")});
    EXPECT_EQ(workspace.SelectedSystem, 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Corvane Wattmere: mill.KTRProj"));
    EXPECT_EQ(form->RecentProjects().Entry(1), file);
    // The recent list is stored at once under FHIS, H1, not only when the program ends.
    EXPECT_EQ(StoredValue(QStringLiteral("FHIS"), QStringLiteral("H1")), file);
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel1")), QStringLiteral("Project Name: Mill 4"));
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel2")),
              QStringLiteral("Project Type: Single System Project"));
    EXPECT_TRUE(messages.Shown().empty())
        << messages.ShownTexts().join(QLatin1Char('|')).toStdString();

    const TFileDialogRequest &request = fileDialog.LastRequest();
    EXPECT_EQ(request.Title, QStringLiteral("Open Corvane Wattmere File"));
    EXPECT_EQ(request.Filters, QStringList{QStringLiteral("Energy Files (*.KTRProj *.KTR)")});
}

TEST_F(Form1LifecycleTest, MissingFileKeepsTheActiveProject)
{
    StartNewProject(SingleSystemProject);
    ActiveProject().MarkModified();

    // A missing file is refused before the close question, so the modified project stays without
    // any question being asked.
    EXPECT_FALSE(form->OpenProjectFile(Path(QStringLiteral("gone.KTRProj")), true));

    EXPECT_EQ(messages.ShownTexts(), QStringList{QStringLiteral("File does not exist.")});
    EXPECT_EQ(messages.Shown()[0].kind, TMessageKind::Error);
    EXPECT_TRUE(ActiveProject().ProjectActive);
    EXPECT_TRUE(ActiveProject().Modified);
}

TEST_F(Form1LifecycleTest, FailedOpenLeavesNoProjectAndTheProgramSettings)
{
    const QString file =
        WriteProjectFixture(QStringLiteral("euro.KTRProj"), QStringLiteral("Euro"));
    // Opening a file in currency mode 0 first moves the project away from mode 1, so a later
    // failed open can be seen to put mode 1 back.
    QByteArray content = Content(file);
    // A file in euros, then one that is broken.
    content.replace("[CURRENCY MODE]\r\n1", "[CURRENCY MODE]\r\n0");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    ASSERT_TRUE(form->OpenProjectFile(file, false));
    ASSERT_EQ(ActiveProject().Globals.CurrencyMode, 0);

    // Nine days a week is out of range.
    const QString broken = Path(QStringLiteral("broken.KTRProj"));
    QByteArray brokenContent =
        Content(WriteProjectFixture(QStringLiteral("broken.KTRProj"), QStringLiteral("B")));
    // Without DPW=5 in the fixture, the replace would change nothing and the file would open.
    ASSERT_TRUE(brokenContent.contains("DPW=5"));
    brokenContent.replace("DPW=5", "DPW=9");
    QFile bad(broken);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(brokenContent);
    bad.close();

    EXPECT_FALSE(form->OpenProjectFile(broken, true));

    ASSERT_EQ(messages.Shown().size(), 1u);
    // The reader's message names the line that failed, so only its start is compared.
    EXPECT_TRUE(messages.Shown()[0].text.startsWith(QStringLiteral("Days per Week Error: LINE ")));
    EXPECT_FALSE(ActiveProject().ProjectActive);
    EXPECT_FALSE(ActiveProject().ProjectSettingsActive);
    EXPECT_EQ(ActiveProject().Globals.CurrencyMode, 1);
    // The failed file is not added to the recent list, and the caption names no file.
    EXPECT_TRUE(form->RecentProjects().Entry(1).isEmpty());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Corvane Wattmere"));
}

TEST_F(Form1LifecycleTest, CancelAbandonsOpen)
{
    StartNewProject(SingleSystemProject);
    ActiveProject().MarkModified();
    const QString file =
        WriteProjectFixture(QStringLiteral("other.KTRProj"), QStringLiteral("Other"));
    messages.QueueAnswer(TMessageAnswer::Cancel);

    // Cancel on the save question stops the open before the file is taken: no file name, still
    // modified, nothing added to the recent list.
    EXPECT_FALSE(form->OpenProjectFile(file, true));
    EXPECT_TRUE(ActiveProject().ProjectFileName.isEmpty());
    EXPECT_TRUE(ActiveProject().Modified);
    EXPECT_TRUE(form->RecentProjects().Entry(1).isEmpty());
}

TEST_F(Form1LifecycleTest, ActiveProjectWithoutAProjectOffersANewOne)
{
    messages.QueueAnswer(TMessageAnswer::Cancel);
    form->ActiveProjectClick();
    EXPECT_FALSE(ActiveProject().ProjectActive);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              QStringLiteral(
                  "There is currently no project active. Would you like to start a new project?"));
    EXPECT_EQ(messages.Shown()[0].buttons, TMessageButtons::YesCancel);

    // Yes starts a new project, shown with false; a further click while a project is active shows
    // the workspace again, this time with true.
    messages.QueueAnswer(TMessageAnswer::Yes);
    form->ActiveProjectClick();
    EXPECT_TRUE(ActiveProject().ProjectActive);
    EXPECT_EQ(workspace.Shows, std::vector<bool>{false});

    form->ActiveProjectClick();
    EXPECT_EQ(workspace.Shows, (std::vector<bool>{false, true}));
}

TEST_F(Form1LifecycleTest, StatusBarFollowsTheProjectNameInTheWorkspace)
{
    StartNewProject(SingleSystemProject);
    // WhileShown runs while the workspace is up and renames the project, so the status bar must
    // pick up the new name after the show ends.
    workspace.WhileShown = [] {
        ActiveProject().Customer.ProjectName =
            QStringLiteral("Cooling Tower Retrofit, Building 7 East");
    };
    form->ActiveProjectClick();

    // The 39-character name is shortened to its first 32 characters followed by ..., and the
    // active panel is drawn in red.
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel1")),
              QStringLiteral("Project Name: Cooling Tower Retrofit, Building..."));
    const auto *active = form->findChild<QLabel *>(QStringLiteral("StatusPanel3"));
    EXPECT_EQ(active->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// Whatever the command that names, renames or ends the project, the caption and the
// status bar name the project that is open now, and nothing once it is closed.
TEST_F(Form1LifecycleTest, CaptionAndStatusBarFollowSaveAsAndClose)
{
    const QString file =
        WriteProjectFixture(QStringLiteral("mill.KTRProj"), QStringLiteral("Mill 4"));
    ASSERT_TRUE(form->OpenProjectFile(file, true));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Corvane Wattmere: mill.KTRProj"));

    // Save As to a new name moves the caption to the new file, while the project name stays Mill
    // 4.
    SaveAs(QStringLiteral("mill-2026"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Corvane Wattmere: mill-2026.KTRProj"));
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel1")), QStringLiteral("Project Name: Mill 4"));

    ASSERT_TRUE(form->CloseActiveProject());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Corvane Wattmere"));
    // The workspace still shows the closed project's name; the status bar does not.
    EXPECT_EQ(workspace.ProjectName(), QStringLiteral("Mill 4"));
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel1")),
              QStringLiteral("Project Name: <No Name>"));
    EXPECT_EQ(StatusText(QStringLiteral("StatusPanel2")),
              QStringLiteral("Project Type: <Not Defined>"));
}

// The folder of a project opened or saved is stored at once, not only when the program
// ends: the next run's dialogs open there even when this one never closes its window.
TEST_F(Form1LifecycleTest, TheProjectFolderIsStoredWhenAProjectIsOpened)
{
    const QString file =
        WriteProjectFixture(QStringLiteral("mill.KTRProj"), QStringLiteral("Mill 4"));
    ASSERT_TRUE(form->OpenProjectFile(file, false));
    // The folder is stored under PROGRAM, PROJECTPATH as soon as the file opens.
    EXPECT_EQ(StoredValue(QStringLiteral("PROGRAM"), QStringLiteral("PROJECTPATH")), folder.path());

    // A second window reads the stored folder in FormShow, as the next run would.
    TForm1 next;
    next.FormShow();
    EXPECT_EQ(next.OpenFolder(), folder.path());
    EXPECT_EQ(next.SaveFolder(), folder.path());
}

} // namespace
