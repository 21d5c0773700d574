#pragma once

#include "workspace/systemstree/NrxTreeRecords.h"

#include <QObject>
#include <cstdint>
#include <vector>

// A node of the tree; 0 is no node. Ids are not reused until the tree is cleared.
using TNrxTreeNodeId = int;
inline constexpr TNrxTreeNodeId NoTreeNode = 0;

// The systems tree as data: a root, one level of category nodes and the system nodes
// under them, with texts, images, data, selection and expansion. It carries the tree
// class's operations and states; a window shows it by following its signals and hands
// the user's clicks, collapses and drags back here, so that every decision is made and
// tested without a tree control.
//
// Every operation but Clear and Create needs the ready state and otherwise does nothing
// and reports failure.
class TNrxTreeModel final : public QObject
{
    Q_OBJECT

public:
    enum TState : std::uint8_t
    {
        NotUsable = 0,
        Building = 1,
        Ready = 2,
    };

    explicit TNrxTreeModel(QObject *parent = nullptr) : QObject(parent) {}
    TNrxTreeModel(const TNrxTreeModel &) = delete;
    TNrxTreeModel &operator=(const TNrxTreeModel &) = delete;

    TState State() const { return state_; }
    bool IsReady() const { return state_ == Ready; }

    // The tree control's own clearing: no nodes, not usable.
    void Clear();
    // The root with the settings' text and images, selected and expanded, and one
    // category node per category. Needs a non-empty root text.
    bool Create(const TNrxTreeViewSettings &settings);
    // A system node at the end of the record's category; NoTreeNode when that category
    // does not exist.
    TNrxTreeNodeId AddNode(const TNrxTreeNode &record);
    // Only a node with a parent may collapse.
    bool Collapsing(TNrxTreeNodeId node) const;
    // Deletes the cursor node; the cursor is none afterwards.
    bool DeleteCursor();
    // The record of the node whose data is `data`, which becomes the cursor.
    bool FindByData(const TNrxEnergySystem *data, TNrxTreeNode &record);
    // The index of the node's parent among the category nodes; with
    // `includeCategories` off, a category node gives its own index. -1 otherwise.
    int CategoryIndexOf(TNrxTreeNodeId node, bool includeCategories) const;
    // The system nodes in display order, category by category; the cursor follows.
    bool First(TNrxTreeNode &record);
    bool Next(TNrxTreeNode &record);
    // The selected node's record.
    bool GetSelected(TNrxTreeNode &record) const;
    // The record into the cursor node when it stays in the cursor's category; otherwise
    // the cursor node goes and the record is added at the end of its new category.
    bool UpdateCursor(const TNrxTreeNode &record);
    // The root's text and images from the settings.
    bool SetRoot(const TNrxTreeViewSettings &settings);

    // Reordering by dragging. A left-button press on a system node remembers it and asks
    // for a drag at once (true).
    bool MouseDown(TNrxTreeNodeId node, bool leftButton);
    // A drag from this tree may end on `target` only when it has the remembered node's
    // parent: systems stay in their category.
    bool DragOver(TNrxTreeNodeId target, bool fromThisTree) const;
    // Moves the remembered node onto `target`: downwards it lands after the target,
    // upwards before it. True when a node moved.
    bool DragDrop(TNrxTreeNodeId target);
    // The drag ended without a drop.
    void DragCancelled() { dragSource_ = NoTreeNode; }

    // What the user does in the tree control.
    bool Select(TNrxTreeNodeId node);
    // Expanding always works; collapsing only where Collapsing allows it.
    bool SetExpanded(TNrxTreeNodeId node, bool expanded);

    // Reading the nodes.
    bool Contains(TNrxTreeNodeId node) const;
    TNrxTreeNodeId Root() const { return root_; }
    int CategoryCount() const { return static_cast<int>(categories_.size()); }
    TNrxTreeNodeId CategoryNode(int index) const;
    TNrxTreeNodeId Cursor() const { return cursor_; }
    TNrxTreeNodeId Selected() const { return selected_; }
    TNrxTreeNodeId Parent(TNrxTreeNodeId node) const;
    const std::vector<TNrxTreeNodeId> &Children(TNrxTreeNodeId node) const;
    // 0 for the root, 1 for a category, 2 for a system; -1 for no node.
    int Level(TNrxTreeNodeId node) const;
    bool IsExpanded(TNrxTreeNodeId node) const;
    // The node's record: its category index, data, images, text and selection.
    TNrxTreeNode Record(TNrxTreeNodeId node) const;
    // The system nodes in display order.
    std::vector<TNrxTreeNodeId> SystemNodes() const;

Q_SIGNALS:
    // Each comes after the model changed, except NodeRemoving, which comes before.
    // Every node is gone.
    void TreeCleared();
    // `node` was added under its parent at its position there.
    void NodeInserted(TNrxTreeNodeId node);
    // `node` and its children are about to go.
    void NodeRemoving(TNrxTreeNodeId node);
    // Text, images or data of `node` changed.
    void NodeChanged(TNrxTreeNodeId node);
    void NodeExpanded(TNrxTreeNodeId node, bool expanded);
    // The selected node is now `node` (NoTreeNode: none).
    void SelectionChanged(TNrxTreeNodeId node);
    // Drawing stops while a tree is built and resumes afterwards.
    void RedrawSuspended(bool suspended);

private:
    struct TItem
    {
        bool alive = false;
        TNrxTreeNodeId parent = NoTreeNode;
        std::vector<TNrxTreeNodeId> children;
        QString text;
        int imageIndex = -1;
        int selectedImageIndex = -1;
        TNrxEnergySystem *data = nullptr;
        bool expanded = false;
    };

    TItem *Item(TNrxTreeNodeId node);
    const TItem *Item(TNrxTreeNodeId node) const;
    TNrxTreeNodeId NewNode(TNrxTreeNodeId parent, int position);
    void Remove(TNrxTreeNodeId node);
    // Attribute by attribute, only what differs; true when something was written.
    void Write(TNrxTreeNodeId node, const TNrxTreeNode &record);
    void WriteSelected(TNrxTreeNodeId node, bool selected);
    // Selecting a node makes it visible: its ancestors expand.
    void SetSelected(TNrxTreeNodeId node);
    void SetExpandedState(TNrxTreeNodeId node, bool expanded);
    int PositionOf(TNrxTreeNodeId node) const;
    // The next system node after `node` in display order, or NoTreeNode.
    TNrxTreeNodeId SystemAfter(TNrxTreeNodeId node) const;

    TState state_ = NotUsable;
    std::vector<TItem> items_;
    TNrxTreeNodeId root_ = NoTreeNode;
    std::vector<TNrxTreeNodeId> categories_;
    TNrxTreeNodeId cursor_ = NoTreeNode;
    TNrxTreeNodeId selected_ = NoTreeNode;
    TNrxTreeNodeId dragSource_ = NoTreeNode;
};
