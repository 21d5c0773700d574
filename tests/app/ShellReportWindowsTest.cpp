// The report's windows as the program wires them: the company logo window behind the
// program setup, and the e-mail window behind step 5's e-mail link.
#include "app/ApplicationShell.h"
#include "app/Form1.h"
#include "app/Loading.h"
#include "app/Multip.h"
#include "common/ScriptedFileDialog.h"
#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/Project.h"
#include "reports/model/ReportActionRules.h"
#include "reports/windows/EmailReport.h"
#include "workspace/window/WorkspaceWindow.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds the whole application shell under the run-time switches with custom logos enabled and
// finds the program setup window among the main window's children; user messages and file dialogs
// are answered by scripted objects.
class ShellReportWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSwitches = FeatureSwitches();
        FeatureSwitches() = TFeatureSwitches::RunTime();
        // The run-time set leaves custom logos off; a build that offers them turns it on.
        FeatureSwitches().Enable(TFeature::CustomLogo);
        ActiveProject() = TProject{};
        ProjectAnalysis().SetSystemCount(0);
        splash = std::make_unique<TLoading>(QStringList{QStringLiteral("wattmere")});
        shell = std::make_unique<TApplicationShell>(*splash);
        ASSERT_TRUE(shell->CreateWindows());
        multip = shell->MainWindow().findChild<TMultip *>();
        ASSERT_NE(multip, nullptr);
    }
    void TearDown() override
    {
        // The shell goes before the splash it was built from.
        shell.reset();
        splash.reset();
        ActiveProject() = TProject{};
        FeatureSwitches() = savedSwitches;
    }

    // Same lookup as MultipFixture::Control but on any window, so it also works on the logo
    // window.
    template <typename T> static T *Control(QWidget &window, const char *name)
    {
        T *control = window.findChild<T *>(QLatin1StringView(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Clicks "&View / Select Company Logo" and, in the logo window, selects `file` and
    // presses `button`.
    void ChooseLogo(const QString &file, const char *button)
    {
        dialog.QueueAnswer(file);
        bool shown = false;
        // The zero-delay timer fires once an event loop runs, here the modal logo window's loop
        // entered by the click below; `shown` is captured by reference and read after that click
        // returns.
        QTimer::singleShot(0, [&] {
            QWidget *logoWindow = QApplication::activeModalWidget();
            ASSERT_NE(logoWindow, nullptr);
            shown = logoWindow->objectName() == QStringLiteral("CLg");
            // SpeedButton3 selects the file queued on `dialog`, before `button` is pressed.
            Control<QPushButton>(*logoWindow, "SpeedButton3")->click();
            Control<QPushButton>(*logoWindow, button)->click();
            // The pressed button may have closed the window already; closing it otherwise ends the
            // modal loop so the click below returns.
            if (logoWindow->isVisible())
                logoWindow->close();
        });
        Control<QPushButton>(*multip, "bibRprtLayt_SlctLogo")->click();
        EXPECT_TRUE(shown);
    }

    QTemporaryDir folder;
    TScriptedFileDialog dialog;
    TScriptedUserMessages messages;
    // Declared after messages, so it is built after and destroyed before the object it installs.
    TUserMessagesScope messagesScope{messages};
    TFeatureSwitches savedSwitches;
    std::unique_ptr<TLoading> splash;
    std::unique_ptr<TApplicationShell> shell;
    TMultip *multip = nullptr;
};

TEST_F(ShellReportWindowsTest, ProgramSetupTakesTheLogoOnlyWhenAccepted)
{
    const QString logo = folder.filePath(QStringLiteral("logo.png"));
    const QString other = folder.filePath(QStringLiteral("other.png"));
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    // Two valid images and one file that is not a picture.
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(logo));
    ASSERT_TRUE(image.save(other));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();

    multip->PrepareShow(TMultipPage::ReportLayout, false);
    multip->show();
    auto *field = Control<QLineEdit>(*multip, "LogoFileN");
    ChooseLogo(logo, "SpeedButton1");
    EXPECT_EQ(field->text(), logo);
    // SpeedButton2 leaves the field at the earlier logo, as does a broken file even with
    // SpeedButton1.
    ChooseLogo(other, "SpeedButton2");
    EXPECT_EQ(field->text(), logo);
    ChooseLogo(broken, "SpeedButton1");
    EXPECT_EQ(field->text(), logo);
    multip->reject();
}

TEST_F(ShellReportWindowsTest, EmailLinkRunsTheEmailAction)
{
    // The program keeps one e-mail window for the run, under the main window.
    EXPECT_EQ(shell->MainWindow()
                  .findChildren<TEmailReport *>(QString(), Qt::FindDirectChildrenOnly)
                  .size(),
              1);
    // With the fresh project from SetUp, the e-mail request shows exactly the no-active-project
    // message.
    Q_EMIT shell->Workspace().ReportEmailRequested();
    EXPECT_EQ(messages.ShownTexts(), QStringList{ReportActionText::NoActiveProject});
}

} // namespace
