#pragma once

// The codes a system record sends to its listeners, one per input with a setter.
// The numbers are fixed: listeners elsewhere decide by them what to drop.
namespace ChangeCode {
// Never sent: the field is stored without telling anyone.
inline constexpr int None = 0;
inline constexpr int ApplicationType = 1;
inline constexpr int DriveInstallationCost = 6;
inline constexpr int DriveMotorEfficiency = 7;
inline constexpr int DrivePrice = 8;
inline constexpr int AcrossTheLine = 9;
inline constexpr int IsPeak = 10;
inline constexpr int FlowPercent = 12;
inline constexpr int FlowPercentLabel = 13;
inline constexpr int FlowTime = 14;
inline constexpr int FlowType = 15;
inline constexpr int DemandChargeUnit = 16;
inline constexpr int MotorEfficiency = 17;
inline constexpr int MotorEfficiencyLostPerRewind = 18;
inline constexpr int NumberOfTimesRewound = 20;
inline constexpr int MotorPowerHp = 21;
inline constexpr int MotorPowerKw = 22;
inline constexpr int MotorPrice = 23;
inline constexpr int MotorRpm = 24;
inline constexpr int NumberOfSystems = 26;
inline constexpr int DaysPerWeek = 27;
inline constexpr int HoursPerDay = 28;
inline constexpr int HoursPerYear = 29;
inline constexpr int HoursSelection = 30;
inline constexpr int WeeksPerYear = 31;
inline constexpr int UtilityAlternateRate = 32;
inline constexpr int DemandCharge = 33;
inline constexpr int DemandChargeRebate = 34;
inline constexpr int MotorPowerRebate = 37;
inline constexpr int MotorPowerRebateInterval = 38;
inline constexpr int MotorPowerRebatePer = 39;
inline constexpr int UtilityRate = 41;
inline constexpr int StaticHeadShare = 42;
} // namespace ChangeCode
