/*
 * Builds the system editor's groups and rows as plain data from one set of layout inputs. Each
 * group function makes its rows either from the single-value parameter definitions (caption, unit
 * label) or from fixed captions, and hides a row when its feature switch is disabled. The
 * application view decides which flow-control list, minimum-head row and static-head row show, and
 * the hours choice decides which hours rows show. SystemEditorGroups assembles the groups in
 * column order; FindGroup and FindRow search that result.
 */
#include "workspace/editor/SystemEditorLayout.h"

#include "workspace/editor/EditorLists.h"
#include "workspace/editor/SystemEditorStore.h"
#include "workspace/model/WorkspaceTexts.h"

namespace {

namespace Id = ParameterId;

// A linear search over every definition. Null when the id has no single-value entry; ParameterRow
// then leaves the caption and unit empty.
const TParameterDefinition *SingleDefinition(int id)
{
    for (const TParameterDefinition &definition : ParameterDefinitions()) {
        if (definition.series == TParameterSeries::Single && definition.id == id)
            return &definition;
    }
    return nullptr;
}

// A row of a numeric field: caption and unit as the parameter table defines them.
TEditorRow ParameterRow(int id, const TEditorUnits &units, bool visible = true)
{
    TEditorRow row;
    // The input is known by the workspace's field name for the parameter.
    row.control = WorkspaceFieldName(id);
    row.parameterId = id;
    row.visible = visible;
    if (const TParameterDefinition *definition = SingleDefinition(id)) {
        row.caption = definition->caption;
        row.unit = UnitLabelText(definition->unit, definition->unitText, units);
    }
    return row;
}

TEditorRow ControlRow(const QString &control, const QString &caption, const QString &unit,
                      bool visible = true)
{
    TEditorRow row;
    row.control = control;
    row.caption = caption;
    row.unit = unit;
    row.visible = visible;
    return row;
}

// A feature counts as offered unless the switches explicitly disable it.
bool Offered(const TFeatureSwitches &switches, TFeature feature)
{
    return !switches.IsDisabled(feature);
}

TEditorGroup SystemDataGroup(const TEditorLayoutInputs &inputs,
                             const TApplicationControlsView &view)
{
    const TFeatureSwitches &switches = inputs.switches;
    // The name row has no unit label; its 45-character limit is the row's own typing limit.
    TEditorRow name = ControlRow(EditorControl::SystemName, QStringLiteral("Name:"), QString());
    name.maxLength = 45;
    TEditorRow head = ParameterRow(Id::MinimumHead, inputs.units, view.minimumHeadRow);
    head.unitLabel = QStringLiteral("MinHeadExt");
    // The row holds both flow-control lists; the application decides which one shows.
    TEditorRow flowControl = ControlRow(
        view.pumpFlowControl ? EditorControl::PumpFlowControl : EditorControl::FanFlowControl,
        QStringLiteral("Flow Control:"), QString(), view.flowControlRow);
    // Fans and pumps; a cooling tower has no static head.
    TEditorRow staticHead = ParameterRow(
        Id::StaticHeadShare, inputs.units,
        inputs.application && *inputs.application != TApplicationControls::CoolingTower);
    staticHead.hint = StaticHeadHint;
    return {EditorPanel::SystemData,
            QStringLiteral("System Data"),
            TEditorColumn::Left,
            {name,
             ControlRow(EditorControl::AppType, QStringLiteral("Type:"), QString(),
                        Offered(switches, TFeature::ApplicationChoice)),
             flowControl, staticHead, head},
            true};
}

TEditorGroup MotorDataGroup(const TEditorLayoutInputs &inputs)
{
    const TFeatureSwitches &switches = inputs.switches;
    const TEditorUnits &units = inputs.units;
    TEditorRow power = ParameterRow(Id::MotorPower, units);
    power.unitLabel = QStringLiteral("Power_Label_01");
    TEditorRow driveMotor = ParameterRow(Id::DriveMotorEfficiency, units,
                                         Offered(switches, TFeature::DriveMotorEfficiency));
    // The workspace caption replaces the definition's caption only when the row is shown.
    if (driveMotor.visible)
        driveMotor.caption = WorkspaceText::DriveMotorEfficiencyCaption;
    // The drive-motor efficiency row sits above the motor power row, not in the order the
    // parameters were read.
    return {
        EditorPanel::MotorData,
        QStringLiteral("Motor Data"),
        TEditorColumn::Left,
        {driveMotor, power, ParameterRow(Id::MotorEfficiency, units),
         ControlRow(EditorControl::VoltageClass, QStringLiteral("Voltage:"), QStringLiteral("V"),
                    Offered(switches, TFeature::MotorVoltage)),
         ParameterRow(Id::MotorFla, units, Offered(switches, TFeature::MotorFla)),
         ParameterRow(Id::NumberOfTimesRewound, units, Offered(switches, TFeature::TimesRewound)),
         ParameterRow(Id::MotorRpm, units, Offered(switches, TFeature::MotorRpm)),
         ParameterRow(Id::MotorEfficiencyLostPerRewind, units,
                      Offered(switches, TFeature::EfficiencyLostPerRewind))},
        true};
}

TEditorGroup DriveDataGroup(const TEditorLayoutInputs &inputs)
{
    const TFeatureSwitches &switches = inputs.switches;
    const TEditorUnits &units = inputs.units;
    TEditorRow install = ParameterRow(Id::DriveInstallationCost, units);
    // The installation cost field accepts at most 7 characters.
    install.maxLength = 7;
    return {EditorPanel::DriveData,
            QStringLiteral("Adjustable Frequency Drive Data"),
            TEditorColumn::Left,
            {ParameterRow(Id::DrivePrice, units),
             ParameterRow(Id::DemandChargeRebate, units,
                          Offered(switches, TFeature::DemandChargeRebate)),
             install,
             ParameterRow(Id::NumberOfSystems, units, Offered(switches, TFeature::NumberOfSystems)),
             ParameterRow(Id::MotorPrice, units, Offered(switches, TFeature::MotorPrice))},
            true};
}

// Hidden for good; their values are still carried between system and editor.
std::vector<TEditorGroup> DriveSelectionGroups(const TEditorLayoutInputs &inputs)
{
    TEditorRow search = ControlRow(EditorControl::AutoSearch,
                                   QStringLiteral("Automatic catalog reference"), QString());
    TEditorRow bypass = ControlRow(EditorControl::Bypass, QStringLiteral("Bypass required"),
                                   QString(), Offered(inputs.switches, TFeature::BypassRequired));
    // The final false keeps the whole group hidden, whatever the visibility of its rows.
    TEditorGroup selection{
        EditorPanel::DriveSelection,
        QStringLiteral("Adjustable Frequency Drive Selection"),
        TEditorColumn::Left,
        {ControlRow(EditorControl::CatalogNumber, QStringLiteral("Catalog #:"), QString()), search,
         ControlRow(EditorControl::DriveInformation, QStringLiteral("Information"), QString()),
         bypass},
        false};
    // The information panel's rows have an empty control name, so FindRow never finds them by
    // name.
    TEditorGroup information{EditorPanel::DriveInformation,
                             QString(),
                             TEditorColumn::Left,
                             {ControlRow(QString(), QStringLiteral("Identification:"), QString()),
                              ControlRow(QString(), QStringLiteral("Information:"), QString())},
                             false};
    return {selection, information};
}

TEditorGroup DutyCycleGroup(const TEditorLayoutInputs &inputs)
{
    // The group carries no rows here; only its visibility follows the duty-cycle switch.
    return {EditorPanel::DutyCycle,
            QStringLiteral("Duty Cycle"),
            TEditorColumn::Right,
            {},
            Offered(inputs.switches, TFeature::DutyCycle)};
}

TEditorGroup HoursGroup(const TEditorLayoutInputs &inputs)
{
    // The radio rows are always visible. Example: with PerYear, the three per-day rows are hidden
    // and the hours-per-year row is shown; with PerDay it is the reverse.
    const bool perDay = inputs.hours == THoursEntry::PerDay;
    TEditorRow perDayChoice =
        ControlRow(EditorControl::HoursPerDayChoice, QStringLiteral("1"), QString());
    perDayChoice.hint = QStringLiteral("Enter operation time in hours, days and weeks");
    TEditorRow perYearChoice =
        ControlRow(EditorControl::HoursPerYearChoice, QStringLiteral("2"), QString());
    perYearChoice.hint = QStringLiteral("Enter operation time in total yearly hours");
    std::vector<TEditorRow> rows{perDayChoice};
    // The rows run in this order: per-day choice, hours per day, days per week, weeks per year,
    // per-year choice, then hours per year.
    for (int id : {Id::HoursPerDay, Id::DaysPerWeek, Id::WeeksPerYear}) {
        TEditorRow row = ParameterRow(id, inputs.units, perDay);
        row.panel = EditorControl::HoursPerDayPanel;
        rows.push_back(row);
    }
    rows.push_back(perYearChoice);
    TEditorRow perYear = ParameterRow(Id::HoursPerYear, inputs.units, !perDay);
    perYear.panel = EditorControl::HoursPerYearPanel;
    rows.push_back(perYear);
    return {EditorPanel::HoursOfOperation, QStringLiteral("Hours of Operation"),
            TEditorColumn::Right, rows, true};
}

TEditorGroup IncentiveGroup(const TEditorLayoutInputs &inputs)
{
    // The unit list takes the place of a unit label.
    TEditorRow incentive = ParameterRow(Id::MotorPowerRebate, inputs.units);
    // The unit list replaces the text label, so the row keeps no unit text.
    incentive.unit.clear();
    incentive.unitLabel = EditorControl::IncentiveUnit;
    return {EditorPanel::Incentive,
            QStringLiteral("Incentive"),
            TEditorColumn::Right,
            {incentive,
             ControlRow(EditorControl::IncentiveOneTime, QStringLiteral("One-time"), QString()),
             ControlRow(EditorControl::IncentiveYearly, QStringLiteral("Yearly"), QString())},
            Offered(inputs.switches, TFeature::MotorPowerRebate)};
}

} // namespace

QString UnitLabelText(TParameterUnit unit, const QString &fixedText, const TEditorUnits &units)
{
    switch (unit) {
    case TParameterUnit::Currency:
        return units.currencySymbol;
    case TParameterUnit::MotorPower:
        return units.powerUnitKw ? QStringLiteral("kW") : QStringLiteral("HP");
    case TParameterUnit::Head:
        return units.metric ? QStringLiteral("kPa") : QStringLiteral("ft.wg.");
    case TParameterUnit::IncentivePerUnit:
        // Uses a default-constructed switch set rather than the layout's own switches. front()
        // assumes the list returns at least one entry.
        return IncentiveUnitEntries(TFeatureSwitches(), units.currencySymbol, units.powerUnitKw)
            .front()
            .text;
    case TParameterUnit::Weight:
        return units.metric ? QStringLiteral("Kg") : QStringLiteral("Lbs");
    case TParameterUnit::Text:
        break;
    }
    // Text units, and any value not handled above, take the definition's fixed text.
    return fixedText;
}

std::optional<TApplicationControls> ApplicationControlsFor(int applicationCode)
{
    switch (applicationCode) {
    case ApplicationCode::Fan:
        return TApplicationControls::Fan;
    case ApplicationCode::Pump:
        return TApplicationControls::Pump;
    case ApplicationCode::CoolingTower:
        return TApplicationControls::CoolingTower;
    default:
        // Any code other than the three applications yields no state.
        return std::nullopt;
    }
}

TApplicationControlsView ApplicationControlsView(TApplicationControls state,
                                                 const TFeatureSwitches &switches)
{
    const bool flowControlOffered = Offered(switches, TFeature::FlowControlChoice);
    TApplicationControlsView view;
    // Each application sets only its own flags; all other flags keep their false defaults.
    // Example: a cooling tower turns on only the wet-bulb column, so no flow-control row shows.
    switch (state) {
    case TApplicationControls::Fan:
        view.fanFlowControl = true;
        view.flowControlRow = flowControlOffered;
        break;
    case TApplicationControls::Pump:
        view.pumpFlowControl = true;
        view.flowControlRow = flowControlOffered;
        // Only pumps can show the minimum-head row, and only when its switch is not disabled.
        view.minimumHeadRow = Offered(switches, TFeature::MinimumHead);
        break;
    case TApplicationControls::CoolingTower:
        view.wetBulbColumn = true;
        break;
    }
    return view;
}

std::vector<TEditorGroup> SystemEditorGroups(const TEditorLayoutInputs &inputs)
{
    // Before the first application is applied every application-dependent row is hidden.
    const TApplicationControlsView view =
        inputs.application ? ApplicationControlsView(*inputs.application, inputs.switches)
                           : TApplicationControlsView{};
    std::vector<TEditorGroup> groups{SystemDataGroup(inputs, view), MotorDataGroup(inputs),
                                     DriveDataGroup(inputs)};
    // The two drive-selection groups go in their fixed order, selection first and then
    // information.
    for (TEditorGroup &group : DriveSelectionGroups(inputs))
        groups.push_back(group);
    groups.push_back(DutyCycleGroup(inputs));
    groups.push_back(HoursGroup(inputs));
    groups.push_back(IncentiveGroup(inputs));
    return groups;
}

// Returns the first match. The pointer refers into `groups` and stays valid only while that vector
// is unchanged.
const TEditorGroup *FindGroup(const std::vector<TEditorGroup> &groups, const QString &panel)
{
    for (const TEditorGroup &group : groups) {
        if (group.panel == panel)
            return &group;
    }
    return nullptr;
}

// Searches group by group, and row by row within each group, and returns the first match. The
// pointer is tied to `groups`, just as in FindGroup.
const TEditorRow *FindRow(const std::vector<TEditorGroup> &groups, const QString &control)
{
    for (const TEditorGroup &group : groups) {
        for (const TEditorRow &row : group.rows) {
            if (row.control == control)
                return &row;
        }
    }
    return nullptr;
}
