#pragma once

#include <QString>

// How the system editor's values travel between a system record and the parameter
// table; TSystemEditor::LoadSystemIntoEditor and StoreEditorIntoSystem live in
// SystemEditorStore.cpp, the only place that maps record fields to parameters.

// The parameter ids the editor uses. The parameter table numbers its entries but does
// not name them yet; these names are kept here, in one place, until it does.
namespace EditorParameterId {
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
inline constexpr int DrivePrice = 12;
inline constexpr int DemandChargeRebate = 13;
inline constexpr int DriveInstallationCost = 14;
inline constexpr int NumberOfSystems = 15;
inline constexpr int MinimumHead = 36;
inline constexpr int HoursPerYear = 37;
inline constexpr int MotorPowerRebate = 92;
inline constexpr int DriveMotorEfficiency = 93;
inline constexpr int NumberOfTimesRewound = 94;
inline constexpr int MotorPrice = 95;
inline constexpr int MotorRpm = 96;
inline constexpr int MotorEfficiencyLostPerRewind = 97;
// Time share and flow of duty-cycle level 1 to 10.
constexpr int FlowTime(int level)
{
    return 15 + level;
}
constexpr int FlowPercent(int level)
{
    return 25 + level;
}
} // namespace EditorParameterId

// The step-2 values that loading a system sets and storing one reads: the utility's
// name, the project incentive's "One-time" choice and the demand-charge unit ("KW" 0,
// "KVA" 1). The workspace copies its step-2 controls in and out.
struct TEditorUtilityLink
{
    QString utilityName;
    bool incentiveOneTime = true;
    int demandChargeUnit = 0;

    bool operator==(const TEditorUtilityLink &) const = default;
};

// `value` rounded to the nearest whole number, halves to the even neighbour.
double RoundHalfToEven(double value);
