// TWorkspaceWindow: the panels of the steps, the systems tree and the results, and
// where their requests go.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/MultEfficiencySettings.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "project/UserMessages.h"
#include "workspace/customer/CustomerStepPanel.h"
#include "workspace/editor/SystemEditorPanel.h"
#include "workspace/exchange/ResultsFile.h"
#include "workspace/exchange/SystemsImportInto.h"
#include "workspace/exchange/SystemsImportUtility.h"
#include "workspace/finalreport/FinalReportPanel.h"
#include "workspace/results/ProjectOverviewPanel.h"
#include "workspace/results/ResultPanels.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/utility/UtilityStepPanel.h"
#include "workspace/window/FanForm.h"
#include "workspace/window/WorkspaceWindow.h"

#include <QFile>
#include <QTabWidget>

// Creates the panels for steps 1, 2 and 5 and the project overview, and puts each into the form
// place with the given name. BindPanels connects to the pointers set here, so it must run
// afterwards.
void TWorkspaceWindow::BuildPanels()
{
    TProject &project = ActiveProject();
    const TFeatureSwitches &switches = FeatureSwitches();
    TWorkspaceFlow &flow = Flow();
    customerPanel_ = new TCustomerStepPanel(flow.Customer());
    form_->InstallPanel(QStringLiteral("Step1"), customerPanel_);
    utilityPanel_ = new TUtilityStepPanel(flow.Utility(), parameters_, project, switches);
    form_->InstallPanel(QStringLiteral("Step2"), utilityPanel_);
    reportPanel_ = new TFinalReportPanel(flow.ReportLayout());
    form_->InstallPanel(QStringLiteral("Step5"), reportPanel_);

    // The overview reads the systems tree and the results, and its actions are wired to the tree
    // straight away.
    overviewPanel_ = new TProjectOverviewPanel(Systems(), Results());
    form_->InstallPanel(QStringLiteral("pnlStp3_ProjMgmt"), overviewPanel_);
    ConnectOverviewActions(*overviewPanel_, Systems());

    // The result panels are held by the window through unique_ptr and work on the form's existing
    // widgets.
    resultPanels_ = std::make_unique<TResultPanels>(Results(), *form_);
    BindDefinedSystemsList(resultPanels_->DefinedSystems(), Systems());
}

// Relays panel requests either to the window's own signals, for its owner to carry out, or to the
// flow and the systems tree.
void TWorkspaceWindow::BindPanels()
{
    TWorkspaceFlow *flow = &Flow();
    TSystemsTree *systems = &Systems();
    connect(customerPanel_, &TCustomerStepPanel::EditContactInformationRequested, this,
            [this] { Q_EMIT ProgramSetupRequested(TSetupPage::ReportLayout); });
    // A replaced system list in the document makes the tree rebuild. The tree is the context, so
    // the link ends with the tree.
    connect(&ProjectDocument(), &TProjectDocument::SystemsChanged, systems,
            [systems] { systems->SystemsReplaced(); });

    connect(reportPanel_, &TFinalReportPanel::SaveRequested, this,
            [this] { Q_EMIT SaveRequested(); });
    connect(reportPanel_, &TFinalReportPanel::SaveAsRequested, this,
            [this] { Q_EMIT SaveAsRequested(); });
    connect(reportPanel_, &TFinalReportPanel::EditReportRequested, this,
            [this] { Q_EMIT ProgramSetupRequested(TSetupPage::ReportLayout); });
    connect(reportPanel_, &TFinalReportPanel::PreviewRequested, this,
            [this] { Q_EMIT ReportPreviewRequested(); });
    connect(reportPanel_, &TFinalReportPanel::PrintRequested, this,
            [this] { Q_EMIT ReportPrintRequested(); });
    // The export format is passed on as its integer value.
    connect(reportPanel_, &TFinalReportPanel::ExportRequested, this, [this](TExportFormat format) {
        Q_EMIT ReportExportRequested(static_cast<int>(format));
    });
    connect(reportPanel_, &TFinalReportPanel::EmailRequested, this,
            [this] { Q_EMIT ReportEmailRequested(); });
    connect(overviewPanel_, &TProjectOverviewPanel::ImportSystemsRequested, this,
            [this] { Q_EMIT ImportSystemsRequested(); });
    // A print from the overview first moves the flow to the last step, then asks for the print.
    connect(overviewPanel_, &TProjectOverviewPanel::PrintRequested, this, [this, flow] {
        flow->ActivateStep(LastStep);
        Q_EMIT ReportPrintRequested();
    });

    TFanForm *form = form_;
    // The sheet is a chart page's object name. If no page has that name, the charts keep their
    // current page, but the view still switches to the charts.
    connect(resultPanels_.get(), &TResultPanels::SystemChartRequested, form,
            [form, flow](const QString &sheet) {
                if (auto *page = form->findChild<QWidget *>(sheet))
                    form->SystemCharts()->setCurrentWidget(page);
                flow->ShowSystemCharts();
            });
    connect(resultPanels_.get(), &TResultPanels::ProjectPaybackRequested, systems,
            [systems] { systems->BitBtn14Click(); });
    connect(resultPanels_.get(), &TResultPanels::SystemCalculationRequested, systems,
            [systems] { systems->BitBtn12Click(); });
    connect(resultPanels_.get(), &TResultPanels::EditSystemRequested, systems,
            [systems] { systems->BitBtn13Click(); });
    connect(resultPanels_.get(), &TResultPanels::CarbonFootprintSettingsRequested, this,
            [this] { Q_EMIT ProgramSetupRequested(TSetupPage::CarbonFootprint); });
    connect(resultPanels_.get(), &TResultPanels::ExportResultsRequested, this,
            [this] { Q_EMIT ExportResultsRequested(); });
    connect(resultPanels_.get(), &TResultPanels::ChartViewClosed, flow,
            [flow] { flow->ReturnToSteps(); });
    // The step data is committed first so that the duty-cycle chart reflects what was entered, and
    // only then is the chart page chosen.
    connect(editorPanel_, &TSystemEditorPanel::DutyCycleGraphRequested, form, [form, flow] {
        flow->CommitStepData();
        if (auto *page = form->findChild<QWidget *>(QStringLiteral("tasGrph_Syst_DutyCycl")))
            form->SystemCharts()->setCurrentWidget(page);
        flow->ShowSystemCharts();
    });
}

// Returns true only when at least one system was added. An unreadable file or a failed outcome
// shows an error and returns false; warnings are shown but do not fail the import.
bool TWorkspaceWindow::ImportSystems(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        UserMessages().Show(TMessageKind::Error,
                            QStringLiteral("The file %1 cannot be read.").arg(fileName));
        return false;
    }
    // The utility is the project's: step 2 takes what is typed there, then shows what the
    // file changes before the new systems' results are shown with it.
    Flow().Utility().Commit();
    // The two callbacks route what the file holds: systems to the tree, and the utility to step 2.
    TImportInto into;
    into.addSystems = [this](const std::vector<std::unique_ptr<TNrxEnergySystem>> &systems) {
        return Systems().AddImportedSystems(systems);
    };
    into.takeUtility = [this](const TUtilityInfo &utility) {
        Flow().Utility().TakeUtility(utility);
    };
    const TImportOutcome outcome = ImportSystemsInto(file.readAll(), ProgramSetup(), into);
    if (!outcome.Ok()) {
        UserMessages().Show(TMessageKind::Error, outcome.error);
        return false;
    }
    if (!outcome.warnings.isEmpty())
        UserMessages().Show(TMessageKind::Warning, outcome.warnings.join(u'\n'));
    // Example: a file that reads fine, gives two warnings and adds 0 systems shows the warnings
    // and still returns false.
    return outcome.added > 0;
}

// The system order is rebuilt and the project utility applied before the rows are read, so the
// three sheets match the tree's order. A failed write shows its error and returns false.
bool TWorkspaceWindow::ExportResults(const QString &fileName)
{
    // The tree's order is the order of the rows; every system carries the project's
    // utility, as the project file writes it.
    ActiveProject().BuildSystemOrder(ProjectAnalysis());
    ApplyUtility(ActiveProject().Utility, ProjectAnalysis());
    const TExportedProject exported{QString(), &ActiveProject(), &ProjectAnalysis()};
    TResultsWorkbook workbook;
    AppendSystemsRows(workbook.systems, exported, false);
    AppendCashFlowRows(workbook.cashFlow, exported, false);
    AppendProjectRows(workbook.project, exported);
    QString error;
    if (!WriteResultsFile(fileName, workbook, error)) {
        UserMessages().Show(TMessageKind::Error, error);
        return false;
    }
    return true;
}

// This needs BuildPanels to have run, since reportPanel_ is used without a check.
void TWorkspaceWindow::ShowReportWait(TReportAction action, bool shown)
{
    reportPanel_->ShowWaitLabel(action, shown);
}
