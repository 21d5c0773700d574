/*
 * Creates the main window and the windows it uses, and hands them to it as one TShellWindows set.
 * CreateWindows must run first; most of the windows it makes are children of TForm1. The workspace
 * window is put off until TLazyWorkspace first needs it through Workspace(). That step builds the
 * window, rebinds the workspace parameters to its fields and connects its requests to TForm1, the
 * setup window and the report actions. The formula windows are also created on first request.
 */
#include "app/ApplicationShell.h"

#include "app/AboutBox.h"
#include "app/AppSel2Selection.h"
#include "app/CLg.h"
#include "app/DesktopShell.h"
#include "app/DialogFolders.h"
#include "app/FileDialog.h"
#include "app/Form1.h"
#include "app/LastChance.h"
#include "app/Loading.h"
#include "app/Multip.h"
#include "app/ProgramFolders.h"
#include "app/ProgramSetupBinding.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/UserMessages.h"
#include "reports/model/ReportExportFormats.h"
#include "reports/windows/EmailReport.h"
#include "reports/windows/EnergyReportAction.h"
#include "tools/FormulasWindow.h"
#include "update/KeychainSecretStore.h"
#include "update/ProxyForm.h"
#include "widgets/LengthLimitNotice.h"
#include "workspace/exchange/ResultsFile.h"
#include "workspace/model/WorkspaceControlArrays.h"
#include "workspace/window/AppSel2.h"
#include "workspace/window/WorkspaceWindow.h"

#include <cstdlib>

void InitShellResources()
{
    // Registers the compiled resources named app, so that ":/" paths such as the About box picture
    // resolve. CreateWindows calls this first.
    Q_INIT_RESOURCE(app);
}

namespace {

// The keyring service that holds the program's passwords.
const QString KeyringService = QStringLiteral("Wattmere");
// The export format of step 5 that is a PDF file.

} // namespace

// The workspace as the main window sees it: created at the first request that needs it.
// The project name field is empty while the workspace does not exist.
class TApplicationShell::TLazyWorkspace final : public IEstimationWorkspace
{
public:
    // Every call here goes through Workspace(), which creates the window on first use, except
    // FieldSource and ProjectName. Those two return nullptr or an empty name instead, so asking
    // them never creates it.
    explicit TLazyWorkspace(TApplicationShell &shell) : shell_(shell) {}

    IParameterFieldSource *FieldSource() override
    {
        return shell_.WorkspaceCreated() ? shell_.Workspace().FieldSource() : nullptr;
    }
    void ClearInfo() override { shell_.Workspace().ClearInfo(); }
    void LoadCustomerInfo() override { shell_.Workspace().LoadCustomerInfo(); }
    void SelectSystem(int system) override { shell_.Workspace().SelectSystem(system); }
    void RefreshSystemCount() override { shell_.Workspace().RefreshSystemCount(); }
    void ShowWorkspace(bool existingProject) override
    {
        shell_.Workspace().ShowWorkspace(existingProject);
    }
    void ShowNewProject(const TNewProjectChoice &choice) override
    {
        shell_.Workspace().ShowNewProject(choice);
    }
    QString ProjectName() const override
    {
        return shell_.WorkspaceCreated() ? shell_.Workspace().ProjectName() : QString();
    }

private:
    TApplicationShell &shell_;
};

// The splash screen is held by reference, so it must outlive the shell.
TApplicationShell::TApplicationShell(TLoading &splash) : splash_(splash) {}

// The binding goes first: it refers to the program setup window's fields.
TApplicationShell::~TApplicationShell()
{
    binding_.reset();
    // The selection is reset before form1_ because it holds a reference to appSel2_, a child of
    // form1_ that is destroyed along with it.
    selection_.reset();
    form1_.reset();
}

// Returns false when the setup binding is invalid. The workspace and the later windows are then
// never created, and SetWindows is never called.
bool TApplicationShell::CreateWindows()
{
    InitShellResources();
    // A single secret store is created before TForm1 and is shared by TForm1 and the proxy form.
    secrets_ = std::make_unique<TKeychainSecretStore>(KeyringService);

    form1_ = std::make_unique<TForm1>(secrets_.get());
    // Every window's text fields say when their limit cuts what was typed or pasted.
    new TLengthLimitNotice(form1_.get());
    form1_->SetCommandLineProject(splash_.CommandLineProject(), splash_.CommandLineProjectExists());
    aboutBox_ = new TAboutBox(form1_.get());
    multip_ = new TMultip(form1_.get());
    parameters_ = std::make_unique<TParameterTable>();
    // The workspace's parameters live in plain-text fields until the workspace exists.
    binding_ = std::make_unique<TProgramSetupBinding>(*multip_, nullptr, parameters_.get());
    if (!binding_->IsValid())
        return false;
    lazyWorkspace_ = std::make_unique<TLazyWorkspace>(*this);
    clg_ = new TCLg(form1_.get());
    // The setup window asks for a logo through this callback, which opens the logo chooser with
    // the current one.
    multip_->OnSelectLogo = [this](const QString &current) { return clg_->Choose(current); };
    appSel2_ = new TAppSel2(form1_.get());
    selection_ = std::make_unique<TAppSel2Selection>(*appSel2_);
    QObject::connect(appSel2_, &TAppSel2::HelpRequested, form1_.get(), &TForm1::GetHelp);
    // Handed to every e-mail action, so that it keeps the message text for the run.
    emailReport_ = new TEmailReport(form1_.get());
    // The automatic-updates window is created when it is needed; where it would be
    // created, the last-chance handler takes over unhandled errors.
    InstallLastChanceHandler();
    // The proxy form works on TForm1's update component and shares the secret store. It opens
    // modally each time the setup window asks for it.
    proxyForm_ = new TProxyForm(form1_->UpdateComponent(), secrets_.get(), form1_.get());
    QObject::connect(multip_, &TMultip::ProxyServerRequested, proxyForm_,
                     [this] { proxyForm_->exec(); });

    // The workspace in this set is the lazy wrapper, so handing it over does not create the
    // workspace window.
    TShellWindows windows;
    windows.Loading = &splash_;
    windows.AboutBox = aboutBox_;
    windows.Multip = multip_;
    windows.Workspace = lazyWorkspace_.get();
    windows.ApplicationSelection = selection_.get();
    windows.ProxyForm = proxyForm_;
    // Seldom used: created when first asked for.
    windows.Fm = [this] {
        if (fm_ == nullptr)
            fm_ = new TFormulasWindow(EnglishFormulaBook(), form1_.get());
        return fm_;
    };
    windows.Fm2 = [this] {
        if (fm2_ == nullptr)
            fm2_ = new TFormulasWindow(MetricFormulaBook(), form1_.get());
        return fm2_;
    };
    // TForm1 gets the set only after every window in it exists.
    form1_->SetWindows(windows);
    return true;
}

TWorkspaceWindow &TApplicationShell::Workspace()
{
    // CreateWorkspace either sets workspace_ or ends the process, so the dereference below never
    // meets null.
    if (workspace_ == nullptr)
        CreateWorkspace();
    return *workspace_;
}

void TApplicationShell::CreateWorkspace()
{
    auto *workspace = new TWorkspaceWindow(*parameters_, form1_.get());
    // The workspace counts as built only when no controls are missing and the rebinding succeeds.
    // Either failure ends the process; only missing controls show the error box here.
    bool built = workspace->MissingControls().isEmpty();
    if (!built)
        UserMessages().Show(TMessageKind::Error, ControlArraysFailed);
    else
        built = parameters_->RebindFields(TParameterOwner::Workspace, *workspace->FieldSource());
    if (!built) {
        // The program cannot go on without its workspace; the box has said why.
        std::exit(EXIT_FAILURE);
    }
    // workspace_ is assigned before ConnectWorkspace, whose connections and lambdas all go through
    // it.
    workspace_ = workspace;
    workspace_->Initialise();
    ConnectWorkspace();
}

void TApplicationShell::ConnectWorkspace()
{
    TForm1 *form1 = form1_.get();
    // Each connection names form1 or multip_ as its context object, so its slot or lambda is
    // dropped once either end is destroyed.
    QObject::connect(workspace_, &TWorkspaceWindow::HelpRequested, form1, &TForm1::GetHelp);
    QObject::connect(workspace_, &TWorkspaceWindow::CalculatorRequested, form1,
                     &TForm1::BtnCalcClick);
    QObject::connect(workspace_, &TWorkspaceWindow::SaveRequested, form1, &TForm1::btnSaveClick);
    QObject::connect(workspace_, &TWorkspaceWindow::SaveAsRequested, form1, &TForm1::SaveAsClick);
    QObject::connect(workspace_, &TWorkspaceWindow::StatusPanelsChanged, form1,
                     &TForm1::UpdateStatusPanels);
    workspace_->FollowProgramSetup(binding_->Setup());
    // The chosen setup page opens modally, and the workspace's flow rechecks its step once the
    // page closes.
    QObject::connect(workspace_, &TWorkspaceWindow::ProgramSetupRequested, multip_,
                     [this](TSetupPage page) {
                         switch (page) {
                         case TSetupPage::Preferences:
                             multip_->ExecutePreferences();
                             break;
                         case TSetupPage::CarbonFootprint:
                             multip_->ExecutePage(TMultipPage::CarbonFootprint);
                             break;
                         case TSetupPage::ReportLayout:
                             multip_->ExecutePage(TMultipPage::ReportLayout);
                             break;
                         }
                         workspace_->Flow().RecheckStep();
                     });
    workspace_->SetLogFileChooser([](QWidget *parent) {
        TFileDialogRequest request;
        request.Title = QStringLiteral("Open Log");
        request.Filters = {QStringLiteral("Logs (*.csv *.txt)"), QStringLiteral("All files (*)")};
        return ChooseFileOfKind(TFileKind::Logs, parent, request, false);
    });
    // An empty file name means the dialog was cancelled, and nothing is imported.
    QObject::connect(workspace_, &TWorkspaceWindow::ImportSystemsRequested, form1, [this] {
        TFileDialogRequest request;
        request.Title = QStringLiteral("Import Systems");
        request.Filters = {QStringLiteral("Systems tables (*.csv *.txt *.xlsx)"),
                           QStringLiteral("All files (*)")};
        const QString file =
            ChooseFileOfKind(TFileKind::SystemsTables, form1_.get(), request, false);
        if (!file.isEmpty())
            workspace_->ImportSystems(file);
    });
    QObject::connect(workspace_, &TWorkspaceWindow::ExportResultsRequested, form1, [this] {
        TFileDialogRequest request;
        request.Title = QStringLiteral("Export Results");
        request.FileName = QStringLiteral("Energy Project Results.xlsx");
        request.Filters = {QStringLiteral("Excel workbook (*.xlsx)"),
                           QStringLiteral("CSV file (*.csv)")};
        // true is passed here as in every chooser in this file that picks a file to write; the
        // choosers that open a file pass false.
        QString file = ChooseFileOfKind(TFileKind::SystemsTables, form1_.get(), request, true);
        if (file.isEmpty())
            return;
        // When ResultsFileKindOf finds no kind, ".xlsx" is added: "Results" becomes
        // "Results.xlsx", while "Results.csv" is kept as typed.
        if (!ResultsFileKindOf(file))
            file += QStringLiteral(".xlsx");
        workspace_->ExportResults(file);
    });
    // Collects the report's parts afresh on each call, from the active project, the analysis and
    // the setup plus the workspace's editor, results and flow. Preview, print and e-mail use the
    // PDF default.
    const auto report = [this](TReportActionCode code, TExportFormat format = TExportFormat::Pdf) {
        const TReportWorkspace parts{
            ActiveProject(),      ProjectAnalysis(),     ProgramSetup().Parameters(),
            workspace_->Editor(), workspace_->Results(), workspace_->Flow(),
            ProgramSetup()};
        TReportActionHooks request;
        request.format = format;
        // The suggested name is the base name plus the chosen format's extension; for example,
        // "Report" with extension pdf becomes "Report.pdf".
        request.askPath = [this](const QString &baseName, TExportFormat chosen) {
            TFileDialogRequest dialog;
            dialog.Title = QStringLiteral("Export Report");
            dialog.FileName = baseName + u'.' + ReportExportExtension(chosen);
            dialog.Filters = {ReportExportFilter(chosen)};
            return ChooseFileOfKind(TFileKind::Reports, form1_.get(), dialog, true);
        };
        request.openFile = [](const QString &path) { DesktopShell().Open(path); };
        request.emailWindow = emailReport_;
        // code is captured so that the wait shown or hidden belongs to the action that was
        // requested.
        request.showWait = [this, code](bool shown) {
            workspace_->ShowReportWait(ReportActionOfCode(code), shown);
        };
        RunEnergyReportAction(code, parts, form1_.get(), request);
    };
    QObject::connect(workspace_, &TWorkspaceWindow::ReportPreviewRequested, form1,
                     [report] { report(TReportActionCode::Preview); });
    QObject::connect(workspace_, &TWorkspaceWindow::ReportPrintRequested, form1,
                     [report] { report(TReportActionCode::Print); });
    // No format chosen does nothing.
    QObject::connect(workspace_, &TWorkspaceWindow::ReportExportRequested, form1,
                     [report](int format) {
                         // The index is cast to TExportFormat only when it lies inside
                         // ExportSelectionItems(). The list's items and the enum's values must
                         // therefore keep the same order.
                         if (format >= 0 && format < ExportSelectionItems().size())
                             report(TReportActionCode::Export, static_cast<TExportFormat>(format));
                     });
    QObject::connect(workspace_, &TWorkspaceWindow::ReportEmailRequested, form1,
                     [report] { report(TReportActionCode::Email); });
}
