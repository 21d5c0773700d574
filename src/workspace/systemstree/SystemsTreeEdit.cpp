// TSystemsTree: editing, removing and calculating the selected system, the checks that
// guard them, and the overview's handlers.
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/UserMessages.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/systemstree/SystemsTreeTexts.h"

bool TSystemsTree::RequireSystems(TRequireMode mode)
{
    if (!project_.IsMultiSystem() || analysis_.SystemCount() > 0)
        return true;
    if (mode == TRequireMode::Tell) {
        UserMessages().Show(TMessageKind::Information, SystemsTreeText::NoSystems);
    } else if (mode == TRequireMode::Ask) {
        // The message interface has no Abort: Cancel takes its place and does the same.
        const TMessageAnswer answer =
            UserMessages().Ask(TMessageKind::Confirmation, SystemsTreeText::AddSystemQuestion,
                               TMessageButtons::YesNoCancel, TMessageAnswer::Yes);
        if (answer == TMessageAnswer::Yes) {
            // The question offers a new system, so the editor opens with the add bar.
            flow_.SetEditingExistingSystem(false);
            flow_.OpenSystemEditor();
        }
    }
    return false;
}

bool TSystemsTree::RequireCurrentSystem(TRequireMode mode)
{
    if (CurrentSystem() > 0)
        return true;
    if (mode != TRequireMode::Silent)
        UserMessages().Show(TMessageKind::Information, SystemsTreeText::SelectSystem);
    return false;
}

void TSystemsTree::EditSelectedSystem(bool silent)
{
    if (!project_.IsMultiSystem()) {
        flow_.OpenSystemEditor();
        flow_.ActivateStep(SystemStep);
        return;
    }
    if (!RequireSystems(TRequireMode::Ask))
        return;
    if (!RequireCurrentSystem(silent ? TRequireMode::Silent : TRequireMode::Tell))
        return;
    const int system = CurrentSystem();
    host_->LoadSystemIntoEditor(system);
    host_->PushValuesIntoFields();
    flow_.SetEditingExistingSystem(true);
    flow_.OpenSystemEditor();
    host_->ApplyApplicationControls();
}

bool TSystemsTree::RemoveSelectedSystem()
{
    if (!RequireSystems(TRequireMode::Tell) || !RequireCurrentSystem(TRequireMode::Tell))
        return false;
    const int removed = CurrentSystem();
    const int count = analysis_.SystemCount();
    if (!analysis_.IsValidSlot(removed))
        return false;
    // No is the answer of a run that cannot ask: nothing is lost unasked.
    if (UserMessages().Ask(TMessageKind::Confirmation, SystemsTreeText::DeleteQuestion,
                           TMessageButtons::YesNo, TMessageAnswer::No) != TMessageAnswer::Yes)
        return false;

    TNrxTreeNode node;
    if (tree_.FindByData(analysis_.System(removed), node))
        tree_.DeleteCursor();
    // The later systems move down one slot; their nodes follow them, so that each node
    // keeps showing its own system, now under its new number.
    for (int slot = removed + 1; slot <= count; ++slot) {
        analysis_.System(slot - 1)->Assign(analysis_.System(slot));
        if (tree_.FindByData(analysis_.System(slot), node)) {
            node.Data = analysis_.System(slot - 1);
            tree_.UpdateCursor(node);
        }
    }
    analysis_.SetSystemCount(count - 1);
    // Named once every node is in its place: an unnamed system is called after its place,
    // which the removal may have changed for any of them.
    for (int slot = 1; slot < count; ++slot) {
        if (tree_.FindByData(analysis_.System(slot), node)) {
            node.Text = NodeText(slot);
            tree_.UpdateCursor(node);
        }
    }
    project_.MarkModified();
    RefreshSystemCounter();

    if (!RequireSystems(TRequireMode::Silent))
        BuildSkeleton();
    SelectionChanged();
    return true;
}

void TSystemsTree::SystemCalculation()
{
    if (!RequireCurrentSystem(TRequireMode::Tell))
        return;
    const int system = CurrentSystem();
    host_->LoadSystemIntoEditor(system);
    host_->PushValuesIntoFields();
    host_->ShowResults(system);
    flow_.ActivateStep(ResultsStep);
    flow_.ShowSystemCalculation();
}

void TSystemsTree::AddSystemClick()
{
    flow_.SetEditingExistingSystem(false);
    flow_.OpenSystemEditor();
}

void TSystemsTree::mnuEditSystemClick()
{
    EditSelectedSystem(false);
}

void TSystemsTree::tvwSystemsDblClick()
{
    EditSelectedSystem(true);
}

void TSystemsTree::mnuRemoveSystemClick()
{
    RemoveSelectedSystem();
    if (analysis_.SystemCount() == 0)
        host_->ResetResults();
}

void TSystemsTree::SystemCalcClick()
{
    SystemCalculation();
}

bool TSystemsTree::tvwSystemsCollapsing(TNrxTreeNodeId node) const
{
    return tree_.Collapsing(node);
}

bool TSystemsTree::tvwSystemsMouseDown(TNrxTreeNodeId node, bool leftButton)
{
    return tree_.MouseDown(node, leftButton);
}

bool TSystemsTree::tvwSystemsDragOver(TNrxTreeNodeId target, bool fromThisTree) const
{
    return tree_.DragOver(target, fromThisTree);
}

bool TSystemsTree::tvwSystemsDragDrop(TNrxTreeNodeId target)
{
    if (!tree_.DragDrop(target))
        return false;
    // The order is saved with the project: a new order is a change to save.
    project_.MarkModified();
    SelectionChanged();
    return true;
}

void TSystemsTree::BitBtn25Click()
{
    flow_.ActivateStep(FirstStep);
}

bool TSystemsTree::AddImportedSystems(const std::vector<std::unique_ptr<TNrxEnergySystem>> &systems)
{
    const int count = analysis_.SystemCount();
    const int total = count + static_cast<int>(systems.size());
    if (systems.empty() || total > MaxSystems)
        return false;
    analysis_.SetSystemCount(total);
    for (int i = 0; i < static_cast<int>(systems.size()); ++i)
        analysis_.System(count + 1 + i)->Assign(systems[static_cast<std::size_t>(i)].get());
    // As "&Add System" does: the first systems replace "No Systems Defined" by the
    // application categories, and the last system added is the one selected and shown.
    if (count == 0 && !BuildSkeleton()) {
        analysis_.SetSystemCount(count);
        return false;
    }
    SetCurrentSystem(total);
    for (int system = count + 1; system <= total; ++system)
        AddSystemNode(system);
    SelectionChanged();
    RefreshSystemCounter();
    project_.MarkModified();
    return true;
}
