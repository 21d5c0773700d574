/*
 * Builds and keeps the step-3 tree of a multi-system project: a root named after the project, one
 * category per offered application, and one node for each system slot whose application has a
 * category. A multi-system project with no systems gets a single "No Systems Defined" category
 * instead. Slots are 1-based and the current slot lives in the workspace flow.
 * categoryApplications_ maps category indices to applications as of the last Settings call, so
 * AddSystemNode is only meaningful after BuildSkeleton. A do-nothing host stands in until SetHost.
 */
#include "workspace/systemstree/SystemsTree.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/UserMessages.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/results/ResultFormat.h"
#include "workspace/systemstree/SystemDataNames.h"
#include "workspace/systemstree/SystemsTreeTexts.h"

#include <algorithm>

namespace {

// Without a workspace around it the tree asks nothing of the editor or the results.
class TAbsentHost final : public ISystemsTreeHost
{
public:
    void LoadSystemIntoEditor(int) override {}
    void PushValuesIntoFields() override {}
    void StoreEditorIntoSystem(int) override {}
    void SelectApplication(int) override {}
    void ApplyApplicationControls() override {}
    void ShowResults(int) override {}
    void ShowSystemData(int) override {}
    void ShowCategory(int) override {}
    void ResetResults() override {}
};

ISystemsTreeHost &AbsentHost()
{
    // A function-local static gives one shared host that outlives every tree, so host_ never needs
    // a null check.
    static TAbsentHost host;
    return host;
}

struct TApplicationCategory
{
    int application;
    TFeature feature;
    int image;
};

// The categories in display order, each while its application is offered.
constexpr std::array<TApplicationCategory, 3> ApplicationCategories{{
    {FanApplication, TFeature::Fan, TreeImage::Fan},
    {PumpApplication, TFeature::Pump, TreeImage::Pump},
    {CoolingTowerApplication, TFeature::CoolingTower, TreeImage::CoolingTower},
}};

} // namespace

bool TInfoPagesView::IsVisible(TInfoPage page) const
{
    return std::find(Visible.begin(), Visible.end(), page) != Visible.end();
}

TSystemsTree::TSystemsTree(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                           TWorkspaceFlow &flow, const TFeatureSwitches &switches, QObject *parent)
    : QObject(parent), project_(project), analysis_(analysis), flow_(flow), switches_(switches),
      host_(&AbsentHost())
{
    // The callback captures this, so the destructor clears it before the tree goes away.
    project_.SystemTreeOrder = [this] { return SystemTreeOrder(); };
    counterText_ = NumberText(analysis_.SystemCount(), 0);
}

TSystemsTree::~TSystemsTree()
{
    project_.SystemTreeOrder = nullptr;
}

void TSystemsTree::SetHost(ISystemsTreeHost *host)
{
    // Null falls back to the do-nothing host rather than being stored.
    host_ = host != nullptr ? host : &AbsentHost();
}

int TSystemsTree::CurrentSystem() const
{
    return flow_.CurrentSystem();
}

void TSystemsTree::SetCurrentSystem(int system)
{
    flow_.SetCurrentSystem(system);
}

int TSystemsTree::SystemIndexOf(const TNrxEnergySystem *system) const
{
    if (system == nullptr)
        return 0;
    // Records are matched by address, so a copy with equal contents but another address gives 0.
    for (int slot = 1; slot <= analysis_.SystemCount(); ++slot) {
        if (analysis_.System(slot) == system)
            return slot;
    }
    return 0;
}

int TSystemsTree::CategoryOfApplication(int application) const
{
    const auto found =
        std::find(categoryApplications_.begin(), categoryApplications_.end(), application);
    // The index is the position in the last build's list: with pumps disabled, fan is 0, cooling
    // tower is 1, and pump is -1.
    return found != categoryApplications_.end()
               ? static_cast<int>(found - categoryApplications_.begin())
               : -1;
}

int TSystemsTree::ApplicationOfCategory(int category) const
{
    // Anything out of range, including -1, gives -1.
    return category >= 0 && category < static_cast<int>(categoryApplications_.size())
               ? categoryApplications_[static_cast<std::size_t>(category)]
               : -1;
}

QString TSystemsTree::NodeText(int system) const
{
    // A missing record is shown as unnamed.
    const TNrxEnergySystem *record = analysis_.System(system);
    // An unnamed system is called after its place, which it keeps through a save.
    return SystemText(project_.SystemPosition(system),
                      record != nullptr ? record->SystemName() : std::string());
}

TNrxTreeViewSettings TSystemsTree::RootSettings() const
{
    TNrxTreeViewSettings settings;
    settings.RootImageIndex = TreeImage::Project;
    settings.RootSelectedImageIndex = TreeImage::Project;
    settings.RootText =
        SystemsTreeText::RootText(flow_.Customer().Text(TCustomerField::ProjectName));
    return settings;
}

TNrxTreeViewSettings TSystemsTree::Settings(bool applicationCategories)
{
    TNrxTreeViewSettings settings = RootSettings();
    // Cleared first so the placeholder layout leaves no mapping; every application then maps to
    // -1, and AddSystemNode adds nothing.
    categoryApplications_.clear();
    if (!applicationCategories) {
        settings.Categories.push_back(
            {TreeImage::Fan, TreeImage::Fan, SystemsTreeText::NoSystemsDefined});
        return settings;
    }
    for (const TApplicationCategory &category : ApplicationCategories) {
        // A disabled application gets no category, so its systems get no node, yet SystemTreeOrder
        // still lists their slots.
        if (switches_.IsDisabled(category.feature))
            continue;
        categoryApplications_.push_back(category.application);
        settings.Categories.push_back(
            {category.image, category.image, SystemsTreeText::CategoryText(category.application)});
    }
    return settings;
}

bool TSystemsTree::BuildSkeleton()
{
    tree_.Clear();
    // A single-system project always gets application categories; a multi-system one gets them
    // only once it has a system.
    const bool applicationCategories = !project_.IsMultiSystem() || analysis_.SystemCount() > 0;
    return tree_.Create(Settings(applicationCategories));
}

void TSystemsTree::AddSystemNode(int system)
{
    // When no system is current, the last slot becomes current before any node is marked selected.
    if (CurrentSystem() <= 0)
        SetCurrentSystem(analysis_.SystemCount());
    const TNrxEnergySystem *record = analysis_.System(system);
    if (record == nullptr)
        return;
    TNrxTreeNode node;
    node.CategoryIndex = CategoryOfApplication(record->ApplicationType());
    // A system whose application has no category in the last build gets no node.
    if (node.CategoryIndex < 0)
        return;
    // FindByData and SystemTreeOrder find the slot again through this record pointer.
    node.Data = analysis_.System(system);
    node.Selected = system == CurrentSystem();
    node.ImageIndex = TreeImage::System;
    node.SelectedImageIndex = TreeImage::System;
    node.Text = NodeText(system);
    tree_.AddNode(node);
}

void TSystemsTree::BuildSystemsTree()
{
    if (BuildSkeleton()) {
        const int count = analysis_.SystemCount();
        if (count > 0) {
            // After a build the last system is current, so its node is the one marked selected.
            SetCurrentSystem(count);
            for (int system = 1; system <= count; ++system)
                AddSystemNode(system);
        }
    }
    // Runs even when the skeleton could not be made.
    SelectionChanged();
    // The counter shows the systems of the tree just built, whatever showed before.
    RefreshSystemCounter();
}

void TSystemsTree::AddSystem()
{
    const int count = analysis_.SystemCount();
    if (count >= MaxSystems) {
        UserMessages().Show(TMessageKind::Information, SystemsTreeText::MaximumReached);
        return;
    }
    const int system = count + 1;
    // The count is raised first, so the new slot exists when the editor is stored into it.
    analysis_.SetSystemCount(system);
    SetCurrentSystem(system);
    host_->StoreEditorIntoSystem(system);
    // The first system replaces the placeholder skeleton with application categories before its
    // node is added.
    if (count == 0 && !BuildSkeleton())
        return;
    AddSystemNode(system);
    SelectionChanged();
    host_->ShowResults(system);
    RefreshSystemCounter();
}

void TSystemsTree::UpdateSystem(int system)
{
    if (!analysis_.IsValidSlot(system))
        return;
    host_->StoreEditorIntoSystem(system);
    TNrxTreeNode node;
    if (tree_.FindByData(analysis_.System(system), node)) {
        // The category is recomputed because the application may have changed; UpdateCursor
        // receives the new index.
        node.CategoryIndex = CategoryOfApplication(analysis_.System(system)->ApplicationType());
        node.Text = NodeText(system);
        tree_.UpdateCursor(node);
    }
    SelectionChanged();
    host_->ShowResults(system);
    RefreshSystemCounter();
}

void TSystemsTree::RefreshSystemCounter()
{
    const QString text = NumberText(analysis_.SystemCount(), 0);
    counterText_ = text;
    // Emitted on every refresh, even when the text has not changed.
    Q_EMIT SystemCounterChanged(text);
}

std::vector<int> TSystemsTree::SystemTreeOrder() const
{
    const int count = analysis_.SystemCount();
    // The vector is indexed by slot, with index 0 unused; SystemIndexOf never exceeds count, so
    // every index stays in range.
    std::vector<bool> listed(static_cast<std::size_t>(count) + 1, false);
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(count));
    // Before the tree is ready no node is read, and the order is plain slot order.
    if (tree_.IsReady()) {
        for (TNrxTreeNodeId node : tree_.SystemNodes()) {
            const int slot = SystemIndexOf(tree_.Record(node).Data);
            // Nodes that are not systems give 0 and are skipped, as are repeated slots. For
            // example, count 4 with nodes for 3 and 1 gives 3, 1, 2, 4.
            if (slot > 0 && !listed[static_cast<std::size_t>(slot)]) {
                listed[static_cast<std::size_t>(slot)] = true;
                order.push_back(slot);
            }
        }
    }
    for (int slot = 1; slot <= count; ++slot) {
        if (!listed[static_cast<std::size_t>(slot)])
            order.push_back(slot);
    }
    return order;
}

std::array<int, MaxSystems> TSystemsTree::SystemOrder() const
{
    std::array<int, MaxSystems> order{};
    // A single-system project gives {1, 0, 0, ...}.
    if (!project_.IsMultiSystem()) {
        order[0] = 1;
        return order;
    }
    const std::vector<int> ordered = SystemTreeOrder();
    // The copy stops at MaxSystems; the remaining entries stay 0 from value initialization.
    std::copy_n(ordered.begin(), std::min(ordered.size(), order.size()), order.begin());
    return order;
}

void TSystemsTree::SystemsReplaced()
{
    tree_.Clear();
    // Clearing the mapping stops AddSystemNode from using stale categories until the next build.
    categoryApplications_.clear();
}

void TSystemsTree::ProjectNameExit()
{
    // Only the root's text and images are reset; categories and nodes stay.
    tree_.SetRoot(RootSettings());
}
