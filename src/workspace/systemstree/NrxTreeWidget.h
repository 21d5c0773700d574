#pragma once

#include <QTreeWidget>
#include <functional>

// The systems tree's control (tvwSystems): a tree widget whose drags its owner decides.
// Nodes are moved by the owner, never by the widget itself, so a drop cannot take a
// node out of its category or lose it.
class TNrxTreeWidget final : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TNrxTreeWidget(QWidget *parent = nullptr);

    // The mime type of a drag that started here.
    static const QString DragMimeType;

    // A press on `item` (nullptr: none) with `leftButton`; true lets a drag start.
    std::function<bool(QTreeWidgetItem *item, bool leftButton)> MouseDownHandler;
    // Whether a drag may end on `target`.
    std::function<bool(QTreeWidgetItem *target, bool fromThisTree)> DragOverHandler;
    // The drop on `target`; true when a node moved.
    std::function<bool(QTreeWidgetItem *target)> DropHandler;
    // A drag that ended without a drop.
    std::function<void()> DragCancelledHandler;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool dragAllowed_ = false;
    bool dropped_ = false;
};
