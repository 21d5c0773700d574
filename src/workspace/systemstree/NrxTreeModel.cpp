/*
 * Keeps the systems tree as a flat vector of items in which a node's id is its index plus one, so
 * lookup is direct and a removed node is only marked dead; ids stay unique until Clear empties the
 * vector. Create builds the root and the category nodes, AddNode, UpdateCursor and DragDrop add
 * system nodes, and Remove takes nodes away, each announcing what changed through the model's
 * signals for a view to mirror. A cursor, moved by First, Next and FindByData, names the node
 * DeleteCursor and UpdateCursor work on. A separate selection is kept visible by expanding its
 * ancestors, and the drag source set by MouseDown is used up by DragDrop or DragCancelled.
 */
#include "workspace/systemstree/NrxTreeModel.h"

#include <algorithm>

namespace {

// A shared empty list, so Children can return a reference even for a missing or dead node.
const std::vector<TNrxTreeNodeId> NoChildren;

// The position of node in nodes, or -1 when it is absent; serves for sibling positions and
// category indices alike.
int IndexIn(const std::vector<TNrxTreeNodeId> &nodes, TNrxTreeNodeId node)
{
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    return found != nodes.end() ? static_cast<int>(found - nodes.begin()) : -1;
}

} // namespace

TNrxTreeModel::TItem *TNrxTreeModel::Item(TNrxTreeNodeId node)
{
    // Ids start at 1, so 0 (NoTreeNode), negatives and ids past the vector give no item; a dead
    // item, which Remove leaves in place, gives none either.
    if (node <= 0 || node > static_cast<int>(items_.size()))
        return nullptr;
    TItem &item = items_[static_cast<std::size_t>(node - 1)];
    return item.alive ? &item : nullptr;
}

const TNrxTreeModel::TItem *TNrxTreeModel::Item(TNrxTreeNodeId node) const
{
    // Shares the lookup with the non-const overload and hands the result back as const.
    return const_cast<TNrxTreeModel *>(this)->Item(node);
}

bool TNrxTreeModel::Contains(TNrxTreeNodeId node) const
{
    return Item(node) != nullptr;
}

TNrxTreeNodeId TNrxTreeModel::CategoryNode(int index) const
{
    return index >= 0 && index < CategoryCount() ? categories_[static_cast<std::size_t>(index)]
                                                 : NoTreeNode;
}

TNrxTreeNodeId TNrxTreeModel::Parent(TNrxTreeNodeId node) const
{
    const TItem *item = Item(node);
    return item != nullptr ? item->parent : NoTreeNode;
}

const std::vector<TNrxTreeNodeId> &TNrxTreeModel::Children(TNrxTreeNodeId node) const
{
    const TItem *item = Item(node);
    return item != nullptr ? item->children : NoChildren;
}

int TNrxTreeModel::Level(TNrxTreeNodeId node) const
{
    if (!Contains(node))
        return -1;
    int level = 0;
    // Counts the steps up to the root: a system under a category under the root gives 2.
    for (TNrxTreeNodeId parent = Parent(node); parent != NoTreeNode; parent = Parent(parent))
        ++level;
    return level;
}

bool TNrxTreeModel::IsExpanded(TNrxTreeNodeId node) const
{
    const TItem *item = Item(node);
    return item != nullptr && item->expanded;
}

int TNrxTreeModel::PositionOf(TNrxTreeNodeId node) const
{
    // The root's parent is NoTreeNode, whose children are the empty list, so the root gets -1.
    return IndexIn(Children(Parent(node)), node);
}

TNrxTreeNode TNrxTreeModel::Record(TNrxTreeNodeId node) const
{
    const TItem *item = Item(node);
    if (item == nullptr)
        return {};
    TNrxTreeNode record;
    // A category node reports its own index, a system node its category's; while the state is not
    // Ready, as during Create, this reads -1.
    record.CategoryIndex = CategoryIndexOf(node, false);
    record.Data = item->data;
    record.ImageIndex = item->imageIndex;
    // Selection is not stored per item; it is derived from selected_ each time.
    record.Selected = node == selected_;
    record.SelectedImageIndex = item->selectedImageIndex;
    record.Text = item->text;
    return record;
}

std::vector<TNrxTreeNodeId> TNrxTreeModel::SystemNodes() const
{
    std::vector<TNrxTreeNodeId> nodes;
    for (TNrxTreeNodeId category : categories_) {
        const std::vector<TNrxTreeNodeId> &children = Children(category);
        nodes.insert(nodes.end(), children.begin(), children.end());
    }
    return nodes;
}

// Appending may move the vector's storage, so a TItem pointer taken before this call must not be
// used after it; callers look the item up again. A parent without an item, as for the root, lists
// the node nowhere, and a position outside 0..count is clamped: 7 among three siblings lands at 3,
// the end.
TNrxTreeNodeId TNrxTreeModel::NewNode(TNrxTreeNodeId parent, int position)
{
    items_.push_back(TItem{});
    items_.back().alive = true;
    items_.back().parent = parent;
    const auto node = static_cast<TNrxTreeNodeId>(items_.size());
    if (TItem *parentItem = Item(parent)) {
        std::vector<TNrxTreeNodeId> &siblings = parentItem->children;
        const auto at = std::clamp(position, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + at, node);
    }
    return node;
}

void TNrxTreeModel::Clear()
{
    // Every item goes, so ids start again at 1 and no old id can name a new node.
    items_.clear();
    categories_.clear();
    root_ = cursor_ = selected_ = dragSource_ = NoTreeNode;
    state_ = NotUsable;
    Q_EMIT TreeCleared();
}

bool TNrxTreeModel::Create(const TNrxTreeViewSettings &settings)
{
    // Set before the check, so a refused Create leaves the model at Building, not ready, and every
    // ready-only operation refuses until a Create succeeds.
    state_ = Building;
    if (settings.RootText.isEmpty())
        return false;
    Q_EMIT RedrawSuspended(true);
    Clear();
    // Clear reset the state to NotUsable, hence Building again.
    state_ = Building;

    root_ = NewNode(NoTreeNode, 0);
    Item(root_)->text = settings.RootText;
    Item(root_)->imageIndex = settings.RootImageIndex;
    Item(root_)->selectedImageIndex = settings.RootSelectedImageIndex;
    Q_EMIT NodeInserted(root_);
    // Selected before the categories exist; the root has no ancestors, so nothing expands and only
    // SelectionChanged goes out.
    SetSelected(root_);
    for (const TNrxTreeCategory &category : settings.Categories) {
        const TNrxTreeNodeId node = NewNode(root_, static_cast<int>(Children(root_).size()));
        Item(node)->text = category.Text;
        Item(node)->imageIndex = category.ImageIndex;
        Item(node)->selectedImageIndex = category.SelectedImageIndex;
        categories_.push_back(node);
        Q_EMIT NodeInserted(node);
    }
    // The root starts collapsed, so this emits NodeExpanded and the categories show.
    SetExpandedState(root_, true);

    Q_EMIT RedrawSuspended(false);
    state_ = Ready;
    return true;
}

TNrxTreeNodeId TNrxTreeModel::AddNode(const TNrxTreeNode &record)
{
    // An out-of-range CategoryIndex gives NoTreeNode, and the record is refused below.
    const TNrxTreeNodeId category = CategoryNode(record.CategoryIndex);
    if (!IsReady() || category == NoTreeNode)
        return NoTreeNode;
    const TNrxTreeNodeId node = NewNode(category, static_cast<int>(Children(category).size()));
    TItem *item = Item(node);
    item->text = record.Text;
    item->imageIndex = record.ImageIndex;
    item->selectedImageIndex = record.SelectedImageIndex;
    item->data = record.Data;
    Q_EMIT NodeInserted(node);
    // SetSelected also expands the category and the root, so the new node is visible.
    if (record.Selected)
        SetSelected(node);
    return node;
}

bool TNrxTreeModel::Collapsing(TNrxTreeNodeId node) const
{
    return IsReady() && Contains(node) && Parent(node) != NoTreeNode;
}

void TNrxTreeModel::Remove(TNrxTreeNodeId node)
{
    // A deleted selection passes to the next sibling, else the previous one, else the
    // parent, as the tree control does, so that a node stays selected.
    TNrxTreeNodeId nextSelected = selected_;
    // Walks from the selection up through its ancestors, because the fallback is needed whenever
    // the removed node is the selected one or an ancestor of it. With siblings A, B, C and B
    // removed while selected, C is chosen; with C removed, B; with an only child removed, the
    // parent.
    for (TNrxTreeNodeId s = selected_; s != NoTreeNode; s = Parent(s)) {
        if (s != node)
            continue;
        const TNrxTreeNodeId parent = Parent(node);
        const std::vector<TNrxTreeNodeId> &siblings = Children(parent);
        const int at = PositionOf(node);
        if (at + 1 < static_cast<int>(siblings.size()))
            nextSelected = siblings[static_cast<std::size_t>(at + 1)];
        else if (at > 0)
            nextSelected = siblings[static_cast<std::size_t>(at - 1)];
        else
            nextSelected = parent;
        break;
    }

    // Sent before anything changes, so a view can still find the node and its descendants.
    Q_EMIT NodeRemoving(node);
    if (TItem *parent = Item(Parent(node))) {
        std::vector<TNrxTreeNodeId> &siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    }
    // Gathers the node and all descendants breadth-first; this runs before any is marked dead,
    // since Item gives null for a dead node.
    std::vector<TNrxTreeNodeId> gone{node};
    for (std::size_t i = 0; i < gone.size(); ++i) {
        TItem *item = Item(gone[i]);
        gone.insert(gone.end(), item->children.begin(), item->children.end());
    }
    for (TNrxTreeNodeId dead : gone) {
        Item(dead)->alive = false;
        // References to a dead node are reset, so the cursor, drag source and root never hold a
        // dead id.
        for (TNrxTreeNodeId *reference : {&cursor_, &dragSource_, &root_}) {
            if (*reference == dead)
                *reference = NoTreeNode;
        }
        categories_.erase(std::remove(categories_.begin(), categories_.end(), dead),
                          categories_.end());
        if (selected_ == dead)
            selected_ = NoTreeNode;
    }
    // Only a real move of the selection calls SetSelected, which expands the new node's ancestors
    // and emits SelectionChanged.
    if (nextSelected != selected_)
        SetSelected(nextSelected);
}

bool TNrxTreeModel::DeleteCursor()
{
    if (!IsReady() || !Contains(cursor_))
        return false;
    Remove(cursor_);
    cursor_ = NoTreeNode;
    return true;
}

bool TNrxTreeModel::FindByData(const TNrxEnergySystem *data, TNrxTreeNode &record)
{
    // Null data is refused, so the root and categories, which carry none, never match.
    if (!IsReady() || data == nullptr)
        return false;
    // Scans in id order, which is creation order rather than display order; the first live match
    // becomes the cursor.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].alive && items_[i].data == data) {
            cursor_ = static_cast<TNrxTreeNodeId>(i + 1);
            record = Record(cursor_);
            return true;
        }
    }
    return false;
}

int TNrxTreeModel::CategoryIndexOf(TNrxTreeNodeId node, bool includeCategories) const
{
    if (!IsReady() || !Contains(node))
        return -1;
    // With includeCategories on, a category node falls through to its parent, the root, which is
    // no category, so it gives -1; the root gives -1 either way.
    if (!includeCategories) {
        if (const int own = IndexIn(categories_, node); own >= 0)
            return own;
    }
    return IndexIn(categories_, Parent(node));
}

TNrxTreeNodeId TNrxTreeModel::SystemAfter(TNrxTreeNodeId node) const
{
    const TNrxTreeNodeId parent = Parent(node);
    const std::vector<TNrxTreeNodeId> &siblings = Children(parent);
    const int at = IndexIn(siblings, node);
    if (at >= 0 && at + 1 < static_cast<int>(siblings.size()))
        return siblings[static_cast<std::size_t>(at + 1)];
    // Past the end of its category the search moves on through later categories, skipping empty
    // ones: from the last system of category 0 to the first system of category 1, or of 2 when 1
    // is empty. When the parent is no category, IndexIn gives -1, c starts at 0 and c > 0 ends the
    // loop at once.
    for (int c = IndexIn(categories_, parent) + 1; c > 0 && c < CategoryCount(); ++c) {
        const std::vector<TNrxTreeNodeId> &children = Children(CategoryNode(c));
        if (!children.empty())
            return children.front();
    }
    return NoTreeNode;
}

bool TNrxTreeModel::First(TNrxTreeNode &record)
{
    if (!IsReady())
        return false;
    // Cleared first, so when every category is empty the cursor is none and the result false.
    cursor_ = NoTreeNode;
    for (TNrxTreeNodeId category : categories_) {
        if (!Children(category).empty()) {
            cursor_ = Children(category).front();
            break;
        }
    }
    if (cursor_ == NoTreeNode)
        return false;
    record = Record(cursor_);
    return true;
}

bool TNrxTreeModel::Next(TNrxTreeNode &record)
{
    if (!IsReady() || !Contains(cursor_))
        return false;
    cursor_ = SystemAfter(cursor_);
    // Past the last system the cursor is NoTreeNode, so any further Next fails as well.
    if (cursor_ == NoTreeNode)
        return false;
    record = Record(cursor_);
    return true;
}

bool TNrxTreeModel::GetSelected(TNrxTreeNode &record) const
{
    if (!IsReady() || !Contains(selected_))
        return false;
    record = Record(selected_);
    return true;
}

void TNrxTreeModel::Write(TNrxTreeNodeId node, const TNrxTreeNode &record)
{
    TItem *item = Item(node);
    bool changed = false;
    // Assigns a field only when it differs and notes the change, so NodeChanged fires once and
    // only for a real change.
    auto write = [&changed](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            changed = true;
        }
    };
    write(item->data, record.Data);
    write(item->imageIndex, record.ImageIndex);
    write(item->selectedImageIndex, record.SelectedImageIndex);
    write(item->text, record.Text);
    if (changed)
        Q_EMIT NodeChanged(node);
    // The selection is not part of NodeChanged; it goes through SetSelected with its own signal.
    WriteSelected(node, record.Selected);
}

void TNrxTreeModel::WriteSelected(TNrxTreeNodeId node, bool selected)
{
    // Deselecting clears the selection only when this node holds it; selecting the node already
    // selected does nothing.
    if (selected && selected_ != node)
        SetSelected(node);
    else if (!selected && selected_ == node)
        SetSelected(NoTreeNode);
}

bool TNrxTreeModel::UpdateCursor(const TNrxTreeNode &record)
{
    if (!IsReady() || !Contains(cursor_))
        return false;
    // In the same category the node keeps its id and place.
    if (record.CategoryIndex == CategoryIndexOf(cursor_, false)) {
        Write(cursor_, record);
        return true;
    }
    // A category change moves the node to the end of the new category under a new id, and the
    // cursor stays none since AddNode does not set it. When the new index names no category the
    // node is still deleted and the result is false.
    DeleteCursor();
    return AddNode(record) != NoTreeNode;
}

bool TNrxTreeModel::SetRoot(const TNrxTreeViewSettings &settings)
{
    if (!IsReady() || !Contains(root_))
        return false;
    // Starting from the root's own record keeps its data and selection, so Write changes at most
    // the text and images.
    TNrxTreeNode record = Record(root_);
    record.ImageIndex = settings.RootImageIndex;
    record.SelectedImageIndex = settings.RootSelectedImageIndex;
    record.Text = settings.RootText;
    Write(root_, record);
    return true;
}

bool TNrxTreeModel::MouseDown(TNrxTreeNodeId node, bool leftButton)
{
    // Cleared first, so a refused press also forgets an earlier drag source; Level below 2 refuses
    // the root and the categories.
    dragSource_ = NoTreeNode;
    if (!IsReady() || !leftButton || Level(node) < 2)
        return false;
    dragSource_ = node;
    return true;
}

bool TNrxTreeModel::DragOver(TNrxTreeNodeId target, bool fromThisTree) const
{
    if (!IsReady() || !fromThisTree || !Contains(dragSource_) || !Contains(target))
        return false;
    const TNrxTreeNodeId parent = Parent(target);
    // The target must share the source's parent, which also refuses the root as a target; the
    // source itself passes here and DragDrop refuses it.
    return parent != NoTreeNode && parent == Parent(dragSource_);
}

bool TNrxTreeModel::DragDrop(TNrxTreeNodeId target)
{
    // Cleared before any check, so a refused drop also ends the drag.
    const TNrxTreeNodeId source = dragSource_;
    dragSource_ = NoTreeNode;
    if (!IsReady() || !Contains(source) || !Contains(target) || target == source)
        return false;
    // A drop the drag-over check would refuse is refused here too.
    const TNrxTreeNodeId parent = Parent(source);
    if (Parent(target) != parent)
        return false;

    const int targetAt = PositionOf(target);
    // Downwards the node lands after the target (at the end when the target is the last
    // sibling), upwards before it.
    const int insertAt = PositionOf(source) < targetAt ? targetAt + 1 : targetAt;
    // The move is a copy plus a removal: the node gets a new id and keeps text, images and data,
    // but not children, which systems, the only nodes a drag starts from, do not have.
    const TNrxTreeNode record = Record(source);
    const TNrxTreeNodeId node = NewNode(parent, insertAt);
    TItem *item = Item(node);
    item->text = record.Text;
    item->imageIndex = record.ImageIndex;
    item->selectedImageIndex = record.SelectedImageIndex;
    item->data = record.Data;
    Q_EMIT NodeInserted(node);
    // Selecting the copy first means Remove never finds the selection inside the removed node, so
    // no fallback is chosen.
    SetSelected(node);
    Remove(source);
    return true;
}

bool TNrxTreeModel::Select(TNrxTreeNodeId node)
{
    // NoTreeNode is accepted and clears the selection; any other id must name a live node.
    if (!IsReady() || (node != NoTreeNode && !Contains(node)))
        return false;
    SetSelected(node);
    return true;
}

bool TNrxTreeModel::SetExpanded(TNrxTreeNodeId node, bool expanded)
{
    // Expanding needs only a live node; collapsing also needs Collapsing, so the root stays open.
    if (!IsReady() || !Contains(node) || (!expanded && !Collapsing(node)))
        return false;
    SetExpandedState(node, expanded);
    return true;
}

void TNrxTreeModel::SetExpandedState(TNrxTreeNodeId node, bool expanded)
{
    TItem *item = Item(node);
    // No signal when nothing changes, so a view is never told twice.
    if (item == nullptr || item->expanded == expanded)
        return;
    item->expanded = expanded;
    Q_EMIT NodeExpanded(node, expanded);
}

void TNrxTreeModel::SetSelected(TNrxTreeNodeId node)
{
    if (selected_ == node)
        return;
    selected_ = node;
    // Ancestors expand before SelectionChanged goes out, so a view handling it already shows the
    // node; NoTreeNode has no ancestors.
    for (TNrxTreeNodeId ancestor = Parent(node); ancestor != NoTreeNode;
         ancestor = Parent(ancestor))
        SetExpandedState(ancestor, true);
    Q_EMIT SelectionChanged(node);
}
