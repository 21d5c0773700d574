// TWorkspaceFlow: the show-time initialisation, the close and the choices they keep.
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "workspace/model/WorkspaceFlow.h"

// LoadChoices runs before the intro branch because showIntroScreen_ decides between the welcome
// and the work view. workspaceShown_ stays false for the whole show and turns true only at its
// end, so anything that reads WorkspaceShown during the show sees false.
void TWorkspaceFlow::ShowWorkspace(const TWorkspaceShowRequest &request)
{
    existingProject_ = request.ExistingProject;
    LoadChoices();
    editingExistingSystem_ = false;
    workspaceShown_ = false;
    returnToStep4_ = false;
    parts_->ApplySetupCaptions();
    Q_EMIT StepTitlesChanged(Titles());
    Q_EMIT DutyCycleButtonVisibleChanged(!MultiSystem());
    parts_->ResetPaybackAxes();
    parts_->ResetResults();

    views_.SetContinueOrClose(TContinueOrClose::Continue);
    RefreshStep4Overview();
    ShowStep3Default();
    // On the first show activeStep_ is still 0, so this is a real change and the step-change check
    // runs.
    ActivateStep(FirstStep);
    if (!showIntroScreen_ || existingProject_)
        StartProject();
    else
        ShowWelcome();

    parts_->PushValuesIntoFields();
    // The silent check refreshes the duty-cycle displays without telling the user anything.
    validator_->ValidateDutyCycle(true);
    if (request.NewProjectPending) {
        // A new project's incentive is one-time, in the project as on the step.
        analysis_.SetIncentiveRebateInterval(1);
        utility_.ShowProject();
        parts_->PrepareNewProjectEditor();
        // The fields are pushed again after the new-project editor setup, so they show its values
        // before the application is chosen.
        parts_->PushValuesIntoFields();
        parts_->SelectApplication(request.NewProjectApplication);
        parts_->RestoreDutyCycleDefaults();
        parts_->EstimateMotorDefaults();
    }
    parts_->BuildSystemsTree();
    workspaceShown_ = true;
}

void TWorkspaceFlow::StartProject()
{
    views_.SetTopView(TTopView::Work);
    Q_EMIT ProjectNameFocusRequested();
}

void TWorkspaceFlow::ShowWelcome()
{
    views_.SetTopView(TTopView::Welcome);
}

bool TWorkspaceFlow::CloseQuery()
{
    // A non-silent check reports an unacceptable duty cycle to the user, who is then sent to the
    // system step.
    if (validator_->ValidateDutyCycle(false))
        return true;
    ActivateStep(SystemStep);
    return false;
}

void TWorkspaceFlow::Closed()
{
    // The IntroScreen choice and the report layout go to the store before the views are reset.
    SaveChoices();
    // The project file is written from the project, so it takes what step 2 shows now.
    utility_.Commit();
    // This leaves the views at rest, so the next show starts from the default step-3 panel on step
    // 1.
    ShowStep3Default();
    views_.SetWorkView(TWorkView::Steps);
    ActivateStep(FirstStep);
}

void TWorkspaceFlow::CloseClick()
{
    Q_EMIT CloseRequested();
}

void TWorkspaceFlow::LoadChoices()
{
    reportLayout_.Load(store_);
    showIntroScreen_ = store_.ReadBool(TSettingKey::IntroScreen);
    Q_EMIT ShowIntroScreenChanged(showIntroScreen_);
}

void TWorkspaceFlow::SaveChoices()
{
    reportLayout_.Save(store_);
    store_.WriteBool(TSettingKey::IntroScreen, showIntroScreen_);
}
