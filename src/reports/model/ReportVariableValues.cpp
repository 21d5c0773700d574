// The texts of the report variables, read from the workspace as it shows the system.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystem.h"
#include "project/Project.h"
#include "reports/model/ReportOperatingHours.h"
#include "reports/model/ReportVariables.h"
#include "reports/model/ReportWorkspace.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/results/ResultViews.h"
#include "workspace/results/Results.h"
#include "workspace/utility/UtilityInfoFields.h"

namespace {

// Entry numbers of OperatingTimeText: 0 to 2 are the operation texts, 3 to 5 the labels, 6 the
// total hours and 7 its label. AddOperatingTime numbers its eight variables in the same order.
constexpr int OperationEntries = 3;
constexpr int TotalHoursEntry = 6;
constexpr int TotalHoursLabelEntry = 7;

// Empty when the system data page has no row with that caption name.
QString SystemDataCaption(const TReportWorkspace &workspace, const QString &captionName)
{
    const TSystemDataRow *row = workspace.results.SystemDataPage().Row(captionName);
    return row != nullptr ? row->caption : QString();
}

// Checked against the duty cycle group's columns: a missing group, or a column outside 0 to size
// minus 1, gives an empty text.
QString DutyCycleColumnCaption(const TReportWorkspace &workspace, int column)
{
    const TSystemDataGroup *group =
        workspace.results.SystemDataPage().Group(QStringLiteral("pnlStp3_ProjMgmt_DutyCycl"));
    if (group == nullptr || column < 0 || column >= static_cast<int>(group->columns.size()))
        return QString();
    return group->columns[static_cast<std::size_t>(column)].caption;
}

QString EditorGroupTitle(const TReportWorkspace &workspace, const QString &panel)
{
    // The groups are held locally while FindGroup searches them; a panel with no group gives an
    // empty text.
    const std::vector<TEditorGroup> groups = workspace.editor.Groups();
    const TEditorGroup *group = FindGroup(groups, panel);
    return group != nullptr ? group->title : QString();
}

// Returns the caption of the first utility row layout, under the current feature switches, whose
// row value equals `row`; empty if no row matches.
QString UtilityCaption(int row)
{
    for (const TUtilityRowLayout &layout : UtilityRowLayouts(FeatureSwitches())) {
        if (static_cast<int>(layout.Row) == row)
            return layout.Caption;
    }
    return QString();
}

// Walks every overview group's rows in order and returns the first caption whose caption name
// matches; empty if none does.
QString OverviewCaption(const QString &captionName)
{
    for (const TResultGroup &group : OverviewGroups()) {
        for (const TResultRow &row : group.rows) {
            if (row.captionName == captionName)
                return row.caption;
        }
    }
    return QString();
}

// Builds all operating time texts afresh on each call, reading parameter fields through the
// workspace, then picks one by entry. Entry 4, for example, falls in the labels range and returns
// labels[1]. Entries outside 0 to 7 give an empty text.
QString OperatingTimeText(const TReportWorkspace &workspace, const TNrxEnergySystem *system,
                          int entry)
{
    const TOperatingTimeTexts texts = OperatingTimeTexts(
        system, [&workspace](int id) { return ParameterFieldText(workspace, id); },
        FeatureSwitches());
    if (entry >= 0 && entry < OperationEntries)
        return texts.operation[static_cast<std::size_t>(entry)];
    if (entry >= OperationEntries && entry < TotalHoursEntry)
        return texts.labels[static_cast<std::size_t>(entry - OperationEntries)];
    if (entry == TotalHoursEntry)
        return texts.totalHours;
    if (entry == TotalHoursLabelEntry)
        return texts.totalHoursLabel;
    return QString();
}

// `point` counts from 1, so point 1 reads Peaks[0]. A point below 1 or beyond the list reads as
// unchecked.
bool AlternateRateChecked(const TReportWorkspace &workspace, int point)
{
    const auto &peaks = workspace.editor.Controls.Peaks;
    return point >= 1 && point <= static_cast<int>(peaks.size()) &&
           peaks[static_cast<std::size_t>(point - 1)];
}

} // namespace

QString ReportVariableValue(const TReportVariable &variable, const TReportWorkspace &workspace,
                            const TNrxEnergySystem *system)
{
    const TResultTexts &texts = workspace.results.Texts();
    switch (variable.source) {
    case TReportValueSource::ResultText:
        return texts.Text(variable.label);
    case TReportValueSource::SystemDataCaption:
        return SystemDataCaption(workspace, variable.label);
    case TReportValueSource::EditorGroupTitle:
        return EditorGroupTitle(workspace, variable.label);
    case TReportValueSource::UtilityCaption:
        return UtilityCaption(variable.number);
    case TReportValueSource::OverviewCaption:
        return OverviewCaption(variable.label);
    case TReportValueSource::DutyCycleColumnCaption:
        return DutyCycleColumnCaption(workspace, variable.number);
    case TReportValueSource::CurrencyParameter:
        return workspace.project.CurrencySymbol() + u' ' +
               ParameterFieldText(workspace, variable.number);
    case TReportValueSource::ParameterText:
        return ParameterFieldText(workspace, variable.number) + variable.suffix;
    case TReportValueSource::YearlyRebate:
        // Empty while the editor's incentive is one-time, so the yearly rebate columns of years 2
        // to 5 print blank.
        return workspace.editor.Controls.IncentiveOneTime ? QString() : texts.Text(variable.label);
    case TReportValueSource::FlowPointHours:
        return FlowPointHoursText(system, variable.number, FeatureSwitches());
    case TReportValueSource::FlowPointRate:
        // An unchecked or out-of-range point gives "B".
        return AlternateRateChecked(workspace, variable.number) ? QStringLiteral("A")
                                                                : QStringLiteral("B");
    case TReportValueSource::OperatingTime:
        return OperatingTimeText(workspace, system, variable.number);
    }
    // Reached only for a source value outside the cases above.
    return QString();
}
