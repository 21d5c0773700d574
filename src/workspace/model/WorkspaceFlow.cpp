/*
 * Drives the workspace's step navigation and the views shown in it. TWorkspaceFlow keeps the
 * active step, each step's visibility and the system being edited. Before a step other than the
 * system step may be entered, it asks an IStepValidator about the duty cycle. It calls
 * IWorkspaceParts to move data between the window and the project. Until SetStepValidator and
 * SetParts supply objects, it uses a validator that accepts everything and parts that do nothing.
 * Entering a step commits the step data, picks the step-3 view and refreshes the continue/close
 * choice and the step-4 view.
 */
#include "workspace/model/WorkspaceFlow.h"

#include "project/Project.h"

namespace {

// Without a system editor every duty cycle is acceptable.
class TAcceptingValidator final : public IStepValidator
{
public:
    // `silent` is ignored; every check passes.
    bool ValidateDutyCycle(bool) override { return true; }
};

// Parts that are not there do nothing.
class TAbsentParts final : public IWorkspaceParts
{
public:
    void ApplySetupCaptions() override {}
    void ApplyApplicationControls() override {}
    void SelectApplication(int) override {}
    void RestoreDutyCycleDefaults() override {}
    void PrepareNewProjectEditor() override {}
    void EstimateMotorDefaults() override {}
    void PushValuesIntoFields() override {}
    void StoreEditorIntoSystem(int) override {}
    void ClearDutyCycleMarks() override {}
    void AddSystem() override {}
    void UpdateSystem(int) override {}
    void BuildSystemsTree() override {}
    void RefreshSystemCounter() override {}
    void ResetResults() override {}
    void ShowResults(int) override {}
    void ResetPaybackAxes() override {}
};

// One shared instance, created on first use and kept for the program's lifetime, so the flow may
// hold a pointer to it.
IStepValidator &AcceptingValidator()
{
    static TAcceptingValidator validator;
    return validator;
}

IWorkspaceParts &AbsentParts()
{
    static TAbsentParts parts;
    return parts;
}

bool ValidStep(int step)
{
    return step >= FirstStep && step <= LastStep;
}

// Maps FirstStep..LastStep to slots counted from 0 in stepVisible_; FirstStep itself goes to slot
// 0. Callers check ValidStep first.
std::size_t Slot(int step)
{
    return static_cast<std::size_t>(step - FirstStep);
}

} // namespace

TWorkspaceFlow::TWorkspaceFlow(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                               TParameterTable &parameters, TReg &store,
                               const TFeatureSwitches &switches, QObject *parent)
    : QObject(parent), project_(project), analysis_(analysis), store_(store), switches_(switches),
      customer_(project, switches), utility_(project, analysis, parameters),
      reportLayout_(switches), validator_(&AcceptingValidator()), parts_(&AbsentParts())
{
    // The resting state the window is built in: the steps with the standard bar and help.
    views_.SetWorkView(TWorkView::Steps);
    views_.SetButtonBar(TButtonBar::Standard);
    views_.SetHelpBar(THelpBar::Shown);
}

TWorkspaceFlow::~TWorkspaceFlow() = default;

void TWorkspaceFlow::SetStepValidator(IStepValidator *validator)
{
    // A null pointer restores the accepting validator, so validator_ is never null; SetParts keeps
    // the same rule for parts_.
    validator_ = validator != nullptr ? validator : &AcceptingValidator();
}

void TWorkspaceFlow::SetParts(IWorkspaceParts *parts)
{
    parts_ = parts != nullptr ? parts : &AbsentParts();
}

bool TWorkspaceFlow::MultiSystem() const
{
    return project_.IsMultiSystem();
}

bool TWorkspaceFlow::Validate(bool silent)
{
    return validator_->ValidateDutyCycle(silent);
}

bool TWorkspaceFlow::IsStepVisible(int step) const
{
    return ValidStep(step) && stepVisible_[Slot(step)];
}

void TWorkspaceFlow::SetStepVisible(int step, bool visible)
{
    // Out-of-range steps and unchanged values emit nothing, so listeners hear only real changes.
    if (!ValidStep(step) || stepVisible_[Slot(step)] == visible)
        return;
    stepVisible_[Slot(step)] = visible;
    Q_EMIT StepVisibilityChanged(step, visible);
}

TStepTitles TWorkspaceFlow::Titles() const
{
    return StepTitles(MultiSystem());
}

QString TWorkspaceFlow::HelpTopic() const
{
    // The help table is indexed by tab, counted from 0.
    return HelpTopicOfTab(activeStep_ - FirstStep);
}

int TWorkspaceFlow::NeighbourStep(int step, int direction) const
{
    // Hidden steps are skipped; 0 means no visible step lies in that direction. For example, with
    // step 3 hidden, moving forward from step 2 gives step 4.
    for (int next = step + direction; ValidStep(next); next += direction) {
        if (IsStepVisible(next))
            return next;
    }
    return 0;
}

bool TWorkspaceFlow::SetActiveStep(int step)
{
    // Only records and announces the step; entering it is left to callers such as ActivateStep.
    if (!ValidStep(step) || step == activeStep_)
        return false;
    activeStep_ = step;
    Q_EMIT StepActivated(step);
    return true;
}

void TWorkspaceFlow::ActivateStep(int step)
{
    if (SetActiveStep(step))
        StepChangeCheck(step);
}

void TWorkspaceFlow::StepTabClicked(int step)
{
    if (!ValidStep(step) || step == activeStep_)
        return;
    // The duty cycle is checked before the step changes, so that its message never
    // stands over a step that is not entered; the tab goes back to the step left.
    if (workspaceShown_ && step != SystemStep && !Validate(false)) {
        // activeStep_ is unchanged, so this signal returns the tab bar to the old step before the
        // system step is opened.
        Q_EMIT StepActivated(activeStep_);
        ActivateStep(SystemStep);
        return;
    }
    SetActiveStep(step);
    // While the workspace is hidden, only the active step changes and no data is committed.
    if (workspaceShown_)
        EnterStep(step);
}

void TWorkspaceFlow::RecheckStep()
{
    StepChangeCheck(activeStep_);
}

void TWorkspaceFlow::StepChangeCheck(int newStep)
{
    if (!workspaceShown_)
        return;
    if (newStep == SystemStep || Validate(false)) {
        EnterStep(newStep);
        return;
    }
    // The duty cycle is corrected before step 3 may be left.
    ActivateStep(SystemStep);
}

void TWorkspaceFlow::EnterStep(int step)
{
    // Committing first lets the step-3 view and the step-4 refresh see the values just edited.
    CommitStepData();
    if (step != SystemStep)
        ShowStep3Default();
    AfterStepChange();
}

void TWorkspaceFlow::Navigate(TNavigation direction)
{
    // Unlike a tab click, this validates on every step, the system step included.
    if (!Validate(false))
        return;
    CommitStepData();
    if (direction == TNavigation::Forward) {
        if (const int next = NeighbourStep(activeStep_, 1); next != 0)
            ActivateStep(next);
    } else {
        // Going back while the system calculation is shown keeps the step; the AfterStepChange
        // below replaces the calculation with the overview.
        const bool calculationShown =
            activeStep_ == ResultsStep && views_.Step4View() == TStep4View::SystemCalculation;
        if (!calculationShown) {
            const int previous = NeighbourStep(activeStep_, -1);
            // Going back from the first visible step closes the workspace instead.
            if (previous == 0) {
                CloseClick();
                return;
            }
            ActivateStep(previous);
        }
    }
    AfterStepChange();
}

void TWorkspaceFlow::ShowStep3Default()
{
    if (MultiSystem())
        ShowProjectOverview();
    else
        OpenSystemEditor();
}

void TWorkspaceFlow::ShowProjectOverview()
{
    if (!MultiSystem())
        return;
    parts_->RefreshSystemCounter();
    views_.SetStep3View(TStep3View::Overview);
    views_.SetButtonBar(TButtonBar::Standard);
}

void TWorkspaceFlow::OpenSystemEditor()
{
    parts_->ApplyApplicationControls();
    TButtonBar bar = TButtonBar::Standard;
    if (MultiSystem()) {
        bar = editingExistingSystem_ ? TButtonBar::UpdateSystem : TButtonBar::AddSystem;
        if (!editingExistingSystem_)
            parts_->ProposeNewSystemName();
        // Runs the duty-cycle check silently so the editor opens with its current state checked.
        Validate(true);
    }
    views_.SetStep3View(TStep3View::Editor);
    views_.SetHelpBar(THelpBar::Shown);
    views_.SetButtonBar(bar);
    // ActivateStep does nothing when the system step is already active.
    if (MultiSystem())
        ActivateStep(SystemStep);
}

void TWorkspaceFlow::ShowSystemCalculation()
{
    views_.SetStep4View(TStep4View::SystemCalculation);
    views_.SetHelpBar(THelpBar::Hidden);
    views_.SetButtonBar(TButtonBar::Standard);
}

void TWorkspaceFlow::RefreshStep4Overview()
{
    const bool calculationShown = views_.Step4View() == TStep4View::SystemCalculation;
    views_.SetStep4View(MultiSystem() ? TStep4View::MultiOverview : TStep4View::SingleOverview);
    // The help bar is hidden only while the system calculation is shown.
    if (calculationShown)
        views_.SetHelpBar(THelpBar::Shown);
    // The step-4 overview shows the project name, so it is re-sent on every refresh.
    Q_EMIT ProjectNameLabelChanged(customer_.Text(TCustomerField::ProjectName));
}

void TWorkspaceFlow::AfterStepChange()
{
    // With no visible step after the active one, the button reads Close.
    const bool last = NeighbourStep(activeStep_, 1) == 0;
    views_.SetContinueOrClose(last ? TContinueOrClose::Close : TContinueOrClose::Continue);
    RefreshStep4Overview();
}

void TWorkspaceFlow::ShowSystemCharts()
{
    views_.SetWorkView(TWorkView::SystemCharts);
}

void TWorkspaceFlow::ShowProjectPayback()
{
    views_.SetWorkView(TWorkView::ProjectPayback);
}

void TWorkspaceFlow::ReturnToSteps()
{
    views_.SetWorkView(TWorkView::Steps);
}

void TWorkspaceFlow::AddSystemClick()
{
    // Adding needs both a valid duty cycle and a free name; otherwise nothing changes.
    if (!Validate(false) || !parts_->NewSystemNameFree())
        return;
    parts_->AddSystem();
    ShowProjectOverview();
    project_.MarkModified();
}

void TWorkspaceFlow::UpdateSystemClick()
{
    if (!Validate(false))
        return;
    parts_->UpdateSystem(currentSystem_);
    ShowProjectOverview();
}

void TWorkspaceFlow::AddSystemGoBackClick()
{
    parts_->RestoreDutyCycleDefaults();
    ShowProjectOverview();
}

void TWorkspaceFlow::UpdateSystemGoBackClick()
{
    parts_->RestoreDutyCycleDefaults();
    parts_->RefreshSystemCounter();
    if (returnToStep4_) {
        // A one-shot flag, cleared on use, so the next go-back returns to the overview.
        returnToStep4_ = false;
        ActivateStep(ResultsStep);
        RefreshStep4Overview();
    } else {
        ShowProjectOverview();
    }
    parts_->ClearDutyCycleMarks();
}

void TWorkspaceFlow::LoadCustomerInfo(const TLoadedProjectInfo &loaded)
{
    customer_.Load();
    utility_.Load(loaded);
}

void TWorkspaceFlow::CommitStepData()
{
    customer_.RebuildAddressBlock();
    utility_.Commit();
    // A single-system project always has exactly one system, and each commit stores the editor
    // into system 1.
    if (!MultiSystem()) {
        analysis_.SetSystemCount(1);
        currentSystem_ = 1;
        parts_->StoreEditorIntoSystem(currentSystem_);
        // The tree and the step-4 list were built at the show, when a new project had no
        // system yet; rebuilt, they list system 1 under the name it has now.
        parts_->BuildSystemsTree();
        currentSystem_ = 1;
    }
    parts_->ShowResults(currentSystem_);
}
