#pragma once

#include "engine/NrxEnergySystem.h"
#include "project/Reg.h"
#include "widgets/WidgetParameterFieldSource.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/finalreport/FinalReportTexts.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/model/WorkspaceParts.h"
#include "workspace/results/Results.h"
#include "workspace/window/EstimationWorkspace.h"

#include <QObject>
#include <functional>
#include <memory>

class TCustomerStepPanel;
class TFanForm;
class TFinalReportPanel;
class TParameterTable;
class TProjectOverviewPanel;
class TResultPanels;
class TSystemEditorPanel;
class TSystemsTree;
class TUtilityStepPanel;
class TWorkspaceTreeHost;

// The program setup pages the workspace opens.
enum class TSetupPage
{
    ReportLayout,
    CarbonFootprint,
};

// The estimation workspace as the main window uses it: the window TFanForm with its
// panels, bound to the workspace's models (flow, editor, results). The models decide;
// this class shows what they say and hands the window's events to them.
class TWorkspaceWindow final : public QObject,
                               public IEstimationWorkspace,
                               public IStepValidator,
                               public IWorkspaceParts
{
    Q_OBJECT

public:
    // `parameters` is built after the window exists (its fields are the window's edits)
    // and must outlive it; Initialise runs once it is.
    TWorkspaceWindow(TParameterTable &parameters, QWidget *parent = nullptr);
    ~TWorkspaceWindow() override;

    // The parameter table has been built over FieldSource(): the editor fills its lists
    // and shows the parameters' values.
    void Initialise();
    // The controls looked up by name are all there, each of its kind; the names of those
    // that are not.
    QStringList MissingControls() const;
    // Adds the systems of a survey file after the existing ones; a file that cannot be
    // taken is reported and adds nothing. False when nothing was added.
    bool ImportSystems(const QString &fileName);
    // Writes every system's inputs and results (CSV or Excel, by the extension); a file
    // that cannot be written is reported and the old one kept.
    bool ExportResults(const QString &fileName);
    // What the system editor's "From Log…" asks the log file with.
    void SetLogFileChooser(std::function<QString(QWidget *)> chooser);
    // Step 5's "Please wait preparing report...." label of `action`.
    void ShowReportWait(TReportAction action, bool shown);

    TFanForm &Form() { return *form_; }
    TWorkspaceFlow &Flow() { return *flow_; }
    TSystemEditor &Editor() { return *editor_; }
    TSystemsTree &Systems() { return *systems_; }
    TResults &Results() { return *results_; }

    // IEstimationWorkspace
    IParameterFieldSource *FieldSource() override { return fieldSource_.get(); }
    void ClearInfo() override;
    void LoadCustomerInfo() override;
    void SelectSystem(int system) override;
    void RefreshSystemCount() override;
    void ShowWorkspace(bool existingProject) override;
    void ShowNewProject(const TNewProjectChoice &choice) override;
    QString ProjectName() const override;

    // IStepValidator
    bool ValidateDutyCycle(bool silent) override;

    // IWorkspaceParts
    void ApplySetupCaptions() override;
    void ApplyApplicationControls() override;
    void SelectApplication(int application) override;
    void RestoreDutyCycleDefaults() override;
    void PrepareNewProjectEditor() override;
    void EstimateMotorDefaults() override;
    void PushValuesIntoFields() override;
    void StoreEditorIntoSystem(int system) override;
    void ClearDutyCycleMarks() override;
    void AddSystem() override;
    void UpdateSystem(int system) override;
    void BuildSystemsTree() override;
    void RefreshSystemCounter() override;
    void ResetResults() override;
    void ShowResults(int system) override;
    void ResetPaybackAxes() override;

Q_SIGNALS:
    // What the main window does for the workspace.
    void HelpRequested(const QString &topic);
    void CalculatorRequested();
    void SaveRequested();
    void SaveAsRequested();
    void StatusPanelsChanged();
    // The program setup on `page`; the workspace runs its step-change check afterwards
    // (RecheckStep).
    void ProgramSetupRequested(TSetupPage page);
    // The report actions of step 5 and of the step-3 overview.
    void ReportPreviewRequested();
    void ReportPrintRequested();
    void ReportExportRequested(int format);
    void ReportEmailRequested();
    // The user asked to import systems: the main window asks for the file and hands it
    // to ImportSystems.
    void ImportSystemsRequested();
    // The user asked to export the results: the main window asks for the file and hands
    // it to ExportResults.
    void ExportResultsRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowModally(const TWorkspaceShowRequest &show);
    void BindViews();
    void BindButtons();
    void BindFlow();
    void BuildPanels();
    void BindPanels();
    TEditorUtilityLink UtilityLink() const;
    // The system into the editor's fields, with its step-2 choices.
    void LoadSystemIntoEditor(int system);

    TParameterTable &parameters_;
    TFanForm *form_;
    TReg store_;
    std::unique_ptr<TWidgetParameterFieldSource> fieldSource_;
    bool scratchCreated_ = false;
    TNrxEnergySystem scratch_;
    std::unique_ptr<TSystemEditor> editor_;
    TSystemEditorPanel *editorPanel_ = nullptr;
    std::unique_ptr<TWorkspaceFlow> flow_;
    std::unique_ptr<TResults> results_;
    std::unique_ptr<TSystemsTree> systems_;
    std::unique_ptr<TWorkspaceTreeHost> treeHost_;
    std::unique_ptr<TResultPanels> resultPanels_;
    TCustomerStepPanel *customerPanel_ = nullptr;
    TUtilityStepPanel *utilityPanel_ = nullptr;
    TFinalReportPanel *reportPanel_ = nullptr;
    TProjectOverviewPanel *overviewPanel_ = nullptr;
};
