/*
 * Describes the duty-cycle group's columns and rows. DutyCycleColumns maps the feature switches
 * and two flags onto visible columns and read-only fields. DutyCycleRows names each level's
 * controls by appending the level number to fixed prefixes and looks up the level's parameters.
 * FlowLabelKey applies the same upper-case rule as labelUpperCase, since both test
 * FirstUpperCaseLevel.
 */
#include "workspace/editor/DutyCycleLayout.h"

#include "project/ParameterDefinitions.h"
#include "workspace/editor/SystemEditorStore.h"

namespace {
// The first three labels keep what is typed; the others are upper case.
constexpr int FirstUpperCaseLevel = 4;
} // namespace

TDutyCycleColumns DutyCycleColumns(const TFeatureSwitches &switches, bool wetBulbColumn,
                                   bool multiSystemProject)
{
    TDutyCycleColumns columns;
    // A column shows unless its feature is disabled. A field turns read-only only when its input
    // feature is disabled.
    columns.labels = !switches.IsDisabled(TFeature::FlowPointLabels);
    columns.wetBulb = wetBulbColumn;
    columns.alternate = !switches.IsDisabled(TFeature::AlternateRate);
    columns.flowReadOnly = switches.IsDisabled(TFeature::FlowPercentInputs);
    columns.timeReadOnly = switches.IsDisabled(TFeature::FlowTimeInputs);
    // The Graph button is hidden in a multi-system project.
    columns.graphButton = !multiSystemProject;
    return columns;
}

std::array<TDutyCycleRow, DutyCycleLevelCount> DutyCycleRows()
{
    std::array<TDutyCycleRow, DutyCycleLevelCount> rows;
    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        // Level 1 is at index 0.
        TDutyCycleRow &row = rows[static_cast<std::size_t>(level - 1)];
        const QString number = QString::number(level);
        row.level = level;
        row.panel = QStringLiteral("pnlStp3_EditSyst_FlowPercAndFlowTime") + number;
        row.labelBox = QStringLiteral("ccbStp3_EditSyst_FlowPercLabl") + number;
        row.labelUpperCase = level >= FirstUpperCaseLevel;
        row.wetBulbLabel = QStringLiteral("lblStp3_EditSyst_WetBulbTemp") + number;
        // The alternate box is named with FlowPercentOfPoint(level) rather than with the level
        // number.
        row.alternateBox = QStringLiteral("Peak") + QString::number(FlowPercentOfPoint(level));
        row.flowId = ParameterId::FlowPercent(level);
        row.flowField = WorkspaceFieldName(row.flowId);
        row.timeId = ParameterId::FlowTime(level);
        row.timeField = WorkspaceFieldName(row.timeId);
    }
    return rows;
}

QChar FlowLabelKey(int level, QChar key)
{
    // Keys for levels 1 to 3 pass through unchanged.
    return level >= FirstUpperCaseLevel ? key.toUpper() : key;
}
