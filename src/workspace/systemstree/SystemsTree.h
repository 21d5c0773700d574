#pragma once

#include "engine/FeatureSwitches.h"
#include "project/Project.h"
#include "workspace/systemstree/NrxTreeModel.h"
#include "workspace/systemstree/WorkspaceTreeHost.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <vector>

class TNrxEnergyProjectAnalysis;
class TNrxEnergySystem;
class TWorkspaceFlow;

// How RequireSystems and RequireCurrentSystem answer a failure.
enum class TRequireMode
{
    Silent,
    Tell, // shows a message
    Ask,  // RequireSystems only: offers to add a system
};

// The information pages beside the tree (tpcSystems).
enum class TInfoPage
{
    Navigation,         // ttsNavigation
    ApplicationSystems, // ttsApplTypeAggr
    MainSystemData,     // ttsMainSystemData
    DutyCycleData,      // ttsDutyCycleData
};

// The pages whose tabs stay visible besides the active one.
using TNrxVisibleTabs = std::vector<TInfoPage>;

// Which information page is shown, which tabs are visible, and the category page's
// caption.
struct TInfoPagesView
{
    TInfoPage Active = TInfoPage::Navigation;
    TNrxVisibleTabs Visible{TInfoPage::Navigation};
    QString ApplicationCaption;

    bool IsVisible(TInfoPage page) const;
    bool operator==(const TInfoPagesView &) const = default;
};

// The step-4 list of the defined systems (cboDefinedSystems), in tree order.
struct TDefinedSystemEntry
{
    QString Text;
    int System = 0;

    bool operator==(const TDefinedSystemEntry &) const = default;
};

struct TDefinedSystemsList
{
    std::vector<TDefinedSystemEntry> Entries;
    int Selected = -1;
    bool Visible = false;

    bool operator==(const TDefinedSystemsList &) const = default;
};

// The systems of a multi-system project as the step-3 project overview manages them: the
// tree with its categories, adding, updating, editing, removing and reordering systems,
// the information page for the selection, the step-4 list of systems, the system counter
// and the system order that the project file and the report follow.
//
// The current system lives in the workspace flow; the editor and the results are reached
// through ISystemsTreeHost. While this object lives, the project takes its system order
// from the tree.
class TSystemsTree final : public QObject
{
    Q_OBJECT

public:
    TSystemsTree(TProject &project, TNrxEnergyProjectAnalysis &analysis, TWorkspaceFlow &flow,
                 const TFeatureSwitches &switches, QObject *parent = nullptr);
    ~TSystemsTree() override;

    // Not owned; nullptr restores one that does nothing.
    void SetHost(ISystemsTreeHost *host);
    // The switches that decide the categories and tabs from the next rebuild on.
    void SetSwitches(const TFeatureSwitches &switches) { switches_ = switches; }

    TNrxTreeModel &Tree() { return tree_; }
    const TNrxTreeModel &Tree() const { return tree_; }

    // Operations of the workspace.
    void BuildSystemsTree();
    // "&Add System" of the editor: the editor becomes a new system at the end; the
    // 251st is refused.
    void AddSystem();
    // "&Update System": the editor into system `system`; its node moves when the
    // application changed.
    void UpdateSystem(int system);
    // Systems read from a survey file, added after the existing ones as "&Add System"
    // adds one: slots, tree nodes, order and the modified mark follow. Nothing is added
    // when they would pass the limit of systems.
    bool AddImportedSystems(const std::vector<std::unique_ptr<TNrxEnergySystem>> &systems);
    // Opens the editor on the selected system; `silent` leaves out the message about
    // a missing selection.
    void EditSelectedSystem(bool silent);
    // Asks, removes the selected system and closes the gap in the slots; true when it
    // was removed.
    bool RemoveSelectedSystem();
    void SelectionChanged();
    void RefreshSystemList();
    void SystemCalculation();
    bool RequireSystems(TRequireMode mode);
    bool RequireCurrentSystem(TRequireMode mode);
    void RefreshSystemCounter();

    // The slot numbers in tree order, then 0; a single-system project is just slot 1.
    std::array<int, MaxSystems> SystemOrder() const;
    // The slots of the system nodes in display order. Slots the tree does not show (an
    // application without a category, a tree not built yet) follow in slot order, so
    // that nothing saved from here goes missing.
    std::vector<int> SystemTreeOrder() const;

    // The slot of a system record among the project's systems; 0 when it is none of them.
    int SystemIndexOf(const TNrxEnergySystem *system) const;
    // The category index of an application, -1 when it has none; and back.
    int CategoryOfApplication(int application) const;
    int ApplicationOfCategory(int category) const;

    // What the overview shows.
    const TInfoPagesView &InfoPages() const { return pages_; }
    const TDefinedSystemsList &DefinedSystems() const { return definedSystems_; }
    QString SystemCounterText() const { return counterText_; }

    // Handlers of the overview's controls.
    void AddSystemClick();
    void mnuEditSystemClick();
    void tvwSystemsDblClick();
    void mnuRemoveSystemClick();
    void SystemCalcClick();
    void tvwSystemsClick(TNrxTreeNodeId node);
    bool tvwSystemsCollapsing(TNrxTreeNodeId node) const;
    bool tvwSystemsMouseDown(TNrxTreeNodeId node, bool leftButton);
    bool tvwSystemsDragOver(TNrxTreeNodeId target, bool fromThisTree) const;
    bool tvwSystemsDragDrop(TNrxTreeNodeId target);
    void ProjectNameExit();
    void cboDefinedSystemsChange(int index);
    void BitBtn25Click();
    // Step 4: "&System Calculation", "&Edit/View System" and "&Payback Graph Total
    // Project" of the overview.
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    // The user chose the tab of `page` (tpcSystems); a page whose tab is hidden is ignored.
    void InfoPageChosen(TInfoPage page);

    // The project's systems were replaced (opened, emptied, closed): the tree no longer
    // shows them until it is built again.
    void SystemsReplaced();

Q_SIGNALS:
    void InfoPagesChanged();
    void DefinedSystemsChanged();
    void SystemCounterChanged(const QString &text);

private:
    // Step 1 of BuildSystemsTree: root and categories; false when the tree cannot be made.
    bool BuildSkeleton();
    void AddSystemNode(int system);
    TNrxTreeViewSettings Settings(bool applicationCategories);
    TNrxTreeViewSettings RootSettings() const;
    QString NodeText(int system) const;
    int CurrentSystem() const;
    void SetCurrentSystem(int system);
    void ShowPages(TInfoPage active, const TNrxVisibleTabs &shown);

    TProject &project_;
    TNrxEnergyProjectAnalysis &analysis_;
    TWorkspaceFlow &flow_;
    TFeatureSwitches switches_;
    ISystemsTreeHost *host_;
    TNrxTreeModel tree_;
    // The application of each category index of the last build.
    std::vector<int> categoryApplications_;
    TInfoPagesView pages_;
    TDefinedSystemsList definedSystems_;
    QString counterText_;
};
