#pragma once

#include <QString>
#include <QStringList>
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
    // Single: the id. Flow: the first id (16 time shares, 26 flows). Efficiency: the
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
};

inline constexpr int FirstParameterId = 1;
inline constexpr int LastParameterId = 97;
inline constexpr int FlowPointCount = 10;

// The built-in rows in creation order; together they define ids 1 to 97.
const std::vector<TParameterDefinition> &ParameterDefinitions();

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
// (0 custom 1, 1 custom 2, 2 inlet vane, 4 outlet damper, 5 throttling valve);
// 0 for kinds that have no ten-point curve.
int EfficiencyFirstId(int kind);

// The flow percentage of a point (1 to 10): 100, 90 ... 10.
int FlowPercentOfPoint(int point);
