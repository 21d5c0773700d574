// The estimation workspace and the formulas windows are created at their first use, so
// that the main window appears sooner; a project opened before the workspace exists shows
// exactly what it shows when the workspace was there first.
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
#include "tools/FormulasWindow.h"
#include "workspace/window/WorkspaceWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What the workspace's fields show, by control name.
using TFieldTexts = QMap<QString, QString>;

// Snapshots what each named line edit, combo box and checkable button shows, keyed by object name;
// checkable buttons record "checked" or "-", and unnamed controls are skipped. Because
// QMap::insert replaces, a button sharing a name with an edit overwrites the edit's entry.
TFieldTexts FieldTexts(const QWidget &workspace)
{
    TFieldTexts texts;
    for (const QLineEdit *edit : workspace.findChildren<QLineEdit *>()) {
        if (!edit->objectName().isEmpty())
            texts.insert(edit->objectName(), edit->text());
    }
    for (const QComboBox *box : workspace.findChildren<QComboBox *>()) {
        if (!box->objectName().isEmpty())
            texts.insert(box->objectName(), box->currentText());
    }
    for (const QAbstractButton *button : workspace.findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && !button->objectName().isEmpty())
            texts.insert(button->objectName(),
                         button->isChecked() ? QStringLiteral("checked") : QStringLiteral("-"));
    }
    return texts;
}

// The fixture switches to run-time feature switches and a scripted message sink for each test.
// TearDown undoes this in reverse order and clears the active project and the system count, so no
// state leaks into the next test.
class LazyWorkspaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSwitches_ = FeatureSwitches();
        FeatureSwitches() = TFeatureSwitches::RunTime();
        messagesScope_ = std::make_unique<TUserMessagesScope>(messages_);
    }

    void TearDown() override
    {
        messagesScope_.reset();
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        FeatureSwitches() = savedSwitches_;
    }

    // A fresh run of the program that opens the sample project, with the workspace created
    // beforehand or not; what the opened workspace shows.
    TFieldTexts OpenSample(bool workspaceFirst)
    {
        // Reset here as well as in TearDown, so that the second run within one test starts as
        // fresh as the first.
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        TLoading splash(QStringList{QStringLiteral("wattmere")});
        TApplicationShell shell(splash);
        EXPECT_TRUE(shell.CreateWindows());
        // Answers no to the automatic-update question, so no dialog blocks the run.
        shell.MainWindow().OnAskAutomaticUpdates = [] { return false; };
        shell.MainWindow().UpdateStatusPanels();
        // Creating the windows must not create the workspace; the lazy case depends on this.
        EXPECT_FALSE(shell.WorkspaceCreated());
        if (workspaceFirst)
            shell.Workspace();

        TFieldTexts shown;
        // OpenProjectFile shows the workspace modally and blocks. This zero-delay timer runs
        // inside that modal loop, snapshots the fields and closes the window so the call can
        // return. If no modal window named FanForm is up, the test fails and the snapshot stays
        // empty.
        QTimer::singleShot(0, [&] {
            QWidget *workspace = QApplication::activeModalWidget();
            if (workspace == nullptr || workspace->objectName() != QStringLiteral("FanForm")) {
                ADD_FAILURE() << "the workspace did not open";
                return;
            }
            shown = FieldTexts(*workspace);
            workspace->close();
        });
        EXPECT_TRUE(shell.MainWindow().OpenProjectFile(
            QStringLiteral(QT_TESTCASE_SOURCEDIR "/../project/data/sample-multi-system.KTRProj"),
            false));
        EXPECT_TRUE(shell.WorkspaceCreated());
        // Opening a project must not leave it marked as modified, whichever way the workspace came
        // to exist.
        EXPECT_FALSE(ActiveProject().Modified);
        return shown;
    }

    TScriptedUserMessages messages_;
    std::unique_ptr<TUserMessagesScope> messagesScope_;
    TFeatureSwitches savedSwitches_;
};

TEST_F(LazyWorkspaceTest, AProjectOpenedFirstShowsWhatItShowsWhenTheWorkspaceCameFirst)
{
    const TFieldTexts eager = OpenSample(true);
    const TFieldTexts lazy = OpenSample(false);
    // An empty eager snapshot would make the field-by-field loop pass vacuously, so this check is
    // fatal.
    ASSERT_FALSE(eager.isEmpty());
    EXPECT_EQ(eager.value(QStringLiteral("ProjectName")), QStringLiteral("Plant Retrofit"));
    // Every eager field must match in the lazy run; the size check then catches fields that only
    // the lazy run has.
    for (auto field = eager.cbegin(); field != eager.cend(); ++field)
        EXPECT_EQ(lazy.value(field.key()), field.value()) << field.key().toStdString();
    EXPECT_EQ(lazy.size(), eager.size());
    // Neither run may show any message box.
    EXPECT_EQ(messages_.ShownTexts(), QStringList());
}

// Each formulas command opens its own window, the same one every time.
TEST_F(LazyWorkspaceTest, FormulasWindowsOpenAtTheirFirstUse)
{
    TLoading splash(QStringList{QStringLiteral("wattmere")});
    TApplicationShell shell(splash);
    ASSERT_TRUE(shell.CreateWindows());
    TForm1 &main = shell.MainWindow();
    // Runs a command that opens a modal window and returns that window, closing it from a
    // zero-delay timer so the command can return. It returns null if nothing modal opened. The
    // pointer is compared by identity in the last check.
    const auto opened = [](const std::function<void()> &command) {
        QWidget *window = nullptr;
        QTimer::singleShot(0, [&window] {
            window = QApplication::activeModalWidget();
            if (window != nullptr)
                window->close();
        });
        command();
        return window;
    };
    QWidget *english = opened([&main] { main.Formular2Click(); });
    QWidget *metric = opened([&main] { main.dxBarButton16Click(); });
    ASSERT_NE(qobject_cast<TFormulasWindow *>(english), nullptr);
    ASSERT_NE(qobject_cast<TFormulasWindow *>(metric), nullptr);
    EXPECT_EQ(english->objectName(), QStringLiteral("Fm"));
    EXPECT_EQ(english->windowTitle(), QStringLiteral("Useful Formulas (English Units)"));
    EXPECT_EQ(metric->objectName(), QStringLiteral("Fm2"));
    EXPECT_EQ(metric->windowTitle(), QStringLiteral("Useful Formulas (Metric Units)"));
    // The same object comes back on a second opening, so each formulas window is created once and
    // then reused.
    EXPECT_EQ(opened([&main] { main.Formular2Click(); }), english);
}

} // namespace
