#pragma once

#include "workspace/editor/DutyCycle.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TDutyCycleChartView;
class TEditorChoice;
class TSystemEditor;
struct TEditorGroup;
struct TEditorRow;

// The system editor's widgets, bound to a TSystemEditor. Every control carries its design
// name; the numeric edits are named "A1xx" so that the parameter table, built over the
// window that holds this panel, finds them. Rows that are hidden take no room: each group
// stacks its visible rows with a fixed gap.
//
// The panel takes the editor's hooks for as long as it lives (calling any hook set before
// it) and keeps the editor's Controls and its own widgets in step: a change in a widget
// goes into Controls at once, and a hook, or Refresh(), brings the widgets up to date.
class TSystemEditorPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit TSystemEditorPanel(TSystemEditor &editor, QWidget *parent = nullptr);
    ~TSystemEditorPanel() override;
    TSystemEditorPanel(const TSystemEditorPanel &) = delete;
    TSystemEditorPanel &operator=(const TSystemEditorPanel &) = delete;

    // Everything from the editor: lists, selections, texts, captions, rows shown and the
    // duty-cycle display. For changes the editor does not announce (the project type, the
    // units, Controls set directly).
    void Refresh();
    // Controls, captions and unit labels.
    void RefreshControls();
    // The rows, groups and duty-cycle columns shown.
    void RefreshLayout();
    // The duty-cycle total, its colour, the duplicate marker and the chart.
    void RefreshDutyCycleDisplay();
    // The feature switches changed (the editor has refilled its lists): the flow and time
    // fields take the look their switches give them, then everything is shown again.
    void RefreshSwitches();

    // What "From Log…" asks the log file with (empty: cancelled); by default a plain
    // file dialog. The program hands in its own.
    void SetLogFileChooser(std::function<QString(QWidget *)> chooser);
    // "From Log…": the log window, modal to this window; "Apply" there fills the
    // duty-cycle fields as if typed.
    void OpenDutyLog();

    // The gap between the rows of a group and between the groups of a column.
    static constexpr int RowGap = 4;
    static constexpr int GroupGap = 8;

signals:
    // "Graph" found the duty cycle acceptable in a single-system project: the workspace
    // commits the step data and shows the enlarged chart.
    void DutyCycleGraphRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls of one flow level; each stands in its column.
    struct TDutyRowWidgets
    {
        QWidget *panel = nullptr; // the flow and the time share
        QComboBox *label = nullptr;
        QLabel *wetBulb = nullptr;
        QCheckBox *alternate = nullptr;
        QLineEdit *flow = nullptr;
        QLineEdit *time = nullptr;
    };

    // Building (SystemEditorPanel.cpp).
    void Build();
    QGroupBox *BuildGroup(const TEditorGroup &group, int captionWidth);
    QWidget *BuildRow(const TEditorRow &row, int captionWidth, QWidget *parent);
    QWidget *BuildInput(const TEditorRow &row, QWidget *parent);
    QGroupBox *BuildHoursGroup(const TEditorGroup &group);
    QGroupBox *BuildIncentiveGroup(const TEditorGroup &group);
    QLineEdit *NewNumberEdit(int id, const QString &name, QWidget *parent);
    QComboBox *NewList(const QString &name, QWidget *parent);
    QLabel *NewUnitLabel(const TEditorRow &row, QWidget *parent);

    // The duty-cycle group (SystemEditorPanelDutyCycle.cpp).
    QGroupBox *BuildDutyCycleGroup(const TEditorGroup &group);
    QWidget *BuildLabelColumn(QWidget *parent);
    QWidget *BuildWetBulbColumn(QWidget *parent);
    // The bands and their title in the project's unit system.
    void RefreshWetBulbBands();
    QWidget *BuildAlternateColumn(QWidget *parent);
    QWidget *BuildFlowAndTimeColumn(QWidget *parent);
    QWidget *BuildChartColumn(QWidget *parent);
    QWidget *NewColumn(const QString &name, QWidget *title, QWidget *parent);
    void ApplyDutyCycleColumns();
    void ApplyFieldLooks();

    // Binding (SystemEditorPanelBinding.cpp).
    void FollowEditor();
    void ConnectControls();
    void ConnectDutyCycle();
    void FillList(QComboBox *list, const TEditorChoice &choice);
    void RefreshTexts();
    void RefreshHoursEntry();
    bool FilterKey(QObject *watched, QEvent *event);
    bool RouteFocus(QObject *watched, QEvent *event);

    TSystemEditor &editor_;

    QVBoxLayout *leftColumn_ = nullptr;
    // Groups by panel name; rows and their labels by the name of the row's input.
    std::map<QString, QGroupBox *> groups_;
    std::map<QString, QWidget *> rows_;
    std::map<QString, QLabel *> captions_;
    std::map<QString, QLabel *> units_;
    // Numeric edits with their parameter ids.
    std::map<const QObject *, int> numberFields_;
    // Lists whose Backspace is swallowed.
    std::set<const QObject *> lockedLists_;
    // The flow-label boxes' editors with their levels.
    std::map<const QObject *, int> flowLabelEditors_;

    QLineEdit *name_ = nullptr;
    QLineEdit *catalogNumber_ = nullptr;
    QCheckBox *autoSearch_ = nullptr;
    QCheckBox *bypass_ = nullptr;
    QComboBox *appType_ = nullptr;
    QComboBox *fanFlowControl_ = nullptr;
    QComboBox *pumpFlowControl_ = nullptr;
    QComboBox *voltageClass_ = nullptr;
    QComboBox *incentiveUnit_ = nullptr;
    QRadioButton *hoursPerDay_ = nullptr;
    QRadioButton *hoursPerYear_ = nullptr;
    QWidget *hoursPerDayPanel_ = nullptr;
    QWidget *hoursPerYearPanel_ = nullptr;
    QRadioButton *incentiveOneTime_ = nullptr;
    QRadioButton *incentiveYearly_ = nullptr;
    QButtonGroup *hoursChoice_ = nullptr;
    QButtonGroup *incentiveChoice_ = nullptr;

    std::array<TDutyRowWidgets, DutyCycleLevelCount> dutyRows_{};
    // The columns left to right, and the titles that head them.
    QWidget *labelColumn_ = nullptr;
    QWidget *wetBulbColumn_ = nullptr;
    QLabel *wetBulbTitle_ = nullptr;
    QWidget *alternateColumn_ = nullptr;
    std::vector<QWidget *> columnTitles_;
    int cellHeight_ = 0;
    QLabel *total_ = nullptr;
    QLabel *duplicateMarker_ = nullptr;
    TDutyCycleChartView *chart_ = nullptr;
    QPushButton *fromLogButton_ = nullptr;
    std::function<QString(QWidget *)> chooseLogFile_;
    QPushButton *restoreButton_ = nullptr;
    QPushButton *graphButton_ = nullptr;
};
