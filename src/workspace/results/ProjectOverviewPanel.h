#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TNrxTreeView;
class TNrxTreeWidget;
class TResults;
class TSystemInfoPages;
class TSystemsTree;

// The step-3 project overview of a multi-system project (placed into pnlStp3_ProjMgmt):
// the heading "Project Overview", the systems tree tvwSystems with its context menu
// ppmSystems, the information pages tpcSystems, the system counter and the buttons.
//
// The tree's own gestures (selecting, folding, dragging, double click) go straight to
// the systems tree's handlers. The buttons and menu entries are announced as signals;
// ConnectOverviewActions wires them to the systems tree, except Print, which belongs to
// the report. The panel follows the systems tree's and the results' changes by itself
// (it follows the results' Changed signal for as long as both live).
class TProjectOverviewPanel final : public QWidget
{
    Q_OBJECT

public:
    TProjectOverviewPanel(TSystemsTree &systems, TResults &results, QWidget *parent = nullptr);
    ~TProjectOverviewPanel() override;
    TProjectOverviewPanel(const TProjectOverviewPanel &) = delete;
    TProjectOverviewPanel &operator=(const TProjectOverviewPanel &) = delete;

    TNrxTreeWidget *Tree() const { return tree_; }
    TNrxTreeView *TreeView() const { return treeView_; }
    TSystemInfoPages *InfoPages() const { return pages_; }

    // Everything again from the systems tree and the results.
    void Refresh();

Q_SIGNALS:
    // Add and "&Add System" (AddSystemClick, mnuAddSystemClick).
    void AddSystemRequested();
    // Edit and "&Edit System" (mnuEditSystemClick).
    void EditSystemRequested();
    // Remove and "Remove System" (mnuRemoveSystemClick).
    void RemoveSystemRequested();
    // Calc and "System Calculation" (SystemCalcClick).
    void SystemCalculationRequested();
    // PrintButton "Print" (PrintButtonClick): step 5, then the report is printed.
    void PrintRequested();
    // "Import Systems…": systems from a table (CSV or Excel).
    void ImportSystemsRequested();
    // BitBtn25 "Customer Information" on the navigation page (BitBtn25Click).
    void CustomerInformationRequested();

private:
    void Build();
    QWidget *BuildButtons();
    void BuildMenu();
    void ConnectTree();
    void ShowCounter(const QString &text);

    TSystemsTree &systems_;
    TResults &results_;
    TNrxTreeWidget *tree_ = nullptr;
    TNrxTreeView *treeView_ = nullptr;
    TSystemInfoPages *pages_ = nullptr;
    QLabel *counter_ = nullptr;
    QMenu *menu_ = nullptr;
};

// Wires the panel's requests to the systems tree's handlers (Add, Edit, Remove, Calc and
// Customer Information). Print stays with the caller.
void ConnectOverviewActions(TProjectOverviewPanel &panel, TSystemsTree &systems);

// Keeps `list` (cboDefinedSystems, step 4) showing the systems tree's list of systems,
// and hands the user's choice back to it.
void BindDefinedSystemsList(QComboBox *list, TSystemsTree &systems);
