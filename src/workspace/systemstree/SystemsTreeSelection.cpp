// TSystemsTree: what follows a change of the selection: the current system, the
// information page and the step-4 list of systems.
#include "engine/NrxEnergyProjectAnalysis.h"
#include "workspace/systemstree/SystemDataNames.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/systemstree/SystemsTreeTexts.h"

// Rebuilds the information-page view from the tree's selection. It emits InfoPagesChanged only
// when the new view differs from pages_, and it refreshes the step-4 list at the end whatever was
// selected.
void TSystemsTree::SelectionChanged()
{
    // The current system is cleared first. A category, the root or no selection therefore leaves
    // no system current, and only a system node with a positive index sets one again below.
    SetCurrentSystem(-1);
    TInfoPage active = TInfoPage::Navigation;
    TNrxVisibleTabs shown;
    QString caption = pages_.ApplicationCaption;

    TNrxTreeNode node;
    const bool selected = tree_.GetSelected(node);
    if (selected && node.Data != nullptr) {
        shown.push_back(TInfoPage::MainSystemData);
        if (!switches_.IsDisabled(TFeature::DutyCycle))
            shown.push_back(TInfoPage::DutyCycleData);
        // Moving from system to system keeps the page the user was looking at.
        active = pages_.Active == TInfoPage::DutyCycleData && shown.size() > 1
                     ? TInfoPage::DutyCycleData
                     : TInfoPage::MainSystemData;
        // Only an index above zero counts as a system. A lookup of zero or below leaves the
        // current system cleared, although the system pages are still offered.
        if (const int system = SystemIndexOf(node.Data); system > 0) {
            host_->ShowSystemData(system);
            SetCurrentSystem(system);
        }
        if (const int application = ApplicationOfCategory(node.CategoryIndex); application >= 0)
            host_->SelectApplication(application);
    } else if (selected && node.CategoryIndex >= 0 && analysis_.SystemCount() > 0) {
        // A category node without data reaches this branch only while the analysis holds at least
        // one system; otherwise Navigation stays active. The caption is the application's name
        // followed by " Systems:".
        const int application = ApplicationOfCategory(node.CategoryIndex);
        active = TInfoPage::ApplicationSystems;
        shown.push_back(active);
        caption = ApplicationName(application) + SystemsTreeText::ApplicationCaptionSuffix;
        host_->ShowCategory(application);
        if (application >= 0)
            host_->SelectApplication(application);
    }

    TInfoPagesView pages;
    pages.Active = active;
    pages.Visible = shown;
    // The active page is put first whenever the visible list lacks it. With nothing selected,
    // Visible starts empty, so Navigation becomes the only page.
    if (!pages.IsVisible(active))
        pages.Visible.insert(pages.Visible.begin(), active);
    pages.ApplicationCaption = caption;
    // Comparing the whole view means that re-selecting the same node emits nothing.
    if (pages != pages_) {
        pages_ = pages;
        Q_EMIT InfoPagesChanged();
    }
    RefreshSystemList();
}

void TSystemsTree::RefreshSystemList()
{
    TDefinedSystemsList list;
    // A single-system project always gets a visible list. A multi-system project gets one only
    // while the analysis holds a system; otherwise the list stays empty and hidden.
    if (!project_.IsMultiSystem() || analysis_.SystemCount() > 0) {
        TNrxTreeNode node;
        for (bool found = tree_.First(node); found; found = tree_.Next(node)) {
            list.Entries.push_back({node.Text, SystemIndexOf(node.Data)});
            // Selected ends as the last selected node's position in walk order, for example 2 when
            // the third node visited is selected; it falls back to 0 below.
            if (node.Selected)
                list.Selected = static_cast<int>(list.Entries.size()) - 1;
        }
        if (!list.Entries.empty() && list.Selected < 0)
            list.Selected = 0;
        list.Visible = true;
    }
    if (list != definedSystems_) {
        definedSystems_ = list;
        Q_EMIT DefinedSystemsChanged();
    }
}

void TSystemsTree::cboDefinedSystemsChange(int index)
{
    if (index < 0 || index >= static_cast<int>(definedSystems_.Entries.size()))
        return;
    const int system = definedSystems_.Entries[static_cast<std::size_t>(index)].System;
    TNrxTreeNode node;
    // The tree's selection moves only when FindByData succeeds. SelectionChanged runs either way,
    // so the pages and the list are rebuilt from whatever is selected.
    if (tree_.FindByData(analysis_.System(system), node))
        tree_.Select(tree_.Cursor());
    SelectionChanged();
}

void TSystemsTree::tvwSystemsClick(TNrxTreeNodeId node)
{
    tree_.Select(node);
    SelectionChanged();
}

void TSystemsTree::InfoPageChosen(TInfoPage page)
{
    // A page that is already active, or that the current selection does not offer, is ignored.
    if (page == pages_.Active || !pages_.IsVisible(page))
        return;
    pages_.Active = page;
    Q_EMIT InfoPagesChanged();
}
