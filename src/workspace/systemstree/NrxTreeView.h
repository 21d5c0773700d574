#pragma once

#include "workspace/systemstree/NrxTreeModel.h"

#include <QHash>
#include <QIcon>
#include <QObject>

class QTreeWidgetItem;
class TNrxTreeWidget;

// The systems tree class: shows a TNrxTreeModel in a tree control and carries the tree
// class's operations there. The model decides and keeps the nodes; this class mirrors
// every change into the control and turns the user's clicks, folds and drags into model
// operations (through the handlers below, which a workspace points at its own handlers).
class TNrxTreeView final : public QObject
{
    Q_OBJECT

public:
    explicit TNrxTreeView(TNrxTreeModel &model, QObject *parent = nullptr);
    ~TNrxTreeView() override;
    TNrxTreeView(const TNrxTreeView &) = delete;
    TNrxTreeView &operator=(const TNrxTreeView &) = delete;

    // Shows the model in `tree` from now on (nullptr: in no control); the control's
    // nodes are rebuilt from the model at once.
    void Attach(TNrxTreeWidget *tree);
    TNrxTreeWidget *Tree() const { return tree_; }

    // The tree class's operations; see TNrxTreeModel.
    bool Create(const TNrxTreeViewSettings &settings, TNrxTreeWidget *tree);
    QTreeWidgetItem *AddNode(const TNrxTreeNode &record);
    bool Collapsing(QTreeWidgetItem *node) const;
    bool DeleteCursor();
    bool FindByData(const TNrxEnergySystem *data, TNrxTreeNode &record);
    int CategoryIndexOf(QTreeWidgetItem *node, bool includeCategories) const;
    bool First(TNrxTreeNode &record);
    bool Next(TNrxTreeNode &record);
    bool GetSelected(TNrxTreeNode &record) const;
    bool UpdateCursor(const TNrxTreeNode &record);
    bool SetRoot(const TNrxTreeViewSettings &settings);
    bool MouseDown(QTreeWidgetItem *node, bool leftButton);
    bool DragOver(QTreeWidgetItem *target, bool fromThisTree) const;
    bool DragDrop(QTreeWidgetItem *target);

    // The control's item of a node and back; nullptr and NoTreeNode when there is none.
    QTreeWidgetItem *Item(TNrxTreeNodeId node) const;
    TNrxTreeNodeId Node(const QTreeWidgetItem *item) const;

    // Image `index` of the image list (ImageProjectTree); a null icon for another index.
    static QIcon Image(int index);

    // What the user's gestures do. By default each is the model's own operation; a
    // workspace points them at its handlers.
    std::function<bool(TNrxTreeNodeId node, bool leftButton)> MouseDownHandler;
    std::function<bool(TNrxTreeNodeId target, bool fromThisTree)> DragOverHandler;
    std::function<bool(TNrxTreeNodeId target)> DragDropHandler;
    std::function<bool(TNrxTreeNodeId node)> CollapsingHandler;

Q_SIGNALS:
    // The user selected `node` with the mouse or the keyboard; the model already has it.
    void NodeClicked(TNrxTreeNodeId node);
    void NodeDoubleClicked(TNrxTreeNodeId node);
    // The user asked for the context menu at `globalPosition`.
    void ContextMenuRequested(const QPoint &globalPosition);

private:
    // What the model says it changed.
    void TreeCleared();
    void NodeInserted(TNrxTreeNodeId node);
    void NodeRemoving(TNrxTreeNodeId node);
    void NodeChanged(TNrxTreeNodeId node);
    void NodeExpanded(TNrxTreeNodeId node, bool expanded);
    void SelectionChanged(TNrxTreeNodeId node);
    void RedrawSuspended(bool suspended);
    // The control no longer hands its gestures here, and its items are forgotten.
    void Release();

    void Rebuild();
    void ShowAttributes(QTreeWidgetItem *item, TNrxTreeNodeId node) const;
    void ConnectTree();
    void UserSelectionChanged();
    void UserExpanded(QTreeWidgetItem *item, bool expanded);

    TNrxTreeModel &model_;
    TNrxTreeWidget *tree_ = nullptr;
    QHash<TNrxTreeNodeId, QTreeWidgetItem *> items_;
    // Above 0 while the control is changed from the model: its signals are then echoes.
    int mirroring_ = 0;
};
