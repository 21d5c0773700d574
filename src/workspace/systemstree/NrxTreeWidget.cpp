#include "workspace/systemstree/NrxTreeWidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

const QString TNrxTreeWidget::DragMimeType = QStringLiteral("application/x-wattmere-system-node");

TNrxTreeWidget::TNrxTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvwSystems"));
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // The drop lands before or after the target by the direction of the drag, not by
    // where on the target it ends, so the view's own between-the-rows marker would lie.
    setDropIndicatorShown(false);
    // A double click edits the system; it must not also fold the node.
    setExpandsOnDoubleClick(false);
    // The root cannot be folded, so it shows no folding arrow.
    setRootIsDecorated(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void TNrxTreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    dragAllowed_ =
        MouseDownHandler != nullptr && MouseDownHandler(item, event->button() == Qt::LeftButton);
}

void TNrxTreeWidget::startDrag(Qt::DropActions)
{
    if (!dragAllowed_)
        return;
    dragAllowed_ = false;
    dropped_ = false;
    auto *data = new QMimeData;
    data->setData(DragMimeType, QByteArray());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    if (QTreeWidgetItem *item = currentItem())
        drag->setPixmap(item->icon(0).pixmap(iconSize().isValid() ? iconSize() : QSize(16, 16)));
    // Whatever the drop reports, this view removes nothing itself.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    if (!dropped_ && DragCancelledHandler != nullptr)
        DragCancelledHandler();
}

void TNrxTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() == this && event->mimeData()->hasFormat(DragMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TNrxTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    // The view scrolls while the drag nears its edges; the answer is the owner's.
    QTreeWidget::dragMoveEvent(event);
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    const bool fromHere = event->source() == this && event->mimeData()->hasFormat(DragMimeType);
    if (DragOverHandler != nullptr && DragOverHandler(target, fromHere))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TNrxTreeWidget::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    dropped_ = true;
    if (DropHandler != nullptr && DropHandler(target))
        event->acceptProposedAction();
    else
        event->ignore();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}
