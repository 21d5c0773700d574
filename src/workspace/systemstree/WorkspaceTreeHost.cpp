/*
 * Forwards each request from the systems tree to one of three targets. Editor work, ShowResults
 * and ResetResults go to the workspace parts, and the step-3 system and category pages go to the
 * results object. Loading a system into the editor goes to a stored callback. The host holds only
 * references to the parts and the results plus that callback, so both objects must outlive it.
 */
#include "workspace/systemstree/WorkspaceTreeHost.h"

#include "workspace/model/WorkspaceParts.h"
#include "workspace/results/Results.h"

#include <utility>

TWorkspaceTreeHost::TWorkspaceTreeHost(IWorkspaceParts &parts, TResults &results,
                                       std::function<void(int)> loadSystemIntoEditor)
    : parts_(parts), results_(results), loadSystemIntoEditor_(std::move(loadSystemIntoEditor))
{
}

void TWorkspaceTreeHost::LoadSystemIntoEditor(int system)
{
    // An empty callback makes loading do nothing, while every other request is still answered.
    if (loadSystemIntoEditor_)
        loadSystemIntoEditor_(system);
}

void TWorkspaceTreeHost::PushValuesIntoFields()
{
    parts_.PushValuesIntoFields();
}

void TWorkspaceTreeHost::StoreEditorIntoSystem(int system)
{
    parts_.StoreEditorIntoSystem(system);
}

void TWorkspaceTreeHost::SelectApplication(int application)
{
    parts_.SelectApplication(application);
}

void TWorkspaceTreeHost::ApplyApplicationControls()
{
    parts_.ApplyApplicationControls();
}

void TWorkspaceTreeHost::ShowResults(int system)
{
    parts_.ShowResults(system);
}

void TWorkspaceTreeHost::ShowSystemData(int system)
{
    // The step-3 pages go straight to TResults, while ShowResults goes through the parts.
    results_.ShowSystemData(system);
}

void TWorkspaceTreeHost::ShowCategory(int application)
{
    results_.ShowCategory(application);
}

void TWorkspaceTreeHost::ResetResults()
{
    parts_.ResetResults();
}
