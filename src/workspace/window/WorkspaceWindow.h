#pragma once

#include "project/Reg.h"
#include "widgets/WidgetParameterFieldSource.h"
#include "workspace/finalreport/FinalReportTexts.h"
#include "workspace/model/WorkspaceModel.h"
#include "workspace/window/EstimationWorkspace.h"

#include <QObject>
#include <functional>
#include <memory>

class TCustomerStepPanel;
class TFanForm;
class TFinalReportPanel;
class TParameterTable;
class TProgramSetup;
class TProjectOverviewPanel;
class TResultPanels;
class TSystemEditorPanel;
class TSystemsTree;
class TUtilityStepPanel;

// The program setup pages the workspace opens. Preferences is F5, which opens the program
// setup as the main window's menu does.
enum class TSetupPage
{
    ReportLayout,
    CarbonFootprint,
    Preferences,
};

// The estimation workspace as the main window uses it: the window TFanForm with its
// panels over the workspace model (flow, editor, systems tree, results). The model
// decides; this class shows what its signals say and hands the window's events to it.
class TWorkspaceWindow final : public QObject, public IEstimationWorkspace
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
    // Shows what `setup` (which must outlive the window) announces as it changes: the
    // custom method names at any time, and while the window is shown every caption, unit
    // and figure that a changed setting touches. Hidden, the window takes the settings
    // when it is shown next.
    void FollowProgramSetup(TProgramSetup &setup);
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
    // When the process-wide switches differ from those the window was set up with (the
    // "Advanced inputs" setting changed), sets the model and the panels up for them as
    // creation does: lists, rows, groups, tabs and field looks. A new or opened project
    // runs it before it reaches the window, so its systems meet the lists they need.
    void FollowInputSet();

    TFanForm &Form() { return *form_; }
    TWorkspaceModel &Model() { return *model_; }
    TWorkspaceFlow &Flow() { return model_->Flow(); }
    TSystemEditor &Editor() { return model_->Editor(); }
    TSystemsTree &Systems() { return model_->Systems(); }
    TResults &Results() { return model_->Results(); }

    // IEstimationWorkspace
    IParameterFieldSource *FieldSource() override { return fieldSource_.get(); }
    void ClearInfo() override;
    void LoadCustomerInfo() override;
    void SelectSystem(int system) override;
    void RefreshSystemCount() override;
    void ShowWorkspace(bool existingProject) override;
    void ShowNewProject(const TNewProjectChoice &choice) override;
    QString ProjectName() const override;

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
    void BindModel();
    void BuildPanels();
    void BindPanels();

    TParameterTable &parameters_;
    TFanForm *form_;
    TReg store_;
    std::unique_ptr<TWidgetParameterFieldSource> fieldSource_;
    std::unique_ptr<TWorkspaceModel> model_;
    TSystemEditorPanel *editorPanel_ = nullptr;
    std::unique_ptr<TResultPanels> resultPanels_;
    TCustomerStepPanel *customerPanel_ = nullptr;
    TUtilityStepPanel *utilityPanel_ = nullptr;
    TFinalReportPanel *reportPanel_ = nullptr;
    TProjectOverviewPanel *overviewPanel_ = nullptr;
};
