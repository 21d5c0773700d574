#pragma once

#include <memory>

class TAboutBox;
class TAppSel2;
class TAppSel2Selection;
class TCLg;
class TEmailReport;
class TForm1;
class TFormulasWindow;
class TKeychainSecretStore;
class TLoading;
class TMultip;
class TProgramSetupBinding;
class TProxyForm;
class TParameterTable;
class TWorkspaceWindow;

// Every window of the run, created once and kept until the program ends. The main window
// is created first and owns the others as their parent. The estimation workspace, by far
// the largest, is created at its first use, so that the main window appears sooner; until
// then the parameter table keeps its values in plain-text fields.
class TApplicationShell
{
public:
    // `splash` (not owned) is handed to the main window, which removes it after start-up.
    explicit TApplicationShell(TLoading &splash);
    ~TApplicationShell();
    TApplicationShell(const TApplicationShell &) = delete;
    TApplicationShell &operator=(const TApplicationShell &) = delete;

    // False when the program cannot run (the parameter table was inconsistent; its error
    // box has been shown).
    bool CreateWindows();

    TForm1 &MainWindow() const { return *form1_; }
    // Created now when it does not exist yet. A workspace that cannot be built (a control
    // missing) shows its error box and ends the program.
    TWorkspaceWindow &Workspace();
    bool WorkspaceCreated() const { return workspace_ != nullptr; }

private:
    class TLazyWorkspace;

    void CreateWorkspace();
    void ConnectWorkspace();

    TLoading &splash_;
    std::unique_ptr<TKeychainSecretStore> secrets_;
    // The parameter table outlives every window: their number edits are its fields.
    std::unique_ptr<TParameterTable> parameters_;
    std::unique_ptr<TForm1> form1_;
    TAboutBox *aboutBox_ = nullptr;
    TMultip *multip_ = nullptr;
    TWorkspaceWindow *workspace_ = nullptr;
    // What the main window holds of the workspace before it exists.
    std::unique_ptr<TLazyWorkspace> lazyWorkspace_;
    std::unique_ptr<TProgramSetupBinding> binding_;
    TCLg *clg_ = nullptr;
    TAppSel2 *appSel2_ = nullptr;
    std::unique_ptr<TAppSel2Selection> selection_;
    TEmailReport *emailReport_ = nullptr;
    TProxyForm *proxyForm_ = nullptr;
    TFormulasWindow *fm_ = nullptr;
    TFormulasWindow *fm2_ = nullptr;
};

// Makes the help pages and pictures of the program available; called before the first
// window is created.
void InitShellResources();
