/*
 * Builds the table of built-in parameter rows once and derives from each row the ids and
 * edit-field names it stands for. Small row makers fill the fixed columns for each kind: a
 * Workspace row names its field after its id, and a Setup row carries its own field name. Flow and
 * Efficiency rows expand to ten ids, and an Efficiency row's prefix is completed by each point's
 * flow percentage. ParameterDefinitions() keeps the rows in a function-local static, so every
 * caller shares one vector built on first use. The decimal helpers turn a row's scale and
 * finestScale into the range of decimals used to show and round values.
 */
#include "project/ParameterDefinitions.h"

#include "engine/NumberText.h"
#include "project/MultEfficiencySettings.h"

#include <algorithm>
#include <cmath>

namespace {
using Series = TParameterSeries;
using Owner = TParameterOwner;
using Unit = TParameterUnit;
namespace Id = ParameterId;

// A single parameter of the workspace window: the field stays empty, so FieldNamesOf derives "A1"
// plus the two-digit id. finestScale keeps its default 0, so values are kept to `scale` alone.
TParameterDefinition Workspace(int id, const QString &caption, Unit unit, const QString &unitText,
                               double defaultValue, double minimum, double maximum, int scale)
{
    // Positional aggregate initialisation follows the member order of TParameterDefinition;
    // reordering its members would silently shift these columns.
    return {Series::Single, id,      Owner::Workspace, QString(), caption, unit, unitText,
            {defaultValue}, minimum, maximum,          scale};
}

// A single parameter of the program setup window; its field name is used as given, not derived
// from the id.
TParameterDefinition Setup(int id, const QString &field, const QString &caption, Unit unit,
                           const QString &unitText, double defaultValue, double minimum,
                           double maximum, int scale)
{
    return {Series::Single, id,       Owner::ProgramSetup, field,   caption,
            unit,           unitText, {defaultValue},      minimum, maximum,
            scale};
}

// Every duty-cycle row has no caption or field of its own, a "%" label, limits 0 to 100 and whole
// numbers. `defaults` must hold FlowPointCount values, point 1 first, or
// TParameterTable::CreateParameters rejects the row.
TParameterDefinition Flow(int firstId, std::vector<double> defaults)
{
    return {Series::Flow,
            firstId,
            Owner::Workspace,
            QString(),
            QString(),
            Unit::Text,
            QStringLiteral("%"),
            std::move(defaults),
            0,
            100,
            1};
}

// The id column carries the flow-control method kind, not a parameter id; IdsOf maps it through
// EfficiencyFirstId. Values lie between 0 and 1 with scale 10000, so they are shown with four
// decimals. The prefix becomes ten setup field names, e.g. "IvE" gives "IvE100", "IvE90" ...
// "IvE10".
TParameterDefinition Efficiency(int kind, const QString &prefix, const QString &caption,
                                std::vector<double> defaults)
{
    return {Series::Efficiency,
            kind,
            Owner::ProgramSetup,
            prefix,
            caption,
            Unit::Text,
            QString(),
            std::move(defaults),
            0,
            1,
            10000};
}

// A rate per kWh: two decimals, up to four when the utility quotes more.
TParameterDefinition Rate(TParameterDefinition definition)
{
    // The rate rows use scale 100, so OfScales gives them 2 fewest and 4 most decimals.
    definition.finestScale = 10000;
    return definition;
}

// A CO2 factor: three decimals, and a fourth where it has one, which a factor in kilograms
// needs to hold what three decimals hold in pounds (see Co2FactorUnits.h).
TParameterDefinition Co2Factor(TParameterDefinition definition)
{
    // The CO2 rows use scale 1000, so their range becomes 3 to 4 decimals; the row is taken by
    // value and returned changed.
    definition.finestScale = 10000;
    return definition;
}

std::vector<double> DamperOrValveCurve()
{
    // Ten efficiencies, point 1 (100 % flow) first; the outlet damper and the throttling valve
    // rows share this curve.
    return {1, 0.7683, 0.5725, 0.4098, 0.2789, 0.1767, 0.1012, 0.049, 0.0179, 0.0033};
}

std::vector<double> InletVaneCurve()
{
    // Ten efficiencies of the inlet vane, point 1 (100 % flow) first.
    return {1, 0.81, 0.64, 0.49, 0.36, 0.25, 0.16, 0.091, 0.04, 0.01};
}

std::vector<double> CustomCurve()
{
    // A flat curve of 1.0 for each point; built from FlowPointCount so its size always matches the
    // ten ids the row expands to.
    return std::vector<double>(FlowPointCount, 1.0);
}

// Ids must not repeat and each default must lie within its row's limits;
// TParameterTable::Construct checks both and stops at the first row that breaks them.
std::vector<TParameterDefinition> BuildDefinitions()
{
    const QString none;
    const QString percent = QStringLiteral("%");
    const QString hours = QStringLiteral("Hours");
    // The order is the creation order, which the program has always used. Columns: id,
    // (setup field,) caption, unit, unit text, default, minimum, maximum, scale.
    // clang-format off
    return {
        Workspace(Id::HoursPerDay, QStringLiteral("Hours per Day:"), Unit::Text, hours, 24, 1, 24, 1),
        Workspace(Id::DaysPerWeek, QStringLiteral("Days per Week:"), Unit::Text, QStringLiteral("Days"), 7, 1, 7, 1),
        Workspace(Id::WeeksPerYear, QStringLiteral("Weeks per Year:"), Unit::Text, QStringLiteral("Weeks"), 52, 1, 52, 1),
        Rate(Workspace(Id::UtilityRate, QStringLiteral("Cost per kWh:"), Unit::Currency, none, 0.1, 0, 10, 100)),
        Rate(Workspace(Id::UtilityAlternateRate, QStringLiteral("Alternate Rate:"), Unit::Currency, none, 0.1, 0, 10, 100)),
        Workspace(Id::DemandCharge, QStringLiteral("Demand Charge:"), Unit::Currency, none, 0, 0, 100, 100),
        Workspace(Id::DemandChargeRebate, QStringLiteral("Utility Rebate:"), Unit::Currency, none, 0, 0, 100, 100),
        Workspace(Id::MotorPower, QStringLiteral("Power:"), Unit::MotorPower, none, 20, 0.2, 5000, 10),
        Workspace(Id::MotorFla, QStringLiteral("FLA:"), Unit::Text, QStringLiteral("A"), 4, 0, 2000, 10),
        Workspace(Id::MotorEfficiency, QStringLiteral("Efficiency:"), Unit::Text, percent, 95, 50, 100, 10),
        Setup(Id::DriveEfficiency, QStringLiteral("VfdE100"), QStringLiteral("AFD / Inverter"), Unit::Text, percent, 97, 50, 100, 10),
        Workspace(Id::DrivePrice, QStringLiteral("Drive Cost:"), Unit::Currency, none, 3000, 0, 1000000, 1),
        Workspace(Id::IncentiveRebate, QStringLiteral("Utility Rebate:"), Unit::Currency, none, 0, 0, 99999, 10),
        Workspace(Id::DriveInstallationCost, QStringLiteral("Install Cost:"), Unit::Currency, none, 0, 0, 1000000, 1),
        Workspace(Id::NumberOfSystems, QStringLiteral("# Systems:"), Unit::Text, none, 1, 1, 100, 1),
        Flow(Id::FlowTime1, {1, 2, 9, 17, 24, 17, 13, 11, 6, 0}),
        Flow(Id::FlowPercent1, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}),
        Workspace(Id::MinimumHead, QStringLiteral("Min. Head:"), Unit::Head, none, 10, 0, 1000, 10),
        Workspace(Id::HoursPerYear, QStringLiteral("Hours per Year:"), Unit::Text, hours, 8760, 0, 8760, 1),
        Co2Factor(Setup(Id::Co2FactorUserDefined, QStringLiteral("CfpLbs"), QStringLiteral("User Defined"), Unit::Weight, none, 1, 0, 2, 1000)),
        Co2Factor(Setup(Id::Co2FactorCoal, QStringLiteral("CfpLbs1"), QStringLiteral("Coal"), Unit::Weight, none, 0.705, 0, 2, 1000)),
        Co2Factor(Setup(Id::Co2FactorNaturalGas, QStringLiteral("CfpLbs2"), QStringLiteral("Natural Gas"), Unit::Weight, none, 0.419, 0, 2, 1000)),
        Co2Factor(Setup(Id::Co2FactorOil, QStringLiteral("CfpLbs3"), QStringLiteral("Oil"), Unit::Weight, none, 0.55, 0, 2, 1000)),
        Efficiency(MethodKind::OutletDamper, QStringLiteral("DE"), QStringLiteral("Outlet Damper"), DamperOrValveCurve()),
        Efficiency(MethodKind::InletVane, QStringLiteral("IvE"), QStringLiteral("Inlet Vane"), InletVaneCurve()),
        Efficiency(MethodKind::ThrottlingValve, QStringLiteral("VaE"), QStringLiteral("Throttling Valve"), DamperOrValveCurve()),
        Efficiency(MethodKind::Custom1, QStringLiteral("C1E"), QStringLiteral("Custom Control 1"), CustomCurve()),
        Efficiency(MethodKind::Custom2, QStringLiteral("C2E"), QStringLiteral("Custom Control 2"), CustomCurve()),
        Workspace(Id::MotorPowerRebate, QStringLiteral("Utility Incentive:"), Unit::IncentivePerUnit, none, 0, 0, 9999, 10),
        // The calculation reads the drive motor efficiency as a percentage (0: not given),
        // so the field accepts 0 to 100.
        Workspace(Id::DriveMotorEfficiency, QStringLiteral(":"), Unit::Text, percent, 0, 0, 100, 10),
        Workspace(Id::NumberOfTimesRewound, QStringLiteral("Times Rewound:"), Unit::Text, none, 0, 0, 10, 1),
        Workspace(Id::MotorPrice, QStringLiteral(":"), Unit::Currency, none, 0, 0, 1000000, 1),
        Workspace(Id::MotorRpm, QStringLiteral("RPM:"), Unit::Text, none, 0, 0, 3600, 1),
        Workspace(Id::MotorEfficiencyLostPerRewind, QStringLiteral("Eff. Lost/Rewind:"), Unit::Text, percent, 0, 0, 5, 1),
        // Whole percent of the full-flow head; beyond 90 % a drive saves next to nothing
        // and the estimate would rest on the system curve alone.
        Workspace(Id::StaticHeadShare, QStringLiteral("Static Head:"), Unit::Text, percent, 0, 0, 90, 1),
    };
    // clang-format on
}
} // namespace

// Initialised on the first call only; later calls return the same vector, so the rows cannot
// change while the program runs.
const std::vector<TParameterDefinition> &ParameterDefinitions()
{
    static const std::vector<TParameterDefinition> definitions = BuildDefinitions();
    return definitions;
}

int TDecimalsRange::For(double value) const
{
    // Picks between fewest and most decimals through ShownDecimals; e.g. a rate range {2, 4}
    // allows anything from two to four.
    return ShownDecimals(value, fewest, most);
}

double TDecimalsRange::Rounded(double value) const
{
    // Infinity and NaN are returned unchanged rather than scaled and divided.
    if (!std::isfinite(value))
        return value;
    // Rounds at `most` decimals: with most 4, 0.123456 becomes 1234.56, rounds to 1235 and returns
    // 0.1235.
    const double scale = std::pow(10.0, most);
    return std::round(value * scale) / scale;
}

TDecimalsRange TDecimalsRange::OfScales(int scale, int finestScale)
{
    // A finestScale of 0 gives 0 decimals, so max() makes most equal fewest; a finestScale below
    // scale likewise cannot lower most. Example: scale 100 and finestScale 10000 give {2, 4}.
    const int fewest = DecimalsOfScale(scale);
    return {fewest, std::max(fewest, DecimalsOfScale(finestScale))};
}

TDecimalsRange ParameterDecimalsRange(int id)
{
    // A linear search over the rows and every id each expands to, so an efficiency id such as 55
    // is found through its curve row.
    for (const TParameterDefinition &definition : ParameterDefinitions()) {
        for (const int each : IdsOf(definition)) {
            if (each == id)
                return TDecimalsRange::OfScales(definition.scale, definition.finestScale);
        }
    }
    // Unknown ids, including 0 and ids beyond 98, get {0, 0}: whole numbers.
    return {};
}

int DecimalsOfScale(double scale)
{
    // Upper bounds, not exact powers: 0 or a negative scale gives 0 decimals, and 250 gives 3
    // decimals.
    if (scale <= 1)
        return 0;
    if (scale <= 10)
        return 1;
    if (scale <= 100)
        return 2;
    if (scale <= 1000)
        return 3;
    return 4;
}

QString WorkspaceFieldName(int id)
{
    // The id is zero-padded to two digits: 4 gives "A104", 36 gives "A136"; an id of 100 or more
    // would give three digits.
    return QStringLiteral("A1%1").arg(id, 2, 10, QLatin1Char('0'));
}

int EfficiencyFirstId(int kind)
{
    switch (kind) {
    case MethodKind::Custom1:
        return ParameterId::Custom1Efficiency1;
    case MethodKind::Custom2:
        return ParameterId::Custom2Efficiency1;
    case MethodKind::InletVane:
        return ParameterId::InletVaneEfficiency1;
    case MethodKind::OutletDamper:
        return ParameterId::OutletDamperEfficiency1;
    case MethodKind::ThrottlingValve:
        return ParameterId::ThrottlingValveEfficiency1;
    default:
        // Any other kind has no ten-point curve here; IdsOf and CreateParameters treat None as an
        // invalid row.
        return ParameterId::None;
    }
}

int FlowPercentOfPoint(int point)
{
    // Point 1 gives 100 and point 10 gives 10; there is no range check, so point 11 would give 0.
    return 110 - 10 * point;
}

std::vector<int> IdsOf(const TParameterDefinition &definition)
{
    int first = definition.id;
    // Flow rows keep this count and use their id directly, so FlowPercent1 (26) expands to ids 26
    // to 35.
    int count = FlowPointCount;
    switch (definition.series) {
    case TParameterSeries::Single:
        count = 1;
        break;
    case TParameterSeries::Flow:
        break;
    case TParameterSeries::Efficiency:
        // The row's id is a method kind here; InletVane, for example, expands to ids 52 to 61.
        first = EfficiencyFirstId(definition.id);
        if (first == ParameterId::None)
            return {};
        break;
    }
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

QStringList FieldNamesOf(const TParameterDefinition &definition)
{
    QStringList names;
    const std::vector<int> ids = IdsOf(definition);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Three naming rules: no field gives the derived workspace name, a single setup row gives
        // its field as is, and a setup series appends the point's flow percentage, e.g. "DE100"
        // for point 1 and "DE10" for point 10.
        if (definition.field.isEmpty())
            names.append(WorkspaceFieldName(ids[i]));
        else if (definition.series == TParameterSeries::Single)
            names.append(definition.field);
        else
            names.append(definition.field +
                         QString::number(FlowPercentOfPoint(static_cast<int>(i) + 1)));
    }
    return names;
}
