/*
 * Holds one compile-time table describing every field of a system record. Each row gives the
 * field's kind, whether it holds a value per flow point, its change code, its rank in copying, and
 * typed accessor functions. Rows are built from getter and setter pairs. TFieldAccess works out
 * the value type and per-point form from the getter. A static_assert checks that each row sits at
 * its field's index and that the copy ranks put per-point fields after scalar ones. Clearing walks
 * scalars, then point fields point by point. Copying does the same in rank order. Comparing
 * follows table order and stops at the first difference.
 */
#include "engine/NrxEnergySystemFields.h"

#include "engine/NrxEnergySystem.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace {

using S = TNrxEnergySystem;
using F = TSystemField;
namespace Code = ChangeCode;

// The final branch depends on T, so the static_assert fires only for a type that none of the other
// branches match.
template <typename T> constexpr TSystemFieldKind KindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return TSystemFieldKind::Flag;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return TSystemFieldKind::Integer16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return TSystemFieldKind::Integer32;
    else if constexpr (std::is_same_v<T, float>)
        return TSystemFieldKind::Amount;
    else {
        static_assert(std::is_same_v<T, std::string>, "a field of an unknown kind");
        return TSystemFieldKind::Text;
    }
}

// One value of a field: the field itself, or the value at a point.
template <auto Get, auto Set, bool PerPoint> struct TValueAccess;

// Scalar fields ignore the point argument. The walks pass 0 for them.
template <auto Get, auto Set> struct TValueAccess<Get, Set, false>
{
    static decltype(auto) Read(const S &s, int) { return (s.*Get)(); }
    template <typename V> static void Write(S &s, int, V &&value)
    {
        (s.*Set)(std::forward<V>(value));
    }
};

template <auto Get, auto Set> struct TValueAccess<Get, Set, true>
{
    static decltype(auto) Read(const S &s, int point) { return (s.*Get)(point); }
    template <typename V> static void Write(S &s, int point, V &&value)
    {
        (s.*Set)(point, std::forward<V>(value));
    }
};

// The accessors of a field, made from its getter and setter: the compiler sees through
// each of them, so a table walk costs one call per field.
template <auto Get, auto Set> struct TFieldAccess
{
    // A field counts as per point exactly when its getter can be called with an int point, as
    // FlowPercent(j) is.
    static constexpr bool PerPoint = std::is_invocable_v<decltype(Get), const S &, int>;
    using A = TValueAccess<Get, Set, PerPoint>;
    using T = std::remove_cvref_t<decltype(A::Read(std::declval<const S &>(), 0))>;
    static constexpr TSystemFieldKind Kind = KindOf<T>();

    // bool is integral too, so flags read as 0 or 1. Amounts and text read as 0.
    static std::int32_t Integer(const S &s, int point)
    {
        if constexpr (std::is_integral_v<T>)
            return A::Read(s, point);
        else
            return 0;
    }
    // Any nonzero value sets a flag. For a 16-bit field the static_cast keeps the low 16 bits, so
    // 70000 is stored as 4464. Fields of other kinds ignore the call.
    static void SetInteger(S &s, int point, std::int32_t value)
    {
        if constexpr (std::is_same_v<T, bool>)
            A::Write(s, point, value != 0);
        else if constexpr (std::is_integral_v<T>)
            A::Write(s, point, static_cast<T>(value));
    }
    static float Amount(const S &s, int point)
    {
        if constexpr (std::is_same_v<T, float>)
            return A::Read(s, point);
        else
            return 0.0f;
    }
    // Writing an amount to a non-float field is silently ignored, like the other typed setters.
    static void SetAmount(S &s, int point, float value)
    {
        if constexpr (std::is_same_v<T, float>)
            A::Write(s, point, value);
    }
    static std::string Text(const S &s, int point)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return A::Read(s, point);
        else
            return std::string();
    }
    static void SetText(S &s, int point, const std::string &value)
    {
        if constexpr (std::is_same_v<T, std::string>)
            A::Write(s, point, value);
    }
    // T{} is false, 0, 0.0f or an empty string, depending on the kind.
    static void Clear(S &s, int point) { A::Write(s, point, T{}); }
    // The value goes through the target's setter, not a direct member assignment.
    static void Copy(S &to, const S &from, int point) { A::Write(to, point, A::Read(from, point)); }
    // Per-point fields compare points 1 to PointCount and stop at the first mismatch. Scalars
    // compare once, with point 0.
    static bool Same(const S &a, const S &b)
    {
        if constexpr (PerPoint) {
            for (int point = 1; point <= S::PointCount; ++point) {
                if (!(A::Read(a, point) == A::Read(b, point)))
                    return false;
            }
            return true;
        } else {
            return A::Read(a, 0) == A::Read(b, 0);
        }
    }
};

// Stores plain function pointers into the row, so code reaching a field through SystemFieldInfo
// can read or write it by kind without knowing its getter.
template <auto Get, auto Set>
constexpr TSystemFieldInfo Row(F field, std::string_view name, int code, int copyRank)
{
    using A = TFieldAccess<Get, Set>;
    return {field,    name,        A::Kind,        A::PerPoint, code,
            copyRank, &A::Integer, &A::SetInteger, &A::Amount,  &A::SetAmount,
            &A::Text, &A::SetText, &A::Clear,      &A::Copy,    &A::Same};
}

// Rows: getter and setter, the field, its name, its change code, its rank in Assign.
// clang-format off
constexpr std::array<TSystemFieldInfo, SystemFieldCount> Fields{{
    Row<&S::AcrossTheLine, &S::SetAcrossTheLine>(F::AcrossTheLine, "AcrossTheLine", Code::AcrossTheLine, 15),
    Row<&S::AutoSearchChanged, &S::SetAutoSearchChanged>(F::AutoSearchChanged, "AutoSearchChanged", Code::None, 4),
    Row<&S::AutoSearchDrive, &S::SetAutoSearchDrive>(F::AutoSearchDrive, "AutoSearchDrive", Code::None, 5),
    Row<&S::ApplicationType, &S::SetApplicationType>(F::ApplicationType, "ApplicationType", Code::ApplicationType, 3),
    Row<&S::FlowType, &S::SetFlowType>(F::FlowType, "FlowType", Code::FlowType, 14),
    Row<&S::DemandChargeUnit, &S::SetDemandChargeUnit>(F::DemandChargeUnit, "DemandChargeUnit", Code::DemandChargeUnit, 21),
    Row<&S::MotorRpm, &S::SetMotorRpm>(F::MotorRpm, "MotorRpm", Code::MotorRpm, 25),
    Row<&S::MotorVoltage, &S::SetMotorVoltage>(F::MotorVoltage, "MotorVoltage", Code::None, 35),
    Row<&S::MotorPowerRebatePer, &S::SetMotorPowerRebatePer>(F::MotorPowerRebatePer, "MotorPowerRebatePer", Code::MotorPowerRebatePer, 32),
    Row<&S::DriveInstallationCost, &S::SetDriveInstallationCost>(F::DriveInstallationCost, "DriveInstallationCost", Code::DriveInstallationCost, 20),
    Row<&S::DriveMotorEfficiency, &S::SetDriveMotorEfficiency>(F::DriveMotorEfficiency, "DriveMotorEfficiency", Code::DriveMotorEfficiency, 11),
    Row<&S::DrivePrice, &S::SetDrivePrice>(F::DrivePrice, "DrivePrice", Code::DrivePrice, 12),
    Row<&S::MinimumHead, &S::SetMinimumHead>(F::MinimumHead, "MinimumHead", Code::None, 16),
    Row<&S::MotorEfficiency, &S::SetMotorEfficiency>(F::MotorEfficiency, "MotorEfficiency", Code::MotorEfficiency, 26),
    Row<&S::MotorEfficiencyLostPerRewind, &S::SetMotorEfficiencyLostPerRewind>(F::MotorEfficiencyLostPerRewind, "MotorEfficiencyLostPerRewind", Code::MotorEfficiencyLostPerRewind, 22),
    Row<&S::MotorFla, &S::SetMotorFla>(F::MotorFla, "MotorFla", Code::None, 13),
    Row<&S::NumberOfTimesRewound, &S::SetNumberOfTimesRewound>(F::NumberOfTimesRewound, "NumberOfTimesRewound", Code::NumberOfTimesRewound, 23),
    Row<&S::MotorPowerHp, &S::SetMotorPowerHp>(F::MotorPowerHp, "MotorPowerHp", Code::MotorPowerHp, 27),
    Row<&S::MotorPowerKw, &S::SetMotorPowerKw>(F::MotorPowerKw, "MotorPowerKw", Code::MotorPowerKw, 28),
    Row<&S::MotorPrice, &S::SetMotorPrice>(F::MotorPrice, "MotorPrice", Code::MotorPrice, 24),
    Row<&S::UtilityAlternateRate, &S::SetUtilityAlternateRate>(F::UtilityAlternateRate, "UtilityAlternateRate", Code::UtilityAlternateRate, 1),
    Row<&S::DemandCharge, &S::SetDemandCharge>(F::DemandCharge, "DemandCharge", Code::DemandCharge, 9),
    Row<&S::DemandChargeRebate, &S::SetDemandChargeRebate>(F::DemandChargeRebate, "DemandChargeRebate", Code::DemandChargeRebate, 10),
    Row<&S::MotorPowerRebate, &S::SetMotorPowerRebate>(F::MotorPowerRebate, "MotorPowerRebate", Code::MotorPowerRebate, 30),
    Row<&S::UtilityRate, &S::SetUtilityRate>(F::UtilityRate, "UtilityRate", Code::UtilityRate, 34),
    Row<&S::SystemName, &S::SetSystemName>(F::SystemName, "SystemName", Code::None, 2),
    Row<&S::CatalogNumber, &S::SetCatalogNumber>(F::CatalogNumber, "CatalogNumber", Code::None, 7),
    Row<&S::UtilityName, &S::SetUtilityName>(F::UtilityName, "UtilityName", Code::None, 33),
    Row<&S::BypassRequired, &S::SetBypassRequired>(F::BypassRequired, "BypassRequired", Code::None, 6),
    Row<&S::NumberOfSystems, &S::SetNumberOfSystems>(F::NumberOfSystems, "NumberOfSystems", Code::NumberOfSystems, 29),
    Row<&S::MotorPowerRebateInterval, &S::SetMotorPowerRebateInterval>(F::MotorPowerRebateInterval, "MotorPowerRebateInterval", Code::MotorPowerRebateInterval, 31),
    Row<&S::DaysPerWeek, &S::SetDaysPerWeek>(F::DaysPerWeek, "DaysPerWeek", Code::DaysPerWeek, 8),
    Row<&S::HoursPerDay, &S::SetHoursPerDay>(F::HoursPerDay, "HoursPerDay", Code::HoursPerDay, 17),
    Row<&S::HoursPerYear, &S::SetHoursPerYear>(F::HoursPerYear, "HoursPerYear", Code::HoursPerYear, 18),
    Row<&S::HoursSelection, &S::SetHoursSelection>(F::HoursSelection, "HoursSelection", Code::HoursSelection, 19),
    Row<&S::WeeksPerYear, &S::SetWeeksPerYear>(F::WeeksPerYear, "WeeksPerYear", Code::WeeksPerYear, 36),
    Row<&S::StaticHeadShare, &S::SetStaticHeadShare>(F::StaticHeadShare, "StaticHeadShare", Code::StaticHeadShare, 37),
    Row<&S::FlowPercent, &S::SetFlowPercent>(F::FlowPercent, "FlowPercent", Code::FlowPercent, 38),
    Row<&S::FlowTime, &S::SetFlowTime>(F::FlowTime, "FlowTime", Code::FlowTime, 40),
    Row<&S::FlowPercentLabel, &S::SetFlowPercentLabel>(F::FlowPercentLabel, "FlowPercentLabel", Code::FlowPercentLabel, 39),
    Row<&S::IsPeak, &S::SetIsPeak>(F::IsPeak, "IsPeak", Code::IsPeak, 41),
}};
// clang-format on

// Each row sits at the place of its field; the ranks number the fields 1 to N, the
// flow-point fields after every other.
constexpr bool Consistent()
{
    // Slot 0 stays unused, so rank r maps to slot r.
    std::array<bool, SystemFieldCount + 1> ranked{};
    int lastScalarRank = 0;
    int firstPointRank = SystemFieldCount + 1;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        const TSystemFieldInfo &row = Fields[i];
        // Rejects a row not at its field's index, a rank outside 1 to N, or a rank already taken.
        if (static_cast<std::size_t>(row.Field) != i || row.CopyRank < 1 ||
            row.CopyRank > SystemFieldCount || ranked[static_cast<std::size_t>(row.CopyRank)])
            return false;
        ranked[static_cast<std::size_t>(row.CopyRank)] = true;
        if (row.PerPoint)
            firstPointRank = std::min(firstPointRank, row.CopyRank);
        else
            lastScalarRank = std::max(lastScalarRank, row.CopyRank);
    }
    // Scalar ranks ending at 37 and point ranks starting at 38 pass. A scalar ranked 39 would
    // fail.
    return lastScalarRank < firstPointRank;
}
static_assert(Consistent(), "the system field table is out of order");

// The rows of fields without or with points, in table order or in copy order.
template <bool PerPoint, bool InCopyOrder> constexpr auto Select()
{
    // The count is a compile-time constant, so it can size the array of row pointers into Fields.
    constexpr std::size_t count = static_cast<std::size_t>(
        std::count_if(Fields.begin(), Fields.end(),
                      [](const TSystemFieldInfo &row) { return row.PerPoint == PerPoint; }));
    std::array<const TSystemFieldInfo *, count> rows{};
    std::size_t next = 0;
    for (const TSystemFieldInfo &row : Fields) {
        if (row.PerPoint == PerPoint)
            rows[next++] = &row;
    }
    // Consistent has already proved the ranks unique, so an unstable sort still yields a single
    // order.
    if (InCopyOrder)
        std::sort(rows.begin(), rows.end(),
                  [](const TSystemFieldInfo *a, const TSystemFieldInfo *b) {
                      return a->CopyRank < b->CopyRank;
                  });
    return rows;
}

// Reset uses the table-order lists. Assign uses the copy-order ones.
constexpr auto Scalars = Select<false, false>();
constexpr auto Points = Select<true, false>();
constexpr auto ScalarsToCopy = Select<false, true>();
constexpr auto PointsToCopy = Select<true, true>();

// The walks of Reset, Assign and SameAs. The rows are constants here, so each call
// through a row is a direct call that the compiler can inline.
template <const auto &Rows, std::size_t... I>
void ClearRows(S &system, int point, std::index_sequence<I...>)
{
    (Rows[I]->Clear(system, point), ...);
}

// The comma fold runs in index order, which for the copy lists is rank order.
template <const auto &Rows, std::size_t... I>
void CopyRows(S &to, const S &from, int point, std::index_sequence<I...>)
{
    (Rows[I]->Copy(to, from, point), ...);
}

// The && fold stops at the first field that differs. Per-point fields walk their own points inside
// Same.
template <std::size_t... I> bool SameRows(const S &a, const S &b, std::index_sequence<I...>)
{
    return (Fields[I].Same(a, b) && ...);
}

} // namespace

std::span<const TSystemFieldInfo> SystemFields()
{
    return Fields;
}

// Indexes by the enum value with no range check. It relies on Consistent's proof that every row
// sits at its field's index.
const TSystemFieldInfo &SystemFieldInfo(TSystemField field)
{
    return Fields[static_cast<std::size_t>(field)];
}

// Clears every scalar once with point 0. Then, for each point from 1 to PointCount, clears every
// point field.
void ClearSystemFields(TNrxEnergySystem &system)
{
    ClearRows<Scalars>(system, 0, std::make_index_sequence<Scalars.size()>());
    for (int point = 1; point <= S::PointCount; ++point)
        ClearRows<Points>(system, point, std::make_index_sequence<Points.size()>());
}

// Every scalar is copied, in rank order, before any point field. The point loop is outer, so all
// of point 1's fields are copied before point 2's.
void CopySystemFields(TNrxEnergySystem &to, const TNrxEnergySystem &from)
{
    CopyRows<ScalarsToCopy>(to, from, 0, std::make_index_sequence<ScalarsToCopy.size()>());
    for (int point = 1; point <= S::PointCount; ++point)
        CopyRows<PointsToCopy>(to, from, point, std::make_index_sequence<PointsToCopy.size()>());
}

// Compares in table order rather than copy order, since order only matters for where the walk
// stops.
bool SameSystemFields(const TNrxEnergySystem &a, const TNrxEnergySystem &b)
{
    return SameRows(a, b, std::make_index_sequence<Fields.size()>());
}
