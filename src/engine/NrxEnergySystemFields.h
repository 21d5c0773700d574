#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class TNrxEnergySystem;

// Every input of TNrxEnergySystem, in the record's declared order with the flow-point
// fields last. Reset clears them in this order.
enum class TSystemField : std::uint8_t
{
    AcrossTheLine,
    AutoSearchChanged,
    AutoSearchDrive,
    ApplicationType,
    FlowType,
    DemandChargeUnit,
    MotorRpm,
    MotorVoltage,
    MotorPowerRebatePer,
    DriveInstallationCost,
    DriveMotorEfficiency,
    DrivePrice,
    MinimumHead,
    MotorEfficiency,
    MotorEfficiencyLostPerRewind,
    MotorFla,
    NumberOfTimesRewound,
    MotorPowerHp,
    MotorPowerKw,
    MotorPrice,
    UtilityAlternateRate,
    DemandCharge,
    DemandChargeRebate,
    MotorPowerRebate,
    UtilityRate,
    SystemName,
    CatalogNumber,
    UtilityName,
    BypassRequired,
    NumberOfSystems,
    MotorPowerRebateInterval,
    DaysPerWeek,
    HoursPerDay,
    HoursPerYear,
    HoursSelection,
    WeeksPerYear,
    StaticHeadShare,
    // Ten values each, flow points 1 to 10.
    FlowPercent,
    FlowTime,
    FlowPercentLabel,
    IsPeak,
};
inline constexpr int SystemFieldCount = 41;

// How a field's value is stored.
enum class TSystemFieldKind : std::uint8_t
{
    Flag,      // bool
    Integer16, // std::int16_t
    Integer32, // std::int32_t
    Amount,    // float
    Text,      // 8-bit text
};

// One input of the record and the way to it. Every access goes through the record's own
// getter and setter, so the rules of the record apply: nothing is read from or stored into
// an unusable record, setters ignore what they always ignore and announce ChangeCode.
//
// The value accessors of the field's kind work; the others answer 0 or "" and store
// nothing. `point` (1 to 10) counts only for fields with points. Flags and integers travel
// as int32: a flag reads 0 or 1 and takes any value other than 0 as true, a 16-bit field
// keeps the low 16 bits.
struct TSystemFieldInfo
{
    TSystemField Field;
    // The getter's name.
    std::string_view Name;
    TSystemFieldKind Kind;
    bool PerPoint;
    // Sent by the setter; ChangeCode::None for a field stored silently.
    int ChangeCode;
    // Assign copies the fields in ascending rank, the flow-point fields last and point by
    // point: listeners hear FlowType before AcrossTheLine, and the kW value after the HP
    // value, so that the source's kW value wins.
    int CopyRank;

    std::int32_t (*Integer)(const TNrxEnergySystem &system, int point);
    void (*SetInteger)(TNrxEnergySystem &system, int point, std::int32_t value);
    float (*Amount)(const TNrxEnergySystem &system, int point);
    void (*SetAmount)(TNrxEnergySystem &system, int point, float value);
    std::string (*Text)(const TNrxEnergySystem &system, int point);
    void (*SetText)(TNrxEnergySystem &system, int point, const std::string &value);

    // Reset, Assign and SameAs: zero, false or "" through the setter; the source's value
    // through the setter; equal at every point (floats exactly, texts byte by byte).
    void (*Clear)(TNrxEnergySystem &system, int point);
    void (*Copy)(TNrxEnergySystem &to, const TNrxEnergySystem &from, int point);
    bool (*Same)(const TNrxEnergySystem &a, const TNrxEnergySystem &b);
};

// Every field, in the order of TSystemField.
std::span<const TSystemFieldInfo> SystemFields();
const TSystemFieldInfo &SystemFieldInfo(TSystemField field);
// Reset, Assign and SameAs of the record: every field cleared in table order, the
// flow-point fields point by point after the others; every field copied in Assign's order
// (see CopyRank), likewise; every field the same.
void ClearSystemFields(TNrxEnergySystem &system);
void CopySystemFields(TNrxEnergySystem &to, const TNrxEnergySystem &from);
bool SameSystemFields(const TNrxEnergySystem &a, const TNrxEnergySystem &b);
