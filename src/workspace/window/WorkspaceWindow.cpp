#include "workspace/window/WorkspaceWindow.h"

#include "engine/FeatureSwitches.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/ProjectDocument.h"
#include "workspace/editor/SystemEditorPanel.h"
#include "workspace/model/WorkspaceControlArrays.h"
#include "workspace/results/ResultPanels.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/systemstree/WorkspaceTreeHost.h"
#include "workspace/utility/UtilityStepPanel.h"
#include "workspace/window/FanForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

TWorkspaceWindow::TWorkspaceWindow(TParameterTable &parameters, QWidget *parent)
    : QObject(parent), parameters_(parameters), form_(new TFanForm(parent)),
      scratch_(scratchCreated_)
{
    editor_ =
        std::make_unique<TSystemEditor>(parameters_, ProjectAnalysis(), ActiveProject(), scratch_);
    editorPanel_ = new TSystemEditorPanel(*editor_);
    form_->InstallSystemEditor(editorPanel_);

    flow_ = std::make_unique<TWorkspaceFlow>(ActiveProject(), ProjectAnalysis(), parameters_,
                                             store_, FeatureSwitches(), this);
    flow_->SetStepValidator(this);
    flow_->SetParts(this);
    results_ = std::make_unique<TResults>(ActiveProject(), ProjectAnalysis(), &parameters_);
    BuildPanels();
    // Every numeric edit exists now, so the parameter table can find them by name.
    fieldSource_ = std::make_unique<TWidgetParameterFieldSource>(form_);
    results_->StepInputs = [this] {
        TResultStepInputs inputs;
        inputs.projectName = ProjectName();
        inputs.oneTimeRebate = flow_->Utility().IncentiveOneTime();
        inputs.kvaKwIndex = flow_->Utility().DemandChargeUnit();
        return inputs;
    };

    BindViews();
    BindButtons();
    BindFlow();
    BindPanels();
    form_->installEventFilter(this);
}

TWorkspaceWindow::~TWorkspaceWindow()
{
    form_->removeEventFilter(this);
    // The panels refer to the models; the window goes first.
    resultPanels_.reset();
    delete form_;
}

void TWorkspaceWindow::Initialise()
{
    editor_->Initialise();
    parameters_.PushValuesIntoFields();
    editor_->ValidateDutyCycle(true);
    editorPanel_->Refresh();
}

void TWorkspaceWindow::SetLogFileChooser(std::function<QString(QWidget *)> chooser)
{
    editorPanel_->SetLogFileChooser(std::move(chooser));
}

TEditorUtilityLink TWorkspaceWindow::UtilityLink() const
{
    TEditorUtilityLink link;
    link.utilityName = flow_->Utility().UtilityName();
    link.incentiveOneTime = flow_->Utility().IncentiveOneTime();
    link.demandChargeUnit = flow_->Utility().DemandChargeUnit();
    return link;
}

// IEstimationWorkspace

void TWorkspaceWindow::ClearInfo()
{
    flow_->Customer().Clear();
}

void TWorkspaceWindow::LoadCustomerInfo()
{
    flow_->LoadCustomerInfo(ProjectDocument().LoadedInfo());
}

void TWorkspaceWindow::SelectSystem(int system)
{
    flow_->SetCurrentSystem(system);
    LoadSystemIntoEditor(system);
}

void TWorkspaceWindow::LoadSystemIntoEditor(int system)
{
    TEditorUtilityLink link = UtilityLink();
    if (editor_->LoadSystemIntoEditor(system, link)) {
        flow_->Utility().SetIncentiveOneTime(link.incentiveOneTime);
        flow_->Utility().SetDemandChargeUnit(link.demandChargeUnit);
        parameters_.PushValuesIntoFields();
        editorPanel_->Refresh();
    }
}

void TWorkspaceWindow::RefreshSystemCount()
{
    RefreshSystemCounter();
}

void TWorkspaceWindow::ShowWorkspace(bool existingProject)
{
    ShowModally({.ExistingProject = existingProject});
}

void TWorkspaceWindow::ShowNewProject(const TNewProjectChoice &choice)
{
    ShowModally({.ExistingProject = false,
                 .NewProjectPending = true,
                 .NewProjectApplication = choice.Application});
}

void TWorkspaceWindow::ShowModally(const TWorkspaceShowRequest &show)
{
    flow_->ShowWorkspace(show);
    editorPanel_->Refresh();
    form_->exec();
}

QString TWorkspaceWindow::ProjectName() const
{
    return flow_->Customer().Text(TCustomerField::ProjectName);
}

// IStepValidator

bool TWorkspaceWindow::ValidateDutyCycle(bool silent)
{
    return editor_->ValidateDutyCycle(silent);
}

// IWorkspaceParts

void TWorkspaceWindow::ApplySetupCaptions()
{
    utilityPanel_->RefreshCurrency();
    editor_->RefreshIncentiveUnitTexts();
    editorPanel_->RefreshLayout();
}

void TWorkspaceWindow::ApplyApplicationControls()
{
    editor_->ApplyApplicationControls();
}

void TWorkspaceWindow::SelectApplication(int application)
{
    editor_->SelectApplication(application);
}

void TWorkspaceWindow::RestoreDutyCycleDefaults()
{
    editor_->RestoreDutyCycleDefaults();
}

void TWorkspaceWindow::PrepareNewProjectEditor()
{
    TSystemEditorControls &controls = editor_->Controls;
    controls.AutoSearch = false;
    controls.Bypass_Option = false;
    controls.IncentiveOneTime = true;
    editorPanel_->RefreshControls();
}

void TWorkspaceWindow::EstimateMotorDefaults()
{
    editor_->EstimateFullLoadCurrent();
}

void TWorkspaceWindow::PushValuesIntoFields()
{
    parameters_.PushValuesIntoFields();
}

void TWorkspaceWindow::StoreEditorIntoSystem(int system)
{
    editor_->StoreEditorIntoSystem(system, UtilityLink());
}

void TWorkspaceWindow::ClearDutyCycleMarks()
{
    editor_->ResetDutyCycleMarkers();
}

void TWorkspaceWindow::AddSystem()
{
    systems_->AddSystem();
}

void TWorkspaceWindow::UpdateSystem(int system)
{
    systems_->UpdateSystem(system);
}

void TWorkspaceWindow::BuildSystemsTree()
{
    systems_->BuildSystemsTree();
}

void TWorkspaceWindow::RefreshSystemCounter()
{
    systems_->RefreshSystemCounter();
}

void TWorkspaceWindow::ResetResults()
{
    results_->ResetResults();
}

void TWorkspaceWindow::ShowResults(int system)
{
    results_->ShowResults(system);
}

void TWorkspaceWindow::ResetPaybackAxes()
{
    results_->ResetPaybackAxes();
}

QStringList TWorkspaceWindow::MissingControls() const
{
    QStringList missing;
    for (const TControlArrayEntry &entry : WorkspaceControlArrays()) {
        QObject *found = nullptr;
        switch (entry.kind) {
        case TControlKind::CheckBox:
            found = form_->findChild<QCheckBox *>(entry.name);
            break;
        case TControlKind::ComboBox:
            found = form_->findChild<QComboBox *>(entry.name);
            break;
        case TControlKind::Label:
            found = form_->findChild<QLabel *>(entry.name);
            break;
        case TControlKind::Panel:
            found = form_->findChild<QWidget *>(entry.name);
            break;
        }
        if (found == nullptr)
            missing.append(entry.name);
    }
    return missing;
}

bool TWorkspaceWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the window, for a message box or the program setup, takes what the number
    // edits show into their parameters.
    if (watched == form_ && event->type() == QEvent::WindowDeactivate)
        parameters_.PullFieldsIntoValues();
    if (watched == form_ && event->type() == QEvent::Close) {
        if (!flow_->CloseQuery()) {
            event->ignore();
            return true;
        }
        flow_->Closed();
    }
    return QObject::eventFilter(watched, event);
}
