#pragma once

#include "app/RecentProjects.h"
#include "app/ShellWindows.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class ISecretStore;
class QAction;
class QMenu;
class TCredentialDialog;
class THelpWindow;
class TLink;
class TStatusPanel;
class TUpdateComponent;
class TUpdateIndicator;

// The main window: menus, tool bar and status bar, and the commands of the project
// lifecycle (new, open, save, save as, close, the recent projects) with the question that
// guards unsaved work and the file dialogs; the lifecycle itself is the project document's.
class TForm1 final : public QMainWindow
{
    Q_OBJECT

public:
    // `secrets` (not owned; may be nullptr) holds the update server's password.
    explicit TForm1(ISecretStore *secrets = nullptr, QWidget *parent = nullptr);
    ~TForm1() override;

    void SetWindows(const TShellWindows &windows);
    // The project named on the command line and whether that file exists.
    void SetCommandLineProject(const QString &project, bool exists);

    // Operations other windows use.
    void GetHelp(const QString &topic);
    void UpdateStatusPanels();
    bool OpenProjectFile(const QString &fileName, bool addToRecent);
    bool CloseActiveProject();
    bool QuerySaveProject();
    void AddRecentProject(const QString &fileName);
    void RefreshRecentProjects();
    void SetProjectFolder(const QString &fileName);

    // Commands of the menus, the tool bar and the status bar.
    void NewProjectClick();
    void ActiveProjectClick();
    void OpenfilebuttonClick();
    void SaveAsClick();
    void btnSaveClick();
    void CloseProjectClick();
    void ProgramSetupClick();
    // "Report 1" to "Report 4".
    void HISClick(int number);
    void QuitClick();
    void BtnCalcClick();
    void Formular2Click();
    void dxBarButton16Click();
    // Literature entry 0 to 9.
    void LiteratureClick(int index);
    void Contents1Click();
    void btnHomePageClick();
    void STATUSPANEL4Click();
    void About1Click();
    void DocumentationClick();

    // What the window does when first shown; runs once, after the window has appeared.
    void FormShow();

    // For the windows that open from here and for tests.
    const TRecentProjects &RecentProjects() const { return recent_; }
    QString OpenFolder() const { return openFolder_; }
    QString SaveFolder() const { return saveFolder_; }
    bool ExistingProject() const { return existingProject_; }
    TUpdateComponent &UpdateComponent() const { return *AutoUpgraderPro1; }
    TUpdateIndicator &UpdateIndicator() const { return *indicator_; }
    QTimer &SplashTimer() { return SplashTimer_; }
    QTimer &Timer1() { return Timer1_; }
    THelpWindow *HelpWindow() const { return helpWindow_; }

    // The first-run question whether to look for updates at every start; returns the
    // choice. By default the "Automatic Updates" window, created for the occasion.
    std::function<bool()> OnAskAutomaticUpdates;

signals:
    // The window closed: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Building (Form1.cpp).
    void FormCreate();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void BuildClientArea();
    QAction *NewAction(const QString &name, const QString &caption, const QKeySequence &shortcut,
                       void (TForm1::*handler)());
    QMenu *BuildLiteratureMenu(QMenu *menu);

    // Timers and the update indicator (Form1Show.cpp).
    void SplashTimerTimer();
    void Timer1Timer();
    void StartAutomaticCheck(bool on);
    void ShowUpdateIndicator();
    bool AskAutomaticUpdates();

    // Saving (Form1Lifecycle.cpp).
    // The checks Save and Save As share; false when saving is refused.
    bool MaySave();
    // Before a write that loses values only "Advanced inputs" keeps: names them and asks
    // whether to save without them. False when the user declines, or when the file would
    // not open again (a cooling tower), which is said instead.
    bool MaySaveWithoutAdvancedValues();
    // Save and Save As; false only when the user declined to lose values, so that a close
    // does not go on. A save refused or failed otherwise has been reported and lets the
    // caller go on, as the question "Save active project?" always did.
    bool SaveProject();
    bool SaveProjectAs();
    // After a successful write: the dialogs' folder and "Project Saved!".
    void ProjectWritten(const QString &fileName);
    QString ProjectNameText() const;

    TShellWindows windows_;
    QPointer<TLoading> splash_;
    ISecretStore *secrets_;
    TUpdateComponent *AutoUpgraderPro1;
    TUpdateIndicator *indicator_;
    std::unique_ptr<TCredentialDialog> credentialPrompt_;
    THelpWindow *helpWindow_ = nullptr;

    QString commandLineProject_;
    bool commandLineProjectExists_ = false;
    bool existingProject_ = false;
    bool shown_ = false;
    TRecentProjects recent_;
    QString openFolder_;
    QString saveFolder_;

    QTimer SplashTimer_;
    QTimer Timer1_;

    std::array<QAction *, TRecentProjects::Count> HIS_{};
    TStatusPanel *StatusPanel1 = nullptr;
    TStatusPanel *StatusPanel2 = nullptr;
    TStatusPanel *StatusPanel3 = nullptr;
    TStatusPanel *STATUSPANEL4 = nullptr;
    TLink *URL = nullptr;
    TLink *Calculator = nullptr;
    TLink *DocumentLink = nullptr;
    TLink *Link1 = nullptr;
    QMenu *DocumentPopupMenu = nullptr;
};
