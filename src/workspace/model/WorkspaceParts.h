#pragma once

// The duty-cycle check that guards leaving a step, closing the window and leaving the
// system editor. The system editor answers it.
class IStepValidator
{
public:
    virtual ~IStepValidator() = default;

    // True when the ten flow percentages are distinct (per alternate-rate state) and the
    // ten time shares add up to 100. Refreshes the duty-cycle displays; unless `silent`,
    // an unacceptable duty cycle is also reported to the user.
    virtual bool ValidateDutyCycle(bool silent) = 0;
};

// What the workspace flow asks of the other parts of the workspace: the system editor,
// the systems tree and the results. The workspace model (TWorkspaceModel) implements it by
// handing each request to the part concerned; without one the requests do nothing.
class IWorkspaceParts
{
public:
    virtual ~IWorkspaceParts() = default;

    // System editor.
    // The program setup's currency, weight, head and power unit captions.
    virtual void ApplySetupCaptions() = 0;
    // The application controls for the application selected in the editor.
    virtual void ApplyApplicationControls() = 0;
    virtual void SelectApplication(int application) = 0;
    virtual void RestoreDutyCycleDefaults() = 0;
    // A new project's editor: "Automatic catalog reference" and "Bypass required"
    // unchecked, the editor's incentive "One-time".
    virtual void PrepareNewProjectEditor() = 0;
    // Motor efficiency and full-load current from the motor power.
    virtual void EstimateMotorDefaults() = 0;
    // Every numeric edit shows its parameter's value.
    virtual void PushValuesIntoFields() = 0;
    // Stores only what changed, and then marks the project modified.
    virtual void StoreEditorIntoSystem(int system) = 0;
    // The duplicate marker is cleared and the duty-cycle total reads "100 %" in black.
    virtual void ClearDutyCycleMarks() = 0;

    // The editor opens for a new system of a multi-system project: the name it keeps from
    // the last system as a template becomes one that no system of the project has.
    virtual void ProposeNewSystemName() {}
    // False, after telling the user, when a system of the project has the editor's name.
    virtual bool NewSystemNameFree() { return true; }

    // Systems tree.
    virtual void AddSystem() = 0;
    virtual void UpdateSystem(int system) = 0;
    // Builds the tree with all systems and selects the last one.
    virtual void BuildSystemsTree() = 0;
    virtual void RefreshSystemCounter() = 0;

    // Results.
    // Every result field shows "N/A".
    virtual void ResetResults() = 0;
    virtual void ShowResults(int system) = 0;
    // Both payback x-axis lists show their fifth entry, "5 Years".
    virtual void ResetPaybackAxes() = 0;
};
