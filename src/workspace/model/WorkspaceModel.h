#pragma once

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystem.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/model/WorkspaceParts.h"
#include "workspace/results/Results.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/systemstree/WorkspaceTreeHost.h"

#include <QObject>
#include <QString>
#include <memory>

class TNrxEnergyProjectAnalysis;
class TParameterTable;
class TProject;
class TReg;
struct TLoadedProjectInfo;

// The estimation workspace without windows: the system editor, the systems tree, the
// results and the step flow (customer, utility, report layout), bound to one project, its
// analysis, the parameter table and a settings store. The parts reach each other here:
// the flow's and the tree's requests go to the editor and the results, and the results
// read steps 1 and 2 through StepInputs. The window, the command line and the report
// all work on one of these; whoever shows it follows the parts' signals and the two
// below. While it lives the project takes its system order from its tree.
class TWorkspaceModel final : public QObject, private IWorkspaceParts, private IStepValidator
{
    Q_OBJECT

public:
    TWorkspaceModel(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                    TParameterTable &parameters, TReg &store, const TFeatureSwitches &switches,
                    QObject *parent = nullptr);
    ~TWorkspaceModel() override;
    TWorkspaceModel(const TWorkspaceModel &) = delete;
    TWorkspaceModel &operator=(const TWorkspaceModel &) = delete;

    TProject &Project() { return project_; }
    TNrxEnergyProjectAnalysis &Analysis() { return analysis_; }
    TParameterTable &Parameters() { return parameters_; }
    TReg &Store() { return store_; }
    TWorkspaceFlow &Flow() { return *flow_; }
    TSystemEditor &Editor() { return *editor_; }
    TSystemsTree &Systems() { return *systems_; }
    TResults &Results() { return *results_; }

    // What the results read from steps 1 and 2: the project name field, the step-2
    // "One-time" choice and the "KW"/"KVA" index.
    TResultStepInputs StepInputs() const;
    // What the editor carries over from and to step 2 when a system is loaded or stored.
    TEditorUtilityLink UtilityLink() const;
    // The project name as step 1 shows it.
    QString ProjectName() const;

    // The switches the parts were set up with: the lists, the tree's categories and what
    // the window shows and hides.
    const TFeatureSwitches &Switches() const { return switches_; }
    // Sets the parts up for `switches`, the process-wide ones that the editor reads, as
    // creation does: the editor's lists are filled again and the tree takes its categories
    // from them at its next rebuild. False, and nothing changes, when the parts have them.
    bool SetSwitches(const TFeatureSwitches &switches);

    // Once the parameter table is bound to its fields: the editor fills its lists, the
    // fields show the parameters' values and the duty cycle is checked without messages.
    void Initialise();
    // What the workspace shows once it opened on a project that was just opened, without
    // the window: the editor's lists for the project's units, the stored step-5 choices,
    // steps 1 and 2 from the project and `loaded` (the editor's rebate choices of the
    // file), the customer address block, and the systems tree.
    void Open(const TLoadedProjectInfo &loaded);
    // The program setup's settings changed (currency, power unit, unit system, CO2
    // factors, curves): the editor's motor power, units and captions follow at once, and
    // the results shown are shown again with the new settings.
    void FollowProgramSetup();
    // System `system` becomes the current one and is loaded into the editor.
    void SelectSystem(int system);
    // System `system` into the editor (step 2 takes its incentive interval and demand
    // charge unit) and its values into the fields; an index that names no record
    // changes nothing.
    void LoadSystemIntoEditor(int system);

Q_SIGNALS:
    // The program setup's currency, weight, head and power unit captions are to be shown
    // again (the editor's incentive unit texts are renewed already).
    void SetupCaptionsChanged();
    // A system was loaded into the editor: its controls and fields are new.
    void SystemLoaded(int system);

private:
    // The names of the project's systems, in slot order.
    QStringList SystemNames() const;
    // IStepValidator: the editor's duty-cycle check.
    bool ValidateDutyCycle(bool silent) override;

    // IWorkspaceParts: the flow's requests, each to the part it concerns.
    void ApplySetupCaptions() override;
    void ApplyApplicationControls() override;
    void SelectApplication(int application) override;
    void RestoreDutyCycleDefaults() override;
    void PrepareNewProjectEditor() override;
    void EstimateMotorDefaults() override;
    void PushValuesIntoFields() override;
    void StoreEditorIntoSystem(int system) override;
    void ClearDutyCycleMarks() override;
    void ProposeNewSystemName() override;
    bool NewSystemNameFree() override;
    void AddSystem() override;
    void UpdateSystem(int system) override;
    void BuildSystemsTree() override;
    void RefreshSystemCounter() override;
    void ResetResults() override;
    void ShowResults(int system) override;
    void ResetPaybackAxes() override;

    TProject &project_;
    TNrxEnergyProjectAnalysis &analysis_;
    TParameterTable &parameters_;
    TReg &store_;
    TFeatureSwitches switches_;
    // The record a store gathers the editor in before comparing.
    bool scratchCreated_ = false;
    TNrxEnergySystem scratch_;
    std::unique_ptr<TSystemEditor> editor_;
    std::unique_ptr<TWorkspaceFlow> flow_;
    std::unique_ptr<TResults> results_;
    std::unique_ptr<TSystemsTree> systems_;
    std::unique_ptr<TWorkspaceTreeHost> treeHost_;
};
