#pragma once

#include "engine/FeatureSwitches.h"
#include "project/ParameterDefinitions.h"
#include "workspace/model/WorkspaceViews.h"

#include <QString>
#include <optional>
#include <vector>

// The groups and rows of the system editor as data: captions, unit labels, limits of
// length, hints and what is shown. The window builds its controls from this and only
// re-stacks the visible rows.

// The units the project works in; the unit labels follow them.
struct TEditorUnits
{
    QString currencySymbol = QStringLiteral("$");
    bool powerUnitKw = false;
    bool metric = false;
};

// The text of a unit label of `unit` (`fixedText` for fixed units).
QString UnitLabelText(TParameterUnit unit, const QString &fixedText, const TEditorUnits &units);

// The state for an application code; none for a code that is no application.
std::optional<TApplicationControls> ApplicationControlsFor(int applicationCode);

// What SetApplicationControls shows. Rows whose switch is off stay hidden.
struct TApplicationControlsView
{
    bool fanFlowControl = false;
    bool pumpFlowControl = false;
    bool flowControlRow = false;
    bool minimumHeadRow = false;
    bool wetBulbColumn = false;

    bool operator==(const TApplicationControlsView &) const = default;
};

TApplicationControlsView ApplicationControlsView(TApplicationControls state,
                                                 const TFeatureSwitches &switches);

// One row of a group: a caption, the input the row is known by and its unit label.
struct TEditorRow
{
    // objectName of the row's input (edit, list, check box or radio button).
    QString control;
    QString caption;
    // Unit label text; empty when the row has none.
    QString unit;
    // objectName of the unit label where the design names it.
    QString unitLabel;
    // The parameter the input shows; 0 for inputs that are not numeric.
    int parameterId = 0;
    // Typing limit; 0 when the input has none of its own.
    int maxLength = 0;
    QString hint;
    // The sub-panel the row sits on inside its group, when it has one.
    QString panel;
    bool visible = true;
};

enum class TEditorColumn
{
    Left,
    Right,
};

struct TEditorGroup
{
    QString panel;
    QString title;
    TEditorColumn column = TEditorColumn::Left;
    std::vector<TEditorRow> rows;
    bool visible = true;
};

// What decides the rows shown.
struct TEditorLayoutInputs
{
    TFeatureSwitches switches;
    TEditorUnits units;
    // The last state of SetApplicationControls; none before the first.
    std::optional<TApplicationControls> application;
    THoursEntry hours = THoursEntry::PerDay;
};

// Every group of the editor in the order of its column, top to bottom: "System Data",
// "Motor Data", "Adjustable Frequency Drive Data", the two drive selection panels (never
// shown), then "Duty Cycle", "Hours of Operation" and "Incentive". The duty-cycle rows
// are described by DutyCycleLayout.
std::vector<TEditorGroup> SystemEditorGroups(const TEditorLayoutInputs &inputs);

// The group with `panel`, or nullptr.
const TEditorGroup *FindGroup(const std::vector<TEditorGroup> &groups, const QString &panel);
// The row with `control` in any group, or nullptr.
const TEditorRow *FindRow(const std::vector<TEditorGroup> &groups, const QString &control);

// objectNames of the editor's lists and of the controls without a parameter.
namespace EditorControl {
inline const QString SystemName = QStringLiteral("SystemIndentification");
inline const QString AppType = QStringLiteral("AppType");
inline const QString FanFlowControl = QStringLiteral("FanFlowControl");
inline const QString PumpFlowControl = QStringLiteral("PumpFlowControl");
inline const QString VoltageClass = QStringLiteral("VoltageClass");
inline const QString IncentiveUnit = QStringLiteral("cboStp3_EditSyst_UtilMotrPowrRebt_Unit");
// The design leaves the editor's two incentive radio buttons unnamed.
inline const QString IncentiveOneTime = QStringLiteral("rbtStp3_EditSyst_UtilMotrPowrRebt_Once");
inline const QString IncentiveYearly = QStringLiteral("rbtStp3_EditSyst_UtilMotrPowrRebt_Year");
inline const QString CatalogNumber = QStringLiteral("CatNumber");
inline const QString AutoSearch = QStringLiteral("AutoSearch");
inline const QString DriveInformation = QStringLiteral("DriveDimInfo");
inline const QString Bypass = QStringLiteral("Bypass_Option");
inline const QString HoursPerDayChoice = QStringLiteral("YearSelect1");
inline const QString HoursPerYearChoice = QStringLiteral("YearSelect2");
inline const QString HoursPerDayPanel = QStringLiteral("Hrs1");
inline const QString HoursPerYearPanel = QStringLiteral("Hrs2");
} // namespace EditorControl

// The tip of the static head row.
inline const QString StaticHeadHint =
    QStringLiteral("Share of the full-flow head or pressure that stays when flow falls; 0 "
                   "follows the cube law");

// objectNames of the groups.
namespace EditorPanel {
inline const QString Editor = QStringLiteral("pnlStp3_EditSyst");
inline const QString SystemData = QStringLiteral("pnlStp3_EditSyst_SystData");
inline const QString MotorData = QStringLiteral("pnlStp3_EditSyst_MotrData");
inline const QString DriveData = QStringLiteral("pnlStp3_EditSyst_DrivData");
inline const QString DriveSelection = QStringLiteral("pnlStp3_EditSyst_DrivSele");
inline const QString DriveInformation = QStringLiteral("pnlStp3_EditSyst_DrivInfo");
inline const QString HoursOfOperation = QStringLiteral("pnlStp3_EditSyst_HorsOfOper");
inline const QString Incentive = QStringLiteral("pnlStp3_EditSyst_Inct");
inline const QString DutyCycle = QStringLiteral("pnlStp3_EditSyst_DutyCycl");
} // namespace EditorPanel
