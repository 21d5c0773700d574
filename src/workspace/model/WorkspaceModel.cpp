/*
 * Builds the workspace parts, wires them to each other and stands behind the flow as its step
 * validator and parts. The constructor creates the editor, the flow, the results, the tree and the
 * tree host in that order, because each later part takes references to earlier ones. Most of the
 * private overrides hand one flow request to one part. The step inputs and the utility link are
 * read live from the flow's customer and utility steps at call time, with no copy kept.
 */
#include "workspace/model/WorkspaceModel.h"

#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/ProjectInfo.h"
#include "project/UserMessages.h"
#include "workspace/editor/NewSystemName.h"

namespace {

// "Name:" holds at most this many characters.
constexpr int SystemNameLength = 45;

} // namespace

// scratchCreated_ is declared before scratch_, so it already holds false when scratch_ is built
// from it.
TWorkspaceModel::TWorkspaceModel(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                                 TParameterTable &parameters, TReg &store,
                                 const TFeatureSwitches &switches, QObject *parent)
    : QObject(parent), project_(project), analysis_(analysis), parameters_(parameters),
      store_(store), switches_(switches), scratch_(scratchCreated_)
{
    editor_ = std::make_unique<TSystemEditor>(parameters_, analysis_, project_, scratch_);
    flow_ = std::make_unique<TWorkspaceFlow>(project_, analysis_, parameters_, store_, switches);
    flow_->SetStepValidator(this);
    flow_->SetParts(this);
    results_ = std::make_unique<TResults>(project_, analysis_);
    // The lambda captures this, so the results read steps 1 and 2 through the flow at every call.
    results_->StepInputs = [this] { return StepInputs(); };
    systems_ = std::make_unique<TSystemsTree>(project_, analysis_, *flow_, switches);
    IWorkspaceParts &parts = *this;
    // The tree host needs *results_, so the results must exist before it; a system chosen in the
    // tree is loaded into the editor through the callback.
    treeHost_ = std::make_unique<TWorkspaceTreeHost>(
        parts, *results_, [this](int system) { LoadSystemIntoEditor(system); });
    systems_->SetHost(treeHost_.get());

    TSystemsTree *systems = systems_.get();
    // The lambda's context object is systems, so the connection ends when the tree is destroyed.
    connect(&flow_->Customer(), &TCustomerInfoStep::ProjectNameLeft, systems,
            [systems] { systems->ProjectNameExit(); });
}

// The unique_ptr members go in reverse order: the tree host first, then the tree, the results, the
// flow and the editor. The tree loses its host before that, and the flow falls back to its
// built-in parts and validator.
TWorkspaceModel::~TWorkspaceModel()
{
    // The tree and the flow call back into the parts while they go; they go first.
    systems_->SetHost(nullptr);
    flow_->SetParts(nullptr);
    flow_->SetStepValidator(nullptr);
}

TResultStepInputs TWorkspaceModel::StepInputs() const
{
    TResultStepInputs inputs;
    inputs.projectName = ProjectName();
    inputs.oneTimeRebate = flow_->Utility().IncentiveOneTime();
    inputs.kvaKwIndex = flow_->Utility().DemandChargeUnit();
    return inputs;
}

TEditorUtilityLink TWorkspaceModel::UtilityLink() const
{
    TEditorUtilityLink link;
    link.utilityName = flow_->Utility().UtilityName();
    link.incentiveOneTime = flow_->Utility().IncentiveOneTime();
    link.demandChargeUnit = flow_->Utility().DemandChargeUnit();
    return link;
}

QString TWorkspaceModel::ProjectName() const
{
    return flow_->Customer().Text(TCustomerField::ProjectName);
}

bool TWorkspaceModel::SetSwitches(const TFeatureSwitches &switches)
{
    // Equal switches return early, so the editor's lists are not filled again for nothing.
    if (switches == switches_)
        return false;
    switches_ = switches;
    flow_->SetSwitches(switches);
    systems_->SetSwitches(switches);
    editor_->RefillLists();
    return true;
}

void TWorkspaceModel::Initialise()
{
    editor_->Initialise();
    parameters_.PushValuesIntoFields();
    editor_->ValidateDutyCycle(true);
}

void TWorkspaceModel::Open(const TLoadedProjectInfo &loaded)
{
    // The editor's lists come first, then the stored report layout, steps 1 and 2 from `loaded`,
    // the address block built from them, and last the tree.
    editor_->Initialise();
    flow_->ReportLayout().Load(store_);
    flow_->LoadCustomerInfo(loaded);
    flow_->Customer().RebuildAddressBlock();
    systems_->BuildSystemsTree();
}

void TWorkspaceModel::FollowProgramSetup()
{
    ApplySetupCaptions();
    results_->ShowAgain();
}

void TWorkspaceModel::SelectSystem(int system)
{
    flow_->SetCurrentSystem(system);
    LoadSystemIntoEditor(system);
}

void TWorkspaceModel::LoadSystemIntoEditor(int system)
{
    TEditorUtilityLink link = UtilityLink();
    // On a failed load this returns before step 2 or the fields are touched, and no SystemLoaded
    // is emitted.
    if (!editor_->LoadSystemIntoEditor(system, link))
        return;
    // The link was read from step 2 before the load; whatever it holds after the load is written
    // back, which is how step 2 takes the system's incentive interval and demand charge unit.
    flow_->Utility().SetIncentiveOneTime(link.incentiveOneTime);
    flow_->Utility().SetDemandChargeUnit(link.demandChargeUnit);
    parameters_.PushValuesIntoFields();
    Q_EMIT SystemLoaded(system);
}

bool TWorkspaceModel::ValidateDutyCycle(bool silent)
{
    return editor_->ValidateDutyCycle(silent);
}

void TWorkspaceModel::ApplySetupCaptions()
{
    editor_->FollowPowerUnit();
    editor_->RefreshIncentiveUnitTexts();
    Q_EMIT SetupCaptionsChanged();
}

void TWorkspaceModel::ApplyApplicationControls()
{
    editor_->ApplyApplicationControls();
}

void TWorkspaceModel::SelectApplication(int application)
{
    editor_->SelectApplication(application);
}

void TWorkspaceModel::RestoreDutyCycleDefaults()
{
    editor_->RestoreDutyCycleDefaults();
}

void TWorkspaceModel::PrepareNewProjectEditor()
{
    editor_->PrepareNewProject();
}

void TWorkspaceModel::EstimateMotorDefaults()
{
    editor_->EstimateFullLoadCurrent();
}

void TWorkspaceModel::PushValuesIntoFields()
{
    parameters_.PushValuesIntoFields();
}

void TWorkspaceModel::StoreEditorIntoSystem(int system)
{
    // Whoever changed the power unit, the field's number is read in the unit it is in.
    editor_->FollowPowerUnit();
    editor_->StoreEditorIntoSystem(system, UtilityLink());
}

void TWorkspaceModel::ClearDutyCycleMarks()
{
    editor_->ResetDutyCycleMarkers();
}

QStringList TWorkspaceModel::SystemNames() const
{
    QStringList names;
    // Slots run from 1 to SystemCount and empty slots are skipped, so the list can be shorter:
    // with a count of 3 and slot 2 empty it holds two names.
    for (int slot = 1; slot <= analysis_.SystemCount(); ++slot) {
        if (const TNrxEnergySystem *system = analysis_.System(slot))
            names.append(QString::fromStdString(system->SystemName()));
    }
    return names;
}

void TWorkspaceModel::ProposeNewSystemName()
{
    // The new name starts from the editor's current one and must differ from every name in
    // SystemNames, within the 45-character limit of the name field.
    editor_->SetSystemName(
        FreeSystemName(editor_->Controls.SystemIndentification, SystemNames(), SystemNameLength));
}

bool TWorkspaceModel::NewSystemNameFree()
{
    const QString name = editor_->Controls.SystemIndentification;
    // QStringList::contains compares case-sensitively by default, so a name that differs from an
    // existing one only in case counts as free.
    if (!SystemNames().contains(name))
        return true;
    UserMessages().Show(TMessageKind::Information, SystemNameTakenText(name));
    return false;
}

void TWorkspaceModel::AddSystem()
{
    systems_->AddSystem();
}

void TWorkspaceModel::UpdateSystem(int system)
{
    systems_->UpdateSystem(system);
}

void TWorkspaceModel::BuildSystemsTree()
{
    systems_->BuildSystemsTree();
}

void TWorkspaceModel::RefreshSystemCounter()
{
    systems_->RefreshSystemCounter();
}

void TWorkspaceModel::ResetResults()
{
    results_->ResetResults();
}

void TWorkspaceModel::ShowResults(int system)
{
    results_->ShowResults(system);
}

void TWorkspaceModel::ResetPaybackAxes()
{
    results_->ResetPaybackAxes();
}
