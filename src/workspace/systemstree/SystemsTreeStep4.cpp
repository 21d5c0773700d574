// TSystemsTree: the step-4 overview's buttons that work on the current system.
#include "project/Project.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/systemstree/WorkspaceTreeHost.h"

void TSystemsTree::BitBtn12Click()
{
    // A multi-system project needs at least one system (the user is asked) and a current system
    // (the user is told). A single-system project goes on with CurrentSystem() directly.
    if (project_.IsMultiSystem() &&
        (!RequireSystems(TRequireMode::Ask) || !RequireCurrentSystem(TRequireMode::Tell)))
        return;
    const int system = CurrentSystem();
    host_->LoadSystemIntoEditor(system);
    // This comes after LoadSystemIntoEditor because it shows the values that loading put into the
    // editor.
    host_->PushValuesIntoFields();
    host_->ShowResults(system);
    flow_.ShowSystemCalculation();
    flow_.SetReturnToStep4(true);
}

void TSystemsTree::BitBtn13Click()
{
    EditSelectedSystem(false);
    flow_.SetReturnToStep4(true);
}

void TSystemsTree::BitBtn14Click()
{
    // The payback view needs systems to exist but not a current system.
    if (project_.IsMultiSystem() && !RequireSystems(TRequireMode::Ask))
        return;
    host_->ShowResults(CurrentSystem());
    flow_.ShowProjectPayback();
}
