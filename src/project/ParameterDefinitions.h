#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The window whose edit fields show a parameter.
enum class TParameterOwner
{
    Workspace,
    ProgramSetup,
};

// How a definition row turns into parameters; decides the checks and the error texts
// of construction.
enum class TParameterSeries
{
    Single,     // one parameter
    Flow,       // the ten points of the duty cycle, ids first to first + 9
    Efficiency, // the ten points of an efficiency curve of a flow-control method
};

// What the unit label next to a field shows.
enum class TParameterUnit
{
    Text,             // the fixed unitText
    Currency,         // the project's currency symbol
    MotorPower,       // HP, or kW when the project works in kW
    Head,             // "ft.wg.", or "kPa" in metric units
    IncentivePerUnit, // currency per HP / per kW, or per system
    Weight,           // "Lbs", or "Kg" in metric units
};

// One row of the parameter definitions.
struct TParameterDefinition
{
    TParameterSeries series = TParameterSeries::Single;
    // Single: the id. Flow: the first id (FlowTime1, FlowPercent1). Efficiency: the
    // flow-control method kind of the curve (see EfficiencyFirstId).
    int id = 0;
    TParameterOwner owner = TParameterOwner::Workspace;
    // The field name (Single) or the prefix that the flow percentage 100, 90 ... 10
    // completes (series). Empty: the workspace name derived from each id.
    QString field;
    QString caption;
    TParameterUnit unit = TParameterUnit::Text;
    QString unitText;
    // One value for a single parameter, ten for a series (point 1 first).
    std::vector<double> defaults;
    double minimum = 0;
    double maximum = 0;
    // 1, 10, 100, 1000 or 10000: the value is shown with 0 to 4 decimals.
    int scale = 1;
    // Above `scale`: a value with more decimals keeps them, up to the decimals of this
    // scale (rates are quoted like 0.0873 per kWh); 0 keeps every value to `scale`.
    int finestScale = 0;
};

// The decimals a parameter's values are shown and stored with.
struct TDecimalsRange
{
    int fewest = 0;
    int most = 0;

    // The decimals of `scale`, and up to those of `finestScale` (0: none more).
    static TDecimalsRange OfScales(int scale, int finestScale);

    // The decimals of `value`: `fewest`, more when it has more, at most `most`.
    int For(double value) const;
    // `value` rounded to `most` decimals, as a field that shows it holds it.
    double Rounded(double value) const;
};

inline constexpr int FirstParameterId = 1;
inline constexpr int LastParameterId = 98;
inline constexpr int FlowPointCount = 10;

// The parameter ids, named after the value each one holds. Files, the settings store and
// the edit fields ("A101" ...) know the parameters by these numbers, so they are fixed.
namespace ParameterId {
// No parameter: a value without limits or decimals of the table.
inline constexpr int None = 0;
inline constexpr int HoursPerDay = 1;
inline constexpr int DaysPerWeek = 2;
inline constexpr int WeeksPerYear = 3;
inline constexpr int UtilityRate = 4;
inline constexpr int UtilityAlternateRate = 5;
inline constexpr int DemandCharge = 6;
inline constexpr int IncentiveRebate = 7;
inline constexpr int MotorPower = 8;
inline constexpr int MotorFla = 9;
inline constexpr int MotorEfficiency = 10;
inline constexpr int DriveEfficiency = 11;
inline constexpr int DrivePrice = 12;
inline constexpr int DemandChargeRebate = 13;
inline constexpr int DriveInstallationCost = 14;
inline constexpr int NumberOfSystems = 15;
// The ten points of the duty cycle: point p has the id of point 1 plus p - 1.
inline constexpr int FlowTime1 = 16;
inline constexpr int FlowPercent1 = 26;
inline constexpr int MinimumHead = 36;
inline constexpr int HoursPerYear = 37;
// The CO2 factors; the program setup shows them in this order.
inline constexpr int Co2FactorUserDefined = 38;
inline constexpr int Co2FactorCoal = 39;
inline constexpr int Co2FactorNaturalGas = 40;
inline constexpr int Co2FactorOil = 41;
// The ten points of each efficiency curve, as the duty cycle.
inline constexpr int OutletDamperEfficiency1 = 42;
inline constexpr int InletVaneEfficiency1 = 52;
inline constexpr int ThrottlingValveEfficiency1 = 62;
inline constexpr int Custom1Efficiency1 = 72;
inline constexpr int Custom2Efficiency1 = 82;
inline constexpr int MotorPowerRebate = 92;
inline constexpr int DriveMotorEfficiency = 93;
inline constexpr int NumberOfTimesRewound = 94;
inline constexpr int MotorPrice = 95;
inline constexpr int MotorRpm = 96;
inline constexpr int MotorEfficiencyLostPerRewind = 97;
inline constexpr int StaticHeadShare = 98;
// Time share and flow of duty-cycle point 1 to 10.
constexpr int FlowTime(int point)
{
    return FlowTime1 + point - 1;
}
constexpr int FlowPercent(int point)
{
    return FlowPercent1 + point - 1;
}
} // namespace ParameterId

// The four CO2 factors in id order: user defined, coal, natural gas, oil.
inline constexpr std::array<int, 4> Co2FactorIds = {
    ParameterId::Co2FactorUserDefined, ParameterId::Co2FactorCoal, ParameterId::Co2FactorNaturalGas,
    ParameterId::Co2FactorOil};

constexpr bool IsCo2FactorId(int id)
{
    return id >= ParameterId::Co2FactorUserDefined && id <= ParameterId::Co2FactorOil;
}

// The built-in rows in creation order; together they define ids 1 to 98.
const std::vector<TParameterDefinition> &ParameterDefinitions();

// The range of parameter `id` among the built-in rows; {0, 0} for an unknown id.
TDecimalsRange ParameterDecimalsRange(int id);

// Decimals shown for a scale: up to 1 gives 0, up to 10 gives 1, up to 100 gives 2,
// up to 1000 gives 3, above that 4.
int DecimalsOfScale(double scale);

// "A1" followed by the id in two digits: the workspace field of a parameter.
QString WorkspaceFieldName(int id);

// The ids a row defines, point 1 first; empty when the row names no valid ids.
std::vector<int> IdsOf(const TParameterDefinition &definition);
// The field name of each id of IdsOf.
QStringList FieldNamesOf(const TParameterDefinition &definition);

// The id of point 1 of the efficiency curve of a flow-control method kind
// (MethodKind); ParameterId::None for kinds that have no ten-point curve.
int EfficiencyFirstId(int kind);

// The flow percentage of a point (1 to 10): 100, 90 ... 10.
int FlowPercentOfPoint(int point);
