#pragma once

#include <functional>

class IWorkspaceParts;
class TResults;

// What the systems tree asks of the system editor and the results. The workspace answers
// with the same operations it gives the flow (IWorkspaceParts) plus three of its own;
// the tree never reaches into the editor or the results directly.
class ISystemsTreeHost
{
public:
    virtual ~ISystemsTreeHost() = default;

    // System editor.
    // System `system` into the editor's values and controls (the step-2 link included);
    // PushValuesIntoFields then shows them.
    virtual void LoadSystemIntoEditor(int system) = 0;
    virtual void PushValuesIntoFields() = 0;
    // Stores only what changed, and then marks the project modified.
    virtual void StoreEditorIntoSystem(int system) = 0;
    virtual void SelectApplication(int application) = 0;
    virtual void ApplyApplicationControls() = 0;

    // Results.
    virtual void ShowResults(int system) = 0;
    // The step-3 "Main System Data: " page of the system, and its results.
    virtual void ShowSystemData(int system) = 0;
    // The category page: the number of systems of the application and their power.
    virtual void ShowCategory(int application) = 0;
    // Every result field shows "N/A".
    virtual void ResetResults() = 0;
};

// The host a workspace plugs in: the editor requests go to the workspace's parts (as the
// flow's do), the step-3 pages to the results, and loading a system into the editor to
// `loadSystemIntoEditor`, which also shows the step-2 values the system carries.
class TWorkspaceTreeHost final : public ISystemsTreeHost
{
public:
    TWorkspaceTreeHost(IWorkspaceParts &parts, TResults &results,
                       std::function<void(int system)> loadSystemIntoEditor);

    void LoadSystemIntoEditor(int system) override;
    void PushValuesIntoFields() override;
    void StoreEditorIntoSystem(int system) override;
    void SelectApplication(int application) override;
    void ApplyApplicationControls() override;
    void ShowResults(int system) override;
    void ShowSystemData(int system) override;
    void ShowCategory(int application) override;
    void ResetResults() override;

private:
    IWorkspaceParts &parts_;
    TResults &results_;
    std::function<void(int)> loadSystemIntoEditor_;
};
