#pragma once

#include "engine/FeatureSwitches.h"
#include "workspace/customer/CustomerInfoStep.h"
#include "workspace/finalreport/FinalReportLayout.h"
#include "workspace/model/WorkspaceParts.h"
#include "workspace/model/WorkspaceTexts.h"
#include "workspace/model/WorkspaceViews.h"
#include "workspace/utility/UtilityInfoStep.h"

#include <QObject>
#include <array>

class TNrxEnergyProjectAnalysis;
class TParameterTable;
class TProject;
class TReg;

// What the main window hands the workspace when it shows it.
struct TWorkspaceShowRequest
{
    // The project was opened or is resumed, rather than just created.
    bool ExistingProject = false;
    // The project was just started through the application selection.
    bool NewProjectPending = false;
    // Its application (0 Fan, 1 Pump, 2 Cooling Tower); -1 for a multi-system project.
    int NewProjectApplication = -1;
};

// The direction of Navigate.
enum class TNavigation
{
    Forward,  // Continue
    Backward, // Go Back
};

// The steps of the estimation workspace: which panels show, which step is active, what
// guards a step change, what the show and the close do. The window binds its controls to
// the operations here (named after the handlers they serve) and shows what the view
// selectors and the signals say; the workspace model answers the duty-cycle check and
// the other parts' requests through IStepValidator and IWorkspaceParts.
class TWorkspaceFlow final : public QObject
{
    Q_OBJECT

public:
    TWorkspaceFlow(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                   TParameterTable &parameters, TReg &store, const TFeatureSwitches &switches,
                   QObject *parent = nullptr);
    ~TWorkspaceFlow() override;

    // Not owned; nullptr restores the built-in ones (a duty cycle that is always
    // acceptable, parts that do nothing), which a run without an editor uses.
    void SetStepValidator(IStepValidator *validator);
    void SetParts(IWorkspaceParts *parts);

    TWorkspaceViews &Views() { return views_; }
    TCustomerInfoStep &Customer() { return customer_; }
    TUtilityInfoStep &Utility() { return utility_; }
    TFinalReportLayout &ReportLayout() { return reportLayout_; }
    const TFeatureSwitches &Switches() const { return switches_; }
    void SetSwitches(const TFeatureSwitches &switches) { switches_ = switches; }

    // State.
    // The active step, 1 to 5; 0 before the first show.
    int ActiveStep() const { return activeStep_; }
    bool IsStepVisible(int step) const;
    // Hides or shows a step's tab; Continue and Go Back skip hidden tabs.
    void SetStepVisible(int step, bool visible);
    // The system shown on steps 3 and 4 (1-based); 0 or -1 for none.
    int CurrentSystem() const { return currentSystem_; }
    void SetCurrentSystem(int system) { currentSystem_ = system; }
    bool ExistingProject() const { return existingProject_; }
    bool WorkspaceShown() const { return workspaceShown_; }
    bool ReturnToStep4() const { return returnToStep4_; }
    void SetReturnToStep4(bool value) { returnToStep4_ = value; }
    bool EditingExistingSystem() const { return editingExistingSystem_; }
    void SetEditingExistingSystem(bool value) { editingExistingSystem_ = value; }
    // "Show introduction screen" (IntroScreen); settings store "PROGRAM", "L2".
    bool ShowIntroScreen() const { return showIntroScreen_; }
    void SetShowIntroScreen(bool show) { showIntroScreen_ = show; }
    // The titles of steps 1 and 3 for the project's type.
    TStepTitles Titles() const;
    // The help topic of the active step (HelpButtonClick).
    QString HelpTopic() const;

    // The modal show's initialisation (ShowWorkspace before the window opens).
    void ShowWorkspace(const TWorkspaceShowRequest &request);
    // BitBtn22Click: the work area, with the focus in the project name.
    void StartProject();
    void ShowWelcome();

    // Continue and Go Back.
    void Navigate(TNavigation direction);
    void ContinueClick() { Navigate(TNavigation::Forward); }
    void GoBackClick() { Navigate(TNavigation::Backward); }
    // The active step becomes `step` (a program's choice, BitBtn25Click, PrintButtonClick);
    // the step-change check runs when it really changes.
    void ActivateStep(int step);
    // PageControl1Change: the user chose the tab of `step`; the check may send him back
    // to step 3. A change the flow made itself is recognised and ignored.
    void StepTabClicked(int step);
    // The step-change check as if the user had changed steps, after the program setup
    // was shown on a named page (BitBtn10Click, EditReportButtonClick, CfpButtonClick).
    void RecheckStep();

    // Panels.
    void ShowStep3Default();
    void ShowProjectOverview();
    void OpenSystemEditor();
    void ShowSystemCalculation();
    void RefreshStep4Overview();
    void AfterStepChange();
    // The chart views (ShowSystemChart, BitBtn14Click) and their "&Go Back" (BitBtn5Click).
    void ShowSystemCharts();
    void ShowProjectPayback();
    void ReturnToSteps();

    // Leaving the system editor of a multi-system project.
    void AddSystemClick();
    void UpdateSystemClick();
    void AddSystemGoBackClick();
    void UpdateSystemGoBackClick();

    // Steps 1 and 2.
    // LoadCustomerInfo: the fields show the opened project's values; nothing is modified.
    void LoadCustomerInfo(const TLoadedProjectInfo &loaded);
    // The step's data into the project at every step change: the customer address block,
    // the utility values, and in a single-system project the editor into system 1; then
    // the results of the current system.
    void CommitStepData();

    // Closing the window.
    // FormCloseQuery: closing is allowed only with an acceptable duty cycle; otherwise
    // step 3 is activated.
    bool CloseQuery();
    // FormClose: the choices go to the settings store, the step values into the project,
    // and the views return to their resting state.
    void Closed();
    // CloseButtonClick, BitBtn23Click and Go Back on the first step.
    void CloseClick();

Q_SIGNALS:
    // The window selects the tab of `step`.
    void StepActivated(int step);
    // The window closes itself (its close then asks CloseQuery).
    void CloseRequested();
    // The focus goes to the project name edit.
    void ProjectNameFocusRequested();
    // The step titles, the step-1 and step-3 tab captions, the welcome labels and the
    // step-1 heading are to show these titles.
    void StepTitlesChanged(const TStepTitles &titles);
    // The editor's "Graph" button is shown only for a single-system project.
    void DutyCycleButtonVisibleChanged(bool visible);
    // ProjectNameLabel on step 4.
    void ProjectNameLabelChanged(const QString &name);
    // The IntroScreen check box after the choices were read from the store.
    void ShowIntroScreenChanged(bool show);
    // Step visibility changed: the window shows or hides the tab.
    void StepVisibilityChanged(int step, bool visible);

private:
    bool MultiSystem() const;
    bool Validate(bool silent);
    // The next or previous step whose tab is visible; 0 when there is none.
    int NeighbourStep(int step, int direction) const;
    // Makes `step` active and announces it; false when it already was.
    bool SetActiveStep(int step);
    void StepChangeCheck(int newStep);
    // What follows an accepted step change: the commit and the panels of the new step.
    void EnterStep(int step);
    void LoadChoices();
    void SaveChoices();

    TProject &project_;
    TNrxEnergyProjectAnalysis &analysis_;
    TReg &store_;
    TFeatureSwitches switches_;
    TWorkspaceViews views_;
    TCustomerInfoStep customer_;
    TUtilityInfoStep utility_;
    TFinalReportLayout reportLayout_;
    IStepValidator *validator_;
    IWorkspaceParts *parts_;

    int activeStep_ = 0;
    std::array<bool, StepCount> stepVisible_{true, true, true, true, true};
    int currentSystem_ = 0;
    bool existingProject_ = false;
    bool workspaceShown_ = false;
    bool returnToStep4_ = false;
    bool editingExistingSystem_ = false;
    bool showIntroScreen_ = true;
};
