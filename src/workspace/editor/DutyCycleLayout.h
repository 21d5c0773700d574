#pragma once

#include "engine/FeatureSwitches.h"
#include "workspace/editor/DutyCycle.h"

#include <QChar>
#include <QString>
#include <array>

// The ten rows and the columns of the editor's duty-cycle group as data.

// The controls of one flow level, left to right.
struct TDutyCycleRow
{
    int level = 0;
    QString panel;    // the row's panel
    QString labelBox; // free-text flow label with one empty list entry
    bool labelUpperCase = false;
    QString wetBulbLabel; // the wet-bulb band label (cooling towers), see WetBulbBands.h
    QString alternateBox; // "Alt."
    int flowId = 0;       // parameter of the flow field
    QString flowField;
    int timeId = 0; // parameter of the time-share field
    QString timeField;
};

// Which columns show and how the fields behave.
struct TDutyCycleColumns
{
    bool labels = true;
    bool wetBulb = false;
    bool alternate = true;
    // A read-only field has no border and no tab stop, takes its parent's colour, shows
    // no hint and sits 4 pixels lower.
    bool flowReadOnly = false;
    bool timeReadOnly = false;
    // The "Graph" button.
    bool graphButton = true;
};

// What decides the columns: the switches, whether the wet-bulb column is applied
// (cooling towers) and whether the project is a multi-system project.
TDutyCycleColumns DutyCycleColumns(const TFeatureSwitches &switches, bool wetBulbColumn,
                                   bool multiSystemProject);

std::array<TDutyCycleRow, DutyCycleLevelCount> DutyCycleRows();

// A key typed into the flow-label box of `level`: upper case from level 4 on.
QChar FlowLabelKey(int level, QChar key);

// Fixed texts of the group; the gap between its columns in pixels.
namespace DutyCycleText {
inline const QString AlternateTitle = QStringLiteral("Alt.");
inline const QString FlowTitle = QStringLiteral("Flow");
inline const QString TimeTitle = QStringLiteral("Time");
inline const QString TotalCaption = QStringLiteral("______ +");
inline const QString AlternateHint = QStringLiteral("Check to select off-peak/alternate rate");
inline const QString FlowHint = QStringLiteral("Enter flow rate in percentage");
inline const QString TimeHint = QStringLiteral("Enter duty cycle percentage, total 100%");
inline const QString RestoreCaption = QStringLiteral("Restore");
inline const QString RestoreHint =
    QStringLiteral("Restore default values for Duty Cycle percentages");
inline const QString GraphCaption = QStringLiteral("Graph");
inline const QString GraphHint = QStringLiteral("Enlarge duty cycle graph");
inline constexpr int FieldMaxLength = 3;
inline constexpr int ColumnGap = 6;
} // namespace DutyCycleText

// objectNames of the group's single controls.
namespace DutyCycleControl {
inline const QString Total = QStringLiteral("TotalDutyCycle");
inline const QString DuplicateMarker = QStringLiteral("DuplicateLabel");
inline const QString Chart = QStringLiteral("DutyChart");
inline const QString RestoreButton = QStringLiteral("RestoreButton");
inline const QString GraphButton = QStringLiteral("DutyCycleButton");
} // namespace DutyCycleControl
