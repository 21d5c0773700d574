/*
 * Checks the main window's shell: menu layout and shortcuts, start-up size, the recent-project
 * list, start-up with a command-line project and the first-run update question, the stored project
 * folder, closing with a save prompt, literature documents, help and the calculator. Each test
 * gets a fresh form from Form1Fixture, which is wired to a fake workspace and application
 * selection, scripted messages and file dialog, and a cleared settings store. Tests call the
 * form's click handlers or trigger its actions directly. They then check the fakes, the form's
 * widgets and the values left in the settings store.
 */
#include "Form1TestSupport.h"
#include "RecordingDesktopShell.h"
#include "app/DesktopShell.h"
#include "app/HelpWindow.h"
#include "app/Literature.h"
#include "app/ProgramFolders.h"
#include "common/TestEnvironment.h"
#include "project/Project.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "update/UpdateIndicator.h"
#include "update/UpdateSettings.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

using Form1ShellTest = Form1Fixture;

// The captions of a menu, "-" for a separator.
QStringList Captions(const QMenu *menu)
{
    // Separators have no text, so writing "-" for them makes each group break's position part of a
    // list comparison.
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// Matches the full caption including any ampersand mnemonic, so "&Tools" must be passed exactly as
// the form sets it; no match gives nullptr.
QMenu *Menu(const TForm1 &form, const QString &caption)
{
    for (QAction *action : form.menuBar()->actions()) {
        if (action->text() == caption)
            return action->menu();
    }
    return nullptr;
}

TEST_F(Form1ShellTest, MenusCaptionsSeparatorsAndShortCuts)
{
    QStringList bar;
    for (const QAction *action : form->menuBar()->actions())
        bar << action->text();
    // Mnemonics are part of the action text, so File and Literature carry none while Tools and
    // Help do.
    EXPECT_EQ(bar, (QStringList{QStringLiteral("File"), QStringLiteral("&Tools"),
                                QStringLiteral("Literature"), QStringLiteral("&Help")}));

    // Separators show as "-", so this also fixes where every group break in the File menu sits.
    EXPECT_EQ(
        Captions(Menu(*form, QStringLiteral("File"))),
        (QStringList{QStringLiteral("New Project"), QStringLiteral("Active Project"),
                     QStringLiteral("-"), QStringLiteral("&Open Project"), QStringLiteral("-"),
                     QStringLiteral("Save Project As..."), QStringLiteral("&Save Project"),
                     QStringLiteral("-"), QStringLiteral("Close Project"), QStringLiteral("-"),
                     QStringLiteral("Program Setup"), QStringLiteral("-"),
                     QStringLiteral("Report 1"), QStringLiteral("Report 2"),
                     QStringLiteral("Report 3"), QStringLiteral("Report 4"), QStringLiteral("-"),
                     QStringLiteral("Exit Program")}));
    EXPECT_EQ(Captions(Menu(*form, QStringLiteral("&Tools"))),
              (QStringList{QStringLiteral("Calculator"), QStringLiteral("Formulas (English Units)"),
                           QStringLiteral("Formulas (Metric Units)")}));
    EXPECT_EQ(
        Captions(Menu(*form, QStringLiteral("&Help"))),
        (QStringList{QStringLiteral("Contents and Index"), QStringLiteral("-"),
                     QStringLiteral("Visit us on the Web"), QStringLiteral("Check for Update"),
                     QStringLiteral("-"), QStringLiteral("About")}));
    // Only a count is checked here; the documents themselves are checked by the literature tests
    // below.
    EXPECT_EQ(Menu(*form, QStringLiteral("Literature"))->actions().size(), LiteratureCount);

    struct TShortCut
    {
        const char *action;
        QKeySequence keys;
    };
    // Actions are found by object name, not caption, so renaming an object name breaks this lookup
    // even when the caption stays. An empty QKeySequence asserts that Close Project has no
    // shortcut.
    const TShortCut shortCuts[] = {
        {"NewProject", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"ActiveProject", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"Openfilebutton", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"SaveAs", QKeySequence(Qt::Key_F3)},
        {"btnSave", QKeySequence(Qt::Key_F2)},
        {"CloseProject", QKeySequence()},
        {"ProgramSetup", QKeySequence(Qt::Key_F5)},
        {"Quit", QKeySequence(Qt::ALT | Qt::Key_X)},
        {"Contents1", QKeySequence(Qt::Key_F1)},
    };
    for (const TShortCut &shortCut : shortCuts) {
        const auto *action = form->findChild<QAction *>(QLatin1StringView(shortCut.action));
        // ASSERT ends this test before the next line dereferences a missing action; the streamed
        // name tells which action failed.
        ASSERT_NE(action, nullptr) << shortCut.action;
        EXPECT_EQ(action->shortcut(), shortCut.keys) << shortCut.action;
    }
    // The four recent-project slots HIS1 to HIS4 start hidden, since SetUp cleared the store and
    // nothing has been opened.
    for (int number = 1; number <= 4; ++number) {
        const auto *recent = form->findChild<QAction *>(QStringLiteral("HIS%1").arg(number));
        EXPECT_EQ(recent->toolTip(), QStringLiteral("Reopen quote"));
        EXPECT_FALSE(recent->isVisible());
    }

    const auto *popup = form->findChild<QMenu *>(QStringLiteral("DocumentPopupMenu"));
    ASSERT_NE(popup, nullptr);
    // The popup starts with the help contents and holds two entries beyond one per literature
    // document.
    EXPECT_EQ(Captions(popup).first(), QStringLiteral("Contents and Index"));
    EXPECT_EQ(Captions(popup).size(), LiteratureCount + 2);
}

// The menu bar, tool bar and status bar lie inside the 1000 x 700 client area.
TEST_F(Form1ShellTest, InitialClientSizeIsThousandBySevenHundred)
{
    EXPECT_EQ(form->size(), QSize(1000, 700));
}

TEST_F(Form1ShellTest, RecentEntriesShowExistingFilesOnceWithTheirPath)
{
    // The ampersand in this file name checks escaping: a single & in an action's text would be
    // read as a mnemonic, so the entry shows it doubled.
    const QString a = WriteProjectFixture(QStringLiteral("a & b.KTRProj"), QStringLiteral("A"));
    const QString b = WriteProjectFixture(QStringLiteral("b.KTRProj"), QStringLiteral("B"));
    const QString deleted =
        WriteProjectFixture(QStringLiteral("deleted.KTRProj"), QStringLiteral("D"));
    // Each add puts its file at the top, so after these four adds the order is a, b, the starred
    // b, then deleted. After refresh only a and b remain visible: the starred copy does not add a
    // second entry for b, and the removed file is dropped.
    form->AddRecentProject(deleted);
    form->AddRecentProject(QLatin1Char('*') + b);
    form->AddRecentProject(b);
    form->AddRecentProject(a);
    QFile::remove(deleted);
    // Existence is checked at refresh, so the removed file disappears only after this call.
    form->RefreshRecentProjects();

    const auto entry = [this](int number) {
        return form->findChild<QAction *>(QStringLiteral("HIS%1").arg(number));
    };
    EXPECT_TRUE(entry(1)->isVisible());
    EXPECT_EQ(entry(1)->text(), Path(QStringLiteral("a && b.KTRProj")));
    EXPECT_TRUE(entry(2)->isVisible());
    EXPECT_EQ(entry(2)->text(), b);
    EXPECT_FALSE(entry(3)->isVisible());
    EXPECT_FALSE(entry(4)->isVisible());

    // Opening through the dialog moves the file to the top, and it is listed once.
    AnswerFileDialog(b);
    // The queued answer stands in for the user picking b in the open dialog. Opening b this way
    // moves it above a, and slot 3 stays empty.
    form->OpenfilebuttonClick();
    EXPECT_EQ(form->RecentProjects().Entry(1), b);
    EXPECT_EQ(form->RecentProjects().Entry(2), a);
    EXPECT_TRUE(form->RecentProjects().Entry(3).isEmpty());
    EXPECT_EQ(entry(1)->text(), b);
    EXPECT_EQ(entry(2)->text(), Path(QStringLiteral("a && b.KTRProj")));
    EXPECT_FALSE(entry(3)->isVisible());
}

TEST_F(Form1ShellTest, RecentEntryOpensWithoutMovingToTheTop)
{
    const QString a = WriteProjectFixture(QStringLiteral("a.KTRProj"), QStringLiteral("A"));
    const QString b = WriteProjectFixture(QStringLiteral("b.KTRProj"), QStringLiteral("B"));
    // Adding b last leaves b as entry 1 and a as entry 2.
    form->AddRecentProject(a);
    form->AddRecentProject(b);

    // Triggering slot 2 opens a. Unlike the open dialog, this leaves the list order unchanged, and
    // the workspace records one show for an existing project.
    form->findChild<QAction *>(QStringLiteral("HIS2"))->trigger();

    EXPECT_EQ(ActiveProject().ProjectFileName, a);
    EXPECT_EQ(form->RecentProjects().Entry(1), b);
    EXPECT_EQ(form->RecentProjects().Entry(2), a);
    EXPECT_EQ(workspace.Shows, std::vector<bool>{true});
}

TEST_F(Form1ShellTest, StartUpOpensTheCommandLineProjectUnlessFirstRun)
{
    const QString file =
        WriteProjectFixture(QStringLiteral("start.KTRProj"), QStringLiteral("Start"));
    // Marking the first run as done sends FormShow down the ordinary path, which opens the
    // command-line file at once with no update timer.
    TReg reg;
    WriteFirstRun(reg, false);
    form->SetCommandLineProject(file, true);

    form->FormShow();

    EXPECT_EQ(ActiveProject().ProjectFileName, file);
    EXPECT_EQ(workspace.Shows, std::vector<bool>{true});
    // Opened like any other project: the recent list offers it.
    EXPECT_EQ(form->RecentProjects().Entry(1), file);
    // The opened file is also written to the settings store under FHIS/H1, not just held by the
    // form.
    EXPECT_EQ(StoredValue(QStringLiteral("FHIS"), QStringLiteral("H1")), file);
    EXPECT_FALSE(form->Timer1().isActive());
    EXPECT_EQ(form->UpdateIndicator().State(), TUpdateIndicatorState::Hidden);
    // Start-up writes the program version and program folder into the store's PROGRAM section.
    EXPECT_EQ(StoredValue(QStringLiteral("PROGRAM"), QStringLiteral("PROGRAMVERSION")),
              QStringLiteral("2.11.00"));
    EXPECT_EQ(StoredValue(QStringLiteral("PROGRAM"), QStringLiteral("PROGRAMPATH")),
              ProgramFolder());
    // The open folder follows the command-line file, which lies in the fixture's temporary folder.
    EXPECT_EQ(form->OpenFolder(), folder.path());
}

TEST_F(Form1ShellTest, FirstRunWithoutUpdateServerOpensTheProjectAndAsksLater)
{
    const QString file =
        WriteProjectFixture(QStringLiteral("start.KTRProj"), QStringLiteral("Start"));
    // With no WriteFirstRun call the cleared store counts as a first run. Because no update server
    // is stored, the question is skipped and the project opens as usual.
    form->SetCommandLineProject(file, true);
    int asked = 0;
    form->OnAskAutomaticUpdates = [&asked] {
        ++asked;
        return true;
    };

    form->FormShow();
    // The wait lets a 10 ms timer fire, so asked == 0 shows the question was never posted, not
    // just delayed.
    QTest::qWait(50);

    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ActiveProject().ProjectFileName, file);
    EXPECT_EQ(form->UpdateIndicator().State(), TUpdateIndicatorState::Hidden);
    TReg reg;
    // The store still reads as a first run, since the update question was never asked.
    EXPECT_TRUE(ReadFirstRun(reg));
}

TEST_F(Form1ShellTest, FirstRunAsksAboutUpdatesInsteadOfOpening)
{
    const QString file =
        WriteProjectFixture(QStringLiteral("start.KTRProj"), QStringLiteral("Start"));
    TReg reg;
    // A stored update server is what makes a first run ask about automatic updates.
    reg.WriteString(TSettingKey::UpdateServer,
                    QStringLiteral("https://updates.example.com/wattmere.json"));
    form->SetCommandLineProject(file, true);
    int asked = 0;
    form->OnAskAutomaticUpdates = [&asked] {
        ++asked;
        return true;
    };

    // With a server set, FormShow holds the project back and starts Timer1 at 10 ms, so the
    // question comes after the window is up.
    form->FormShow();
    EXPECT_FALSE(ActiveProject().ProjectActive);
    EXPECT_TRUE(form->Timer1().isActive());
    EXPECT_EQ(form->Timer1().interval(), 10);
    // After the wait the timer has fired once and stopped. The true answer is stored under L50 as
    // "1" and starts a check, shown in status panel 4.
    QTest::qWait(50);

    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(form->Timer1().isActive());
    EXPECT_EQ(StoredValue(QStringLiteral("PROGRAM"), QStringLiteral("L50")), QStringLiteral("1"));
    EXPECT_EQ(form->UpdateIndicator().State(), TUpdateIndicatorState::Checking);
    const auto *panel = form->findChild<QLabel *>(QStringLiteral("STATUSPANEL4"));
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->text(), QStringLiteral("Checking for updates..."));
    EXPECT_EQ(panel->toolTip(), QStringLiteral("Click here to update software"));

    // A second check is refused while the start-up check is pending.
    form->STATUSPANEL4Click();
    EXPECT_EQ(messages.ShownTexts(),
              QStringList{QStringLiteral("Automatic Update is currently running.")});
    form->UpdateIndicator().Hide();
    EXPECT_TRUE(panel->isHidden());
}

TEST_F(Form1ShellTest, StoredProjectFolderIsUsedWhileItExists)
{
    TReg reg;
    WriteFirstRun(reg, false);
    // A stored PROJECTPATH that exists sets both the open and the save folder.
    reg.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("PROJECTPATH"), folder.path());
    form->FormShow();
    EXPECT_EQ(form->OpenFolder(), folder.path());
    EXPECT_EQ(form->SaveFolder(), folder.path());

    reg.WriteString(QStringLiteral("PROGRAM"), QStringLiteral("PROJECTPATH"),
                    Path(QStringLiteral("gone")));
    // A second form reads the store anew. The stored path names a folder that was never created,
    // so the form falls back to DefaultProjectFolder.
    TForm1 second;
    second.FormShow();
    EXPECT_EQ(second.OpenFolder(), DefaultProjectFolder());
}

TEST_F(Form1ShellTest, ClosingTheWindowAsksAndStoresTheProjectFolder)
{
    const QString file =
        WriteProjectFixture(QStringLiteral("mill.KTRProj"), QStringLiteral("Mill"));
    form->show();
    ASSERT_TRUE(form->OpenProjectFile(file, false));
    // The project is marked modified so that closing asks whether to save.
    ActiveProject().MarkModified();
    int closed = 0;
    QObject::connect(form.get(), &TForm1::Closed, [&closed] { ++closed; });

    // Cancel to the save question stops the close: the window stays visible and Closed is not
    // emitted.
    messages.QueueAnswer(TMessageAnswer::Cancel);
    form->findChild<QAction *>(QStringLiteral("Quit"))->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(closed, 0);

    // No lets the close go ahead without saving. Closing stores the project folder, and the
    // question has been shown once per attempt, twice in all.
    messages.QueueAnswer(TMessageAnswer::No);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(StoredValue(QStringLiteral("PROGRAM"), QStringLiteral("PROJECTPATH")), folder.path());
    EXPECT_EQ(messages.ShownTexts(), (QStringList{QStringLiteral("Save active project?"),
                                                  QStringLiteral("Save active project?")}));
}

// Remembers what the program hands to the desktop to open.

TEST_F(Form1ShellTest, LiteratureOpensTheBuiltDocuments)
{
    // While the scope lives, opens handed to the desktop are recorded in desktop.shell.Opened. The
    // expected paths come from the same LiteraturePath over DataFolder, one per document index.
    TRecordingDesktopScope desktop;
    QStringList expected;
    for (int index = 0; index < LiteratureCount; ++index) {
        form->LiteratureClick(index);
        expected << LiteraturePath(DataFolder(),
                                   LiteratureDocuments()[static_cast<std::size_t>(index)]);
    }

    EXPECT_EQ(desktop.shell.Opened, expected);
    EXPECT_TRUE(messages.ShownTexts().isEmpty());
}

TEST_F(Form1ShellTest, MissingLiteratureDocumentIsReported)
{
    QTemporaryDir empty;
    // Pointing the data folder at an empty directory makes the document missing, so nothing
    // reaches the desktop and the form reports it.
    TDataFolderScope data(empty.path());
    TRecordingDesktopScope desktop;
    form->LiteratureClick(0);

    EXPECT_TRUE(desktop.shell.Opened.isEmpty());
    EXPECT_EQ(messages.ShownTexts(), QStringList{QStringLiteral("Unable to locate document!")});
}

TEST_F(Form1ShellTest, LiteratureWithoutAViewerIsReported)
{
    TRecordingDesktopScope desktop;
    // With Opens false the recording shell reports failure. The path is still recorded once, and
    // the form then reports that no viewer was found.
    desktop.shell.Opens = false;
    form->LiteratureClick(0);

    EXPECT_EQ(desktop.shell.Opened.size(), 1);
    EXPECT_EQ(messages.ShownTexts(),
              QStringList{QStringLiteral(
                  "No program to show PDF documents was found. Please install a PDF viewer.")});
}

TEST_F(Form1ShellTest, HelpOpensAtTheMainTopic)
{
    // Contents1 opens the help window at the main topic. GetHelp then moves the same window to the
    // named topic's page.
    form->findChild<QAction *>(QStringLiteral("Contents1"))->trigger();
    ASSERT_TRUE(form->HelpWindow()->isVisible());
    EXPECT_EQ(form->HelpWindow()->Browser()->source().fileName(),
              QStringLiteral("HLP_CONTENTS.html"));
    form->GetHelp(QStringLiteral("Step_2"));
    EXPECT_EQ(form->HelpWindow()->Browser()->source().fileName(), QStringLiteral("Step_2.html"));
    form->HelpWindow()->close();
}

TEST_F(Form1ShellTest, CalculatorMissingIsReported)
{
    // This shell finds and starts nothing. SetDesktopShell returns the shell it replaces, which is
    // put back straight after the click so later tests use it.
    class TNoPrograms final : public IDesktopShell
    {
    public:
        bool Open(const QString &) override { return false; }
        QString FindProgram(const QString &) override { return QString(); }
        bool StartProgram(const QString &, const QStringList &) override { return false; }
    } shell;
    IDesktopShell *previous = SetDesktopShell(&shell);
    form->BtnCalcClick();
    SetDesktopShell(previous);

    // Only the start of the message is compared, so any text after its first sentence may change
    // freely.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_TRUE(
        messages.Shown()[0].text.startsWith(QStringLiteral("No calculator program was found.")));
}

} // namespace
