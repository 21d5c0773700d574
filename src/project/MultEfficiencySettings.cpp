/*
 * Describes the efficiency table of each flow-control method kind. A constant row per kind gives
 * the application and method of the analysis curve, the applications that receive a copy, and the
 * store-name prefix. ForKind copies that row and adds the ten parameter entries with their default
 * texts.
 */
#include "project/MultEfficiencySettings.h"

#include "project/ParameterTable.h"
#include "project/SettingsCatalog.h"

namespace {

constexpr int Fan = 1;
constexpr int Pump = 2;
constexpr int CoolingTower = 3;

// An application of 0 marks a kind without a table; only the row of kind 3 has it.
struct TKindRow
{
    int application;
    int method;
    std::array<int, 2> copyTo;
    QLatin1StringView prefix;
};

// Indexed by kind; kind 3 (no control) has no table.
constexpr std::array<TKindRow, MethodKind::Last + 1> KindRows{{
    {Fan, 5, {Pump, 0}, EfficiencyPrefix::Custom1},
    {Fan, 6, {Pump, 0}, EfficiencyPrefix::Custom2},
    {Fan, 3, {0, 0}, EfficiencyPrefix::InletVane},
    {0, 0, {0, 0}, QLatin1StringView()},
    {Fan, 4, {0, 0}, EfficiencyPrefix::Damper},
    {Pump, 3, {0, 0}, EfficiencyPrefix::Valve},
    {Fan, 1, {Pump, CoolingTower}, EfficiencyPrefix::Drive},
}};

} // namespace

TMultEfficiencySettings TMultEfficiencySettings::ForKind(int kind,
                                                         const TParameterTable &parameters)
{
    TMultEfficiencySettings table;
    table.Kind = kind;
    // Out-of-range kinds and kind 3 return the descriptor with only Kind set, so IsValid is false
    // for them.
    if (kind < 0 || kind > MethodKind::Last || KindRows[kind].application == 0)
        return table;
    const TKindRow &row = KindRows[kind];
    table.Application = row.application;
    table.Method = row.method;
    table.CopyTo = row.copyTo;
    table.Prefix = row.prefix;
    // The drive efficiency is one entry shown at all ten points.
    const int firstEntry = EfficiencyFirstId(kind);
    for (int i = 0; i < PointCount; ++i) {
        // When EfficiencyFirstId gives ParameterId::None, all ten points use DriveEfficiency.
        // Otherwise point i + 1 takes firstEntry + i, running from firstEntry to firstEntry + 9.
        const int entry =
            firstEntry == ParameterId::None ? ParameterId::DriveEfficiency : firstEntry + i;
        table.Entries[i] = entry;
        table.DefaultTexts[i] = parameters.DefaultText(entry);
    }
    return table;
}

QString TMultEfficiencySettings::StoreName(int point) const
{
    // A kind without a table has an empty prefix and therefore no store names.
    if (Prefix.isEmpty())
        return QString();
    return EfficiencyPointName(Prefix, point);
}
