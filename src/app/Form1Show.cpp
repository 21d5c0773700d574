/*
 * Runs the main window's start, its end and the smaller commands. The first show loads the stored
 * folders, the recent list, the program setup and the proxy settings. It then does one of three
 * things: opens the command-line project, asks the first-run update question on a timer, or starts
 * the update check directly. Closing asks to save, stores the open folder and emits Closed, and
 * the remaining handlers forward to the help window, the links, the update indicator and the
 * optional tool windows, skipping those that are not set.
 */
#include "app/AboutBox.h"
#include "app/DesktopShell.h"
#include "app/DialogFolders.h"
#include "app/Form1.h"
#include "app/HelpTopics.h"
#include "app/HelpWindow.h"
#include "app/Link.h"
#include "app/Literature.h"
#include "app/Loading.h"
#include "app/Multip.h"
#include "app/ProgramFolders.h"
#include "app/ShellTexts.h"
#include "app/StatusPanel.h"
#include "project/ProgramSetup.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "project/UserMessages.h"
#include "tools/FormulasWindow.h"
#include "update/AutoUpdateSelection.h"
#include "update/ProxyForm.h"
#include "update/UpdateIndicator.h"
#include "update/UpdateSettings.h"
#include "update/UpdateVersion.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>

// shown_ confines FormShow to the first show event; later show events only run the base class.
void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // After the window has appeared: opening a project shows the workspace modally.
    QMetaObject::invokeMethod(this, &TForm1::FormShow, Qt::QueuedConnection);
}

void TForm1::FormShow()
{
    setWindowTitle(ShellText::MainCaption);
    SplashTimer_.start();
    URL->setText(ShellText::MakerWebCaption);
    URL->SetURL(ShellText::MakerWebAddress);

    TReg reg;
    // The first-run question offers automatic update checks, which need an update server;
    // without one it is not asked (and a command-line project opens), and the flag stays
    // for the first start after a server is configured.
    const bool firstRun = ReadFirstRun(reg) && UpdateServerConfigured(reg);
    reg.WriteString(TSettingKey::ProgramPath, ProgramFolder());
    reg.WriteString(TSettingKey::ProgramVersion, QString(ProgramVersion));
    const QString projectFolder = DialogFolder(reg, TFileKind::Projects);
    openFolder_ = projectFolder;
    saveFolder_ = projectFolder;
    recent_.Load(reg);

    ProgramSetup().ReloadAllFromStore();
    if (windows_.ProxyForm != nullptr)
        windows_.ProxyForm->Load_Proxy_settings();

    // A command-line project opens only when it exists and this is not the first run. On the first
    // run Timer1 asks the update question later and the project is not opened; otherwise the
    // stored automatic-check choice applies.
    if (commandLineProjectExists_ && !firstRun) {
        // Opened like any other project, so the recent list offers it next time too.
        OpenProjectFile(commandLineProject_, true);
        StartAutomaticCheck(ReadAutomaticCheck(reg));
    } else if (firstRun) {
        Timer1_.start();
    } else {
        StartAutomaticCheck(ReadAutomaticCheck(reg));
    }

    RefreshRecentProjects();
    UpdateStatusPanels();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A Cancel, or declining the loss of advanced values, keeps the window open, and nothing is
    // stored then.
    if (!QuerySaveProject()) {
        event->ignore();
        return;
    }
    TReg reg;
    // Only the open folder is written, as the project path, when the window closes.
    reg.WriteString(TSettingKey::ProjectPath, openFolder_);
    helpWindow_->close();
    event->accept();
    emit Closed();
}

void TForm1::QuitClick()
{
    close();
}

// Stops the timer so that it fires once. The QPointer is null once the splash has been destroyed,
// and then only the timer is stopped.
void TForm1::SplashTimerTimer()
{
    SplashTimer_.stop();
    if (splash_) {
        splash_->hide();
        splash_->deleteLater();
    }
}

// The timer is stopped first so that the question is asked once; the answer is stored before it
// takes effect, so later starts follow it.
void TForm1::Timer1Timer()
{
    Timer1_.stop();
    const bool on = AskAutomaticUpdates();
    TReg reg;
    WriteAutomaticCheck(reg, on);
    StartAutomaticCheck(on);
}

bool TForm1::AskAutomaticUpdates()
{
    // When set, the hook answers in place of the selection window.
    if (OnAskAutomaticUpdates)
        return OnAskAutomaticUpdates();
    return TAutoUpdateSelection::Ask(windows_.ProxyForm, this);
}

void TForm1::StartAutomaticCheck(bool on)
{
    // On: the indicator schedules its startup check. Off: the indicator is hidden.
    if (on)
        indicator_->ScheduleStartupCheck();
    else
        indicator_->Hide();
}

void TForm1::ShowUpdateIndicator()
{
    // Copies the indicator's visibility, text, hint and alert state onto the fourth status panel;
    // an alert shows red, otherwise the palette's normal text color.
    STATUSPANEL4->setVisible(indicator_->Visible());
    STATUSPANEL4->setText(indicator_->Text());
    STATUSPANEL4->setToolTip(indicator_->Hint());
    STATUSPANEL4->SetTextColor(indicator_->Alert() ? Qt::red
                                                   : palette().color(QPalette::WindowText));
}

void TForm1::STATUSPANEL4Click()
{
    indicator_->CheckForUpdateClick();
}

void TForm1::GetHelp(const QString &topic)
{
    helpWindow_->ShowTopic(topic);
}

void TForm1::Contents1Click()
{
    GetHelp(HelpTopic::MainWindow);
}

void TForm1::btnHomePageClick()
{
    URL->Click();
}

void TForm1::About1Click()
{
    if (windows_.AboutBox != nullptr)
        windows_.AboutBox->exec();
}

void TForm1::ProgramSetupClick()
{
    if (windows_.Multip != nullptr)
        windows_.Multip->ExecutePreferences();
    UpdateStatusPanels();
}

void TForm1::BtnCalcClick()
{
    Calculator->Click();
}

void TForm1::Formular2Click()
{
    if (windows_.Fm)
        windows_.Fm()->ExecOnFirstPage();
}

void TForm1::dxBarButton16Click()
{
    if (windows_.Fm2)
        windows_.Fm2()->ExecOnFirstPage();
}

// An out-of-range index does nothing. The link gets the path before the file check; a missing file
// and a failed open each show their own message.
void TForm1::LiteratureClick(int index)
{
    if (index < 0 || index >= LiteratureCount)
        return;
    const QString path =
        LiteraturePath(DataFolder(), LiteratureDocuments()[static_cast<std::size_t>(index)]);
    DocumentLink->SetURL(path);
    if (!QFileInfo(path).isFile()) {
        UserMessages().Show(TMessageKind::Information, ShellText::DocumentMissing);
        return;
    }
    if (!DocumentLink->Click())
        UserMessages().Show(TMessageKind::Information, ShellText::NoDocumentViewer);
}

void TForm1::DocumentationClick()
{
    // mapToGlobal of (0, height) places the menu just below Link1's bottom-left corner.
    DocumentPopupMenu->popup(Link1->mapToGlobal(QPoint(0, Link1->height())));
}
