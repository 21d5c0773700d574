/*
 * Builds the project overview widget, with a heading, the systems tree and the information pages
 * side by side, a counter row, a button bar and a context menu for the tree. The constructor
 * builds everything and then connects the tree's gestures to the systems tree's handlers through
 * callbacks and signals. Refresh then reads the counter, pages and results once, and after that
 * the systems tree's and results' change signals keep the panel current. Buttons and menu entries
 * only emit the panel's own signals, which ConnectOverviewActions passes to the systems tree.
 * BindDefinedSystemsList mirrors the systems tree's list into a combo box and reports the user's
 * choice back.
 */
#include "workspace/results/ProjectOverviewPanel.h"

#include "widgets/WidgetBuilders.h"
#include "workspace/results/Results.h"
#include "workspace/results/SystemInfoPages.h"
#include "workspace/systemstree/NrxTreeView.h"
#include "workspace/systemstree/NrxTreeWidget.h"
#include "workspace/systemstree/SystemsTree.h"
#include "workspace/window/FanFormControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TProjectOverviewPanel::TProjectOverviewPanel(TSystemsTree &systems, TResults &results,
                                             QWidget *parent)
    : QWidget(parent), systems_(systems), results_(results)
{
    setObjectName(QStringLiteral("ProjectOverviewPanel"));
    Build();
    // ConnectTree must follow Build, because it uses treeView_, pages_ and menu_, which Build
    // creates; menu_ is created last, in BuildMenu.
    ConnectTree();
    // With this as the context object, the connection is dropped when the panel goes. A results
    // change only updates the results part of the pages, not the counter or the page list.
    connect(&results_, &TResults::Changed, this, [this] { pages_->ShowResults(results_); });
    // Runs after all connections are made, so the panel starts from the current state rather than
    // from its built defaults ("0" and empty pages).
    Refresh();
}

TProjectOverviewPanel::~TProjectOverviewPanel() = default;

void TProjectOverviewPanel::Build()
{
    auto *heading =
        WorkspaceLabel(u"lblStp3_ProjMgmt_Titl", QStringLiteral("Project Overview"), this);
    QFont font = heading->font();
    font.setBold(true);
    // For example, a 10 pt label font becomes 12.5 pt.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    heading->setFont(font);

    tree_ = new TNrxTreeWidget(this);
    treeView_ = new TNrxTreeView(systems_.Tree(), this);
    treeView_->Attach(tree_);
    pages_ = new TSystemInfoPages(this);

    auto *body = new QHBoxLayout;
    body->setSpacing(8);
    // Stretch factors 2 and 5 split the spare width so that the tree gets 2/7 and the pages get
    // 5/7.
    body->addWidget(tree_, 2);
    body->addWidget(pages_, 5);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(heading);
    // Stretch 1 gives all the vertical growth to the tree and pages, so the heading and button bar
    // keep their natural height.
    layout->addLayout(body, 1);
    layout->addWidget(BuildButtons());
    // The menu must exist before the constructor calls ConnectTree, which routes the tree's
    // context-menu request to menu_.
    BuildMenu();
}

QWidget *TProjectOverviewPanel::BuildButtons()
{
    QWidget *bar = WorkspacePanel(u"pnlStp3_ProjMgmt_Btns", this);
    // The counter on a line of its own, so that the six buttons fit the step's width.
    auto *rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *counterRow = new QHBoxLayout;
    auto *layout = new QHBoxLayout;
    rows->addLayout(counterRow);
    rows->addLayout(layout);
    counterRow->addWidget(WorkspaceLabel(
        u"lblStp3_ProjMgmt_SystCntr",
        QStringLiteral("Number of systems currently defined in this project:"), bar));
    // Shows "0" only until Refresh or SystemCounterChanged supplies the systems tree's text.
    counter_ = WorkspaceLabel(u"SystemCounterLabel", QStringLiteral("0"), bar);
    QFont bold = counter_->font();
    bold.setBold(true);
    counter_->setFont(bold);
    counterRow->addWidget(counter_);
    counterRow->addStretch(1);
    // This stretch comes before the buttons, so it pushes all six of them to the right edge.
    layout->addStretch(1);

    struct TButton
    {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *hint;
        // A pointer to one of the panel's signals, so each table row decides which signal its
        // button emits.
        void (TProjectOverviewPanel::*signal)();
    };
    const TButton buttons[] = {
        {u"Add", u"&Add System", u"Add a new system to the active project",
         &TProjectOverviewPanel::AddSystemRequested},
        {u"Edit", u"&Edit System", u"Edit system", &TProjectOverviewPanel::EditSystemRequested},
        {u"Remove", u"&Remove System", u"Remove a system from the active project",
         &TProjectOverviewPanel::RemoveSystemRequested},
        {u"Calc", u"&System Calculation", u"Show system calculations",
         &TProjectOverviewPanel::SystemCalculationRequested},
        {u"bibStp3_ProjMgmt_Impt", u"Import Systems\u2026",
         u"Add the systems of a table (CSV or Excel)",
         &TProjectOverviewPanel::ImportSystemsRequested},
        {u"PrintButton", u"Print", u"Print Project Report", &TProjectOverviewPanel::PrintRequested},
    };
    for (const TButton &b : buttons) {
        QPushButton *button =
            NewButton(QString::fromUtf16(b.name), QString::fromUtf16(b.caption), bar);
        button->setToolTip(QString::fromUtf16(b.hint));
        // Clicking emits the table row's signal directly. The clicked(bool) argument is dropped,
        // because the signal takes none.
        connect(button, &QPushButton::clicked, this, b.signal);
        layout->addWidget(button);
    }
    return bar;
}

void TProjectOverviewPanel::BuildMenu()
{
    // The menu has no Print entry, and Remove sits apart below a separator.
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ppmSystems"));
    connect(menu_->addAction(QStringLiteral("&Add System")), &QAction::triggered, this,
            &TProjectOverviewPanel::AddSystemRequested);
    connect(menu_->addAction(QStringLiteral("&Edit System")), &QAction::triggered, this,
            &TProjectOverviewPanel::EditSystemRequested);
    connect(menu_->addAction(QStringLiteral("System Calculation")), &QAction::triggered, this,
            &TProjectOverviewPanel::SystemCalculationRequested);
    connect(menu_->addAction(QStringLiteral("Import Systems\u2026")), &QAction::triggered, this,
            &TProjectOverviewPanel::ImportSystemsRequested);
    menu_->addSeparator();
    connect(menu_->addAction(QStringLiteral("Remove System")), &QAction::triggered, this,
            &TProjectOverviewPanel::RemoveSystemRequested);
}

void TProjectOverviewPanel::ConnectTree()
{
    // Each handler returns the systems tree's answer unchanged, so the systems tree, not the view,
    // decides the outcome of these gestures.
    treeView_->MouseDownHandler = [this](TNrxTreeNodeId node, bool left) {
        return systems_.tvwSystemsMouseDown(node, left);
    };
    treeView_->DragOverHandler = [this](TNrxTreeNodeId target, bool fromThisTree) {
        return systems_.tvwSystemsDragOver(target, fromThisTree);
    };
    treeView_->DragDropHandler = [this](TNrxTreeNodeId target) {
        return systems_.tvwSystemsDragDrop(target);
    };
    treeView_->CollapsingHandler = [this](TNrxTreeNodeId node) {
        return systems_.tvwSystemsCollapsing(node);
    };
    connect(treeView_, &TNrxTreeView::NodeClicked, &systems_, &TSystemsTree::tvwSystemsClick);
    connect(treeView_, &TNrxTreeView::NodeDoubleClicked, &systems_,
            [this] { systems_.tvwSystemsDblClick(); });
    connect(treeView_, &TNrxTreeView::ContextMenuRequested, menu_,
            [this](const QPoint &at) { menu_->popup(at); });

    connect(pages_, &TSystemInfoPages::PageChosen, &systems_, &TSystemsTree::InfoPageChosen);
    connect(pages_, &TSystemInfoPages::CustomerInformationRequested, this,
            &TProjectOverviewPanel::CustomerInformationRequested);
    connect(&systems_, &TSystemsTree::InfoPagesChanged, this,
            [this] { pages_->ShowPages(systems_.InfoPages()); });
    connect(&systems_, &TSystemsTree::SystemCounterChanged, this,
            &TProjectOverviewPanel::ShowCounter);
}

void TProjectOverviewPanel::ShowCounter(const QString &text)
{
    counter_->setText(text);
}

void TProjectOverviewPanel::Refresh()
{
    // Pulls all three parts of the panel at once; the counter text comes from the systems tree as
    // ready text.
    ShowCounter(systems_.SystemCounterText());
    pages_->ShowPages(systems_.InfoPages());
    pages_->ShowResults(results_);
}

// PrintRequested and ImportSystemsRequested are left unconnected here.
// CustomerInformationRequested reaches the panel from the pages and is forwarded on to
// BitBtn25Click.
void ConnectOverviewActions(TProjectOverviewPanel &panel, TSystemsTree &systems)
{
    QObject::connect(&panel, &TProjectOverviewPanel::AddSystemRequested, &systems,
                     &TSystemsTree::AddSystemClick);
    QObject::connect(&panel, &TProjectOverviewPanel::EditSystemRequested, &systems,
                     &TSystemsTree::mnuEditSystemClick);
    QObject::connect(&panel, &TProjectOverviewPanel::RemoveSystemRequested, &systems,
                     &TSystemsTree::mnuRemoveSystemClick);
    QObject::connect(&panel, &TProjectOverviewPanel::SystemCalculationRequested, &systems,
                     &TSystemsTree::SystemCalcClick);
    QObject::connect(&panel, &TProjectOverviewPanel::CustomerInformationRequested, &systems,
                     &TSystemsTree::BitBtn25Click);
}

void BindDefinedSystemsList(QComboBox *list, TSystemsTree &systems)
{
    // With no combo box nothing is bound, and neither connection is made.
    if (list == nullptr)
        return;
    // The lambda keeps `systems` by reference, so the systems tree must outlive the connection. If
    // the list or the systems tree is destroyed, Qt drops the connection.
    auto show = [list, &systems] {
        const TDefinedSystemsList &defined = systems.DefinedSystems();
        // Blocks the combo's own signals while it is cleared and refilled, so the rebuild
        // announces no index changes.
        const QSignalBlocker blocker(list);
        list->clear();
        for (const TDefinedSystemEntry &entry : defined.Entries)
            list->addItem(entry.Text, entry.System);
        // A Selected of -1 leaves the combo with no current item.
        list->setCurrentIndex(defined.Selected);
        list->setVisible(defined.Visible);
    };
    // Fills the list once now, so it is correct before the first DefinedSystemsChanged.
    show();
    QObject::connect(&systems, &TSystemsTree::DefinedSystemsChanged, list, show);
    // activated fires only on the user's choice, not on setCurrentIndex in show, so refilling the
    // list never feeds back into cboDefinedSystemsChange.
    QObject::connect(list, &QComboBox::activated, &systems, &TSystemsTree::cboDefinedSystemsChange);
}
