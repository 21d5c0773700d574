/*
 * Mirrors a TNrxTreeModel in a TNrxTreeWidget: the model's signals create, rewrite, expand, select
 * and delete QTreeWidgetItems, and each item carries its node id so the control's events turn back
 * into model calls. A map from node id to item, kept in step by the insert and remove handlers,
 * finds the item a signal concerns. Changes the view makes to the control run under a TMirroring
 * guard, and while it is held the control's selection, expand, collapse and double-click signals
 * are ignored, so the program's changes are never taken for the user's. Drag and collapse
 * decisions go through handler members set to forward to the model; Attach or Create binds a
 * control and Release detaches it.
 */
#include "workspace/systemstree/NrxTreeView.h"

#include "workspace/systemstree/NrxTreeWidget.h"

#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QSvgRenderer>
#include <QTreeWidgetItem>
#include <array>

namespace {

// The node id an item carries, and the images it shows.
constexpr int NodeRole = Qt::UserRole + 1;
// Roles past Qt::UserRole: NodeRole holds the node id, ImagesRole the image pair last shown, as a
// QPoint of image and selected image.
constexpr int ImagesRole = Qt::UserRole + 2;

// Changes the control without taking its signals for the user's.
class TMirroring
{
public:
    // Raises the shared depth for its lifetime and lowers it on destruction, even when a scope is
    // left early; guards nest, and the control's signals count as the user's only at depth 0.
    explicit TMirroring(int &depth) : depth_(depth) { ++depth_; }
    ~TMirroring() { --depth_; }
    TMirroring(const TMirroring &) = delete;
    TMirroring &operator=(const TMirroring &) = delete;

private:
    int &depth_;
};

// Renders the SVG into square pixmaps of several sizes; an unreadable resource gives a null icon.
QIcon RenderIcon(const QString &resource)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    // Sharp at every scale the screen may have.
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        // Ended before the pixmap goes into the icon, so the rendering is complete.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// Kept outside the anonymous namespace, since Q_INIT_RESOURCE may not be used inside a namespace.
static void InitialiseTreeResources()
{
    // The images live in this library's resources, which a static link drops unless they
    // are asked for by name.
    Q_INIT_RESOURCE(systemstree);
}

QIcon TNrxTreeView::Image(int index)
{
    // Built once on the first call, after the resources are registered; the order must match the
    // TreeImage constants, entry i being the image for constant i.
    static const std::array<QIcon, TreeImage::Count> images = [] {
        InitialiseTreeResources();
        const QString base = QStringLiteral(":/workspace/tree/");
        return std::array<QIcon, TreeImage::Count>{
            RenderIcon(base + QStringLiteral("project.svg")),
            RenderIcon(base + QStringLiteral("fan.svg")),
            RenderIcon(base + QStringLiteral("pump.svg")),
            RenderIcon(base + QStringLiteral("coolingtower.svg")),
            RenderIcon(base + QStringLiteral("system.svg")),
        };
    }();
    // Any index outside 0..Count-1, such as the -1 of an unset record, gives a null icon.
    return index >= 0 && index < TreeImage::Count ? images[static_cast<std::size_t>(index)]
                                                  : QIcon();
}

TNrxTreeView::TNrxTreeView(TNrxTreeModel &model, QObject *parent) : QObject(parent), model_(model)
{
    // The control reaches these through ConnectTree, so assigning another handler changes the
    // decision without touching the control.
    MouseDownHandler = [this](TNrxTreeNodeId node, bool left) {
        return model_.MouseDown(node, left);
    };
    DragOverHandler = [this](TNrxTreeNodeId target, bool fromThisTree) {
        return model_.DragOver(target, fromThisTree);
    };
    DragDropHandler = [this](TNrxTreeNodeId target) { return model_.DragDrop(target); };
    CollapsingHandler = [this](TNrxTreeNodeId node) { return model_.Collapsing(node); };
    // With the view as the context: whichever of model and view goes first, the
    // connections go with it. A model that goes first takes the control's gestures along.
    connect(&model_, &TNrxTreeModel::TreeCleared, this, &TNrxTreeView::TreeCleared);
    connect(&model_, &TNrxTreeModel::NodeInserted, this, &TNrxTreeView::NodeInserted);
    connect(&model_, &TNrxTreeModel::NodeRemoving, this, &TNrxTreeView::NodeRemoving);
    connect(&model_, &TNrxTreeModel::NodeChanged, this, &TNrxTreeView::NodeChanged);
    connect(&model_, &TNrxTreeModel::NodeExpanded, this, &TNrxTreeView::NodeExpanded);
    connect(&model_, &TNrxTreeModel::SelectionChanged, this, &TNrxTreeView::SelectionChanged);
    connect(&model_, &TNrxTreeModel::RedrawSuspended, this, &TNrxTreeView::RedrawSuspended);
    // When the model is destroyed, Release detaches the control, whose handlers would otherwise
    // lead to the gone model.
    connect(&model_, &QObject::destroyed, this, [this] { Release(); });
}

TNrxTreeView::~TNrxTreeView() = default;

void TNrxTreeView::Release()
{
    // Cuts every connection from the control to this view and clears its handlers, each of which
    // captures this view.
    if (tree_ != nullptr) {
        tree_->disconnect(this);
        tree_->MouseDownHandler = nullptr;
        tree_->DragOverHandler = nullptr;
        tree_->DropHandler = nullptr;
        tree_->DragCancelledHandler = nullptr;
    }
    tree_ = nullptr;
    // Only the map empties; the items stay with the control.
    items_.clear();
}

void TNrxTreeView::Attach(TNrxTreeWidget *tree)
{
    // Attaching the same control again keeps its items; another control, or none, replaces the old
    // one and the items are rebuilt.
    if (tree_ == tree)
        return;
    Release();
    tree_ = tree;
    if (tree_ != nullptr)
        ConnectTree();
    Rebuild();
}

void TNrxTreeView::ConnectTree()
{
    // Items become node ids through Node and decisions go through the view's handler members; only
    // a cancelled drag goes straight to the model.
    tree_->MouseDownHandler = [this](QTreeWidgetItem *item, bool left) {
        return MouseDownHandler(Node(item), left);
    };
    tree_->DragOverHandler = [this](QTreeWidgetItem *target, bool fromThisTree) {
        return DragOverHandler(Node(target), fromThisTree);
    };
    tree_->DropHandler = [this](QTreeWidgetItem *target) { return DragDropHandler(Node(target)); };
    tree_->DragCancelledHandler = [this] { model_.DragCancelled(); };
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &TNrxTreeView::UserSelectionChanged);
    connect(tree_, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { UserExpanded(item, true); });
    connect(tree_, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { UserExpanded(item, false); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // Double clicks raised by the view's own changes are not passed on.
        if (mirroring_ == 0)
            Q_EMIT NodeDoubleClicked(Node(item));
    });
    connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        // The control reports the position in viewport coordinates; mapping through the viewport
        // gives the global point a menu needs.
        Q_EMIT ContextMenuRequested(tree_->viewport()->mapToGlobal(position));
    });
}

QTreeWidgetItem *TNrxTreeView::Item(TNrxTreeNodeId node) const
{
    // NodeInserted stores only node ids of at least 1, so NoTreeNode and unknown ids give null.
    return items_.value(node, nullptr);
}

TNrxTreeNodeId TNrxTreeView::Node(const QTreeWidgetItem *item) const
{
    // A null item, or one without a stored id, reads as NoTreeNode, which the model refuses.
    return item != nullptr ? item->data(0, NodeRole).toInt() : NoTreeNode;
}

void TNrxTreeView::ShowAttributes(QTreeWidgetItem *item, TNrxTreeNodeId node) const
{
    // Only what differs is written: every write repaints, and closing the gap after a
    // removal rewrites the nodes of up to 249 systems.
    const TNrxTreeNode record = model_.Record(node);
    if (item->text(0) != record.Text)
        item->setText(0, record.Text);
    // Compared with the pair in ImagesRole. A new item has none stored and reads as (0, 0), the
    // project's images, so the null-icon test makes sure its first icon is set.
    const QPoint images(record.ImageIndex, record.SelectedImageIndex);
    if (item->data(0, ImagesRole).toPoint() != images || item->icon(0).isNull()) {
        QIcon icon = Image(record.ImageIndex);
        // A differing selected image joins the same icon in Selected mode at each size it offers,
        // for use while the item is drawn selected.
        if (record.SelectedImageIndex != record.ImageIndex) {
            const QIcon selected = Image(record.SelectedImageIndex);
            for (const QSize &size : selected.availableSizes())
                icon.addPixmap(selected.pixmap(size), QIcon::Selected);
        }
        item->setIcon(0, icon);
        item->setData(0, ImagesRole, images);
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
    // Only systems are dragged; every node may be the place a drag ends.
    if (model_.Level(node) >= 2)
        flags |= Qt::ItemIsDragEnabled;
    if (item->flags() != flags)
        item->setFlags(flags);
}

void TNrxTreeView::Rebuild()
{
    if (tree_ == nullptr) {
        items_.clear();
        return;
    }
    // One guard covers the clearing, the inserts, the expansion and the selection below.
    TMirroring mirroring(mirroring_);
    // Repaints are off during the rebuild and restored as they were, so a rebuild inside a
    // suspended redraw leaves it suspended.
    const bool updates = tree_->updatesEnabled();
    tree_->setUpdatesEnabled(false);
    tree_->clear();
    items_.clear();
    if (model_.Contains(model_.Root())) {
        // Breadth-first from the root: a parent's item exists before its children are inserted,
        // and children arrive in model order, so each lands at its own index.
        std::vector<TNrxTreeNodeId> pending{model_.Root()};
        for (std::size_t i = 0; i < pending.size(); ++i) {
            NodeInserted(pending[i]);
            const std::vector<TNrxTreeNodeId> &children = model_.Children(pending[i]);
            pending.insert(pending.end(), children.begin(), children.end());
        }
        // Expansion is set once every item is placed, so each expanded item already holds its
        // children.
        for (TNrxTreeNodeId node : pending)
            NodeExpanded(node, model_.IsExpanded(node));
        SelectionChanged(model_.Selected());
    }
    tree_->setUpdatesEnabled(updates);
}

void TNrxTreeView::TreeCleared()
{
    // Emptied even without a control, so no stale entry outlives the model's nodes.
    items_.clear();
    if (tree_ == nullptr)
        return;
    TMirroring mirroring(mirroring_);
    tree_->clear();
}

void TNrxTreeView::NodeInserted(TNrxTreeNodeId node)
{
    if (tree_ == nullptr)
        return;
    TMirroring mirroring(mirroring_);
    // NodeInserted follows the model's change, so the node's index among its siblings is final. In
    // a drop of B onto D among A, B, C, D the copy's index is 4; the control still holds B too, so
    // inserting at 4 puts the copy last, as in the model, before NodeRemoving takes B away.
    auto *item = new QTreeWidgetItem;
    item->setData(0, NodeRole, node);
    ShowAttributes(item, node);
    const TNrxTreeNodeId parent = model_.Parent(node);
    const std::vector<TNrxTreeNodeId> &siblings = model_.Children(parent);
    const auto found = std::find(siblings.begin(), siblings.end(), node);
    const int position = found != siblings.end() ? static_cast<int>(found - siblings.begin()) : 0;
    if (QTreeWidgetItem *parentItem = Item(parent))
        parentItem->insertChild(position, item);
    else
        tree_->insertTopLevelItem(tree_->topLevelItemCount(), item);
    items_.insert(node, item);
}

void TNrxTreeView::NodeRemoving(TNrxTreeNodeId node)
{
    // Called before the model removes anything: the ids of the item and every descendant leave the
    // map, then deleting the item removes its children with it.
    QTreeWidgetItem *item = Item(node);
    if (item == nullptr)
        return;
    // Guarded, because deleting the current item can change the control's selection.
    TMirroring mirroring(mirroring_);
    std::vector<QTreeWidgetItem *> gone{item};
    for (std::size_t i = 0; i < gone.size(); ++i) {
        items_.remove(Node(gone[i]));
        for (int child = 0; child < gone[i]->childCount(); ++child)
            gone.push_back(gone[i]->child(child));
    }
    delete item;
}

void TNrxTreeView::NodeChanged(TNrxTreeNodeId node)
{
    if (QTreeWidgetItem *item = Item(node)) {
        TMirroring mirroring(mirroring_);
        ShowAttributes(item, node);
    }
}

void TNrxTreeView::NodeExpanded(TNrxTreeNodeId node, bool expanded)
{
    if (QTreeWidgetItem *item = Item(node)) {
        TMirroring mirroring(mirroring_);
        item->setExpanded(expanded);
    }
}

void TNrxTreeView::SelectionChanged(TNrxTreeNodeId node)
{
    if (tree_ == nullptr)
        return;
    TMirroring mirroring(mirroring_);
    if (QTreeWidgetItem *item = Item(node)) {
        // Setting the current item selects it and scrolling makes it visible; its ancestors are
        // expanded by then.
        tree_->setCurrentItem(item);
        tree_->scrollToItem(item);
    } else {
        tree_->clearSelection();
    }
}

void TNrxTreeView::RedrawSuspended(bool suspended)
{
    // Repaints follow the model's building: off while it builds, on afterwards.
    if (tree_ != nullptr)
        tree_->setUpdatesEnabled(!suspended);
}

void TNrxTreeView::UserSelectionChanged()
{
    if (mirroring_ > 0 || tree_ == nullptr)
        return;
    const QList<QTreeWidgetItem *> selected = tree_->selectedItems();
    // Only the first selected item counts, and none selected means NoTreeNode.
    const TNrxTreeNodeId node = selected.isEmpty() ? NoTreeNode : Node(selected.front());
    // Ends the echo when the control already agrees with the model.
    if (node == model_.Selected())
        return;
    {
        TMirroring mirroring(mirroring_);
        // Under the guard, the model's SelectionChanged coming back to SelectionChanged does not
        // re-enter here.
        model_.Select(node);
    }
    // NodeClicked goes out once, after the model holds the new selection.
    Q_EMIT NodeClicked(node);
}

void TNrxTreeView::UserExpanded(QTreeWidgetItem *item, bool expanded)
{
    if (mirroring_ > 0)
        return;
    const TNrxTreeNodeId node = Node(item);
    // The decision goes through CollapsingHandler, so an assigned handler is obeyed here too.
    if (!expanded && !CollapsingHandler(node)) {
        // A fold the tree refuses is undone at once.
        TMirroring mirroring(mirroring_);
        item->setExpanded(true);
        return;
    }
    TMirroring mirroring(mirroring_);
    // Guarded so the model's NodeExpanded, which sets the item's state again, is not taken for
    // another user gesture.
    model_.SetExpanded(node, expanded);
}

bool TNrxTreeView::Create(const TNrxTreeViewSettings &settings, TNrxTreeWidget *tree)
{
    // Without a control the model is left untouched.
    if (tree == nullptr)
        return false;
    // Attached first, so the model's signals from Create build the items: TreeCleared empties the
    // control, then each NodeInserted adds one.
    Attach(tree);
    return model_.Create(settings);
}

QTreeWidgetItem *TNrxTreeView::AddNode(const TNrxTreeNode &record)
{
    // The new node's item, or null when the model refused the record, since NoTreeNode has no
    // item.
    return Item(model_.AddNode(record));
}

// These wrappers turn control items into node ids through Node and leave every decision to the
// model.
bool TNrxTreeView::Collapsing(QTreeWidgetItem *node) const
{
    return model_.Collapsing(Node(node));
}

bool TNrxTreeView::DeleteCursor()
{
    return model_.DeleteCursor();
}

bool TNrxTreeView::FindByData(const TNrxEnergySystem *data, TNrxTreeNode &record)
{
    return model_.FindByData(data, record);
}

int TNrxTreeView::CategoryIndexOf(QTreeWidgetItem *node, bool includeCategories) const
{
    return model_.CategoryIndexOf(Node(node), includeCategories);
}

bool TNrxTreeView::First(TNrxTreeNode &record)
{
    return model_.First(record);
}

bool TNrxTreeView::Next(TNrxTreeNode &record)
{
    return model_.Next(record);
}

bool TNrxTreeView::GetSelected(TNrxTreeNode &record) const
{
    return model_.GetSelected(record);
}

bool TNrxTreeView::UpdateCursor(const TNrxTreeNode &record)
{
    return model_.UpdateCursor(record);
}

bool TNrxTreeView::SetRoot(const TNrxTreeViewSettings &settings)
{
    return model_.SetRoot(settings);
}

bool TNrxTreeView::MouseDown(QTreeWidgetItem *node, bool leftButton)
{
    return model_.MouseDown(Node(node), leftButton);
}

bool TNrxTreeView::DragOver(QTreeWidgetItem *target, bool fromThisTree) const
{
    return model_.DragOver(Node(target), fromThisTree);
}

bool TNrxTreeView::DragDrop(QTreeWidgetItem *target)
{
    return model_.DragDrop(Node(target));
}
