/*
 * Holds the inputs of one system and keeps its change-notification contract. Every notifying
 * setter does nothing unless the record is Ready, stores only a value that differs from the
 * current one, and only then calls each registered listener with the field's change code, in
 * registration order. Integer, bool and text fields go through StoreValue; float amounts go
 * through StoreAmount, which also turns away negative values. Each motor power setter writes both
 * the HP and kW fields before notifying. Destroy, also run by the destructor, drops the listeners
 * and leaves the record unusable, after which every write is ignored.
 */
#include "engine/NrxEnergySystem.h"

#include "engine/Units.h"

#include <new>

namespace {

// Any kind other than the calculation kind converts with the rating factor that keeps
// the two motor power fields in step.
constexpr int PowerKindRating = 0;

} // namespace

TNrxEnergySystem::TNrxEnergySystem(bool &created)
{
    // The state passes through StateConstructing to StateReady, and `created` is always set true
    // on this path, because nothing here can fail.
    state_ = StateConstructing;
    // The listener list is an empty vector: building it allocates nothing and cannot fail.
    state_ = StateReady;
    created = true;
}

TNrxEnergySystem::~TNrxEnergySystem()
{
    Destroy();
}

void TNrxEnergySystem::Destroy()
{
    // Clearing and then shrinking releases the vector's storage; once the state is StateUnusable,
    // AddListener refuses and every setter returns early.
    listeners_.clear();
    listeners_.shrink_to_fit();
    state_ = StateUnusable;
}

bool TNrxEnergySystem::AddListener(TSystemListener procedure, void *context)
{
    if (!Ready() || procedure == nullptr)
        return false;
    // A pair that is already registered returns true without being added again, so each change
    // reaches that listener once.
    for (const TListener &entry : listeners_) {
        if (entry.procedure == procedure && entry.context == context)
            return true;
    }
    // push_back can throw std::bad_alloc; it is turned into false so that no exception leaves the
    // record.
    try {
        listeners_.push_back({procedure, context});
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

void TNrxEnergySystem::Notify(int code)
{
    // By index and re-reading the size: a listener may register another listener.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // Copied by value: a listener that registers another listener may make the vector
        // reallocate, which would invalidate a reference into it.
        const TListener entry = listeners_[i];
        if (entry.procedure != nullptr)
            entry.procedure(entry.context, *this, code);
    }
}

template <typename T> void TNrxEnergySystem::StoreValue(T &field, T value, int code)
{
    // An equal value returns before anything happens, so calling SetDaysPerWeek(5) twice in a row
    // notifies only once.
    if (!Ready() || field == value)
        return;
    field = value;
    Notify(code);
}

void TNrxEnergySystem::StoreAmount(float &field, float value, int code)
{
    // `!(value >= 0)` also turns away NaN, which is no amount at all.
    if (!Ready() || !(value >= 0.0f) || value == field)
        return;
    field = value;
    Notify(code);
}

// Each int16 percent becomes a float; on an unusable record every FlowPercent answers 0, so the
// array comes back all zeros.
std::array<float, TNrxEnergySystem::PointCount> TNrxEnergySystem::FlowPercentValues() const
{
    std::array<float, PointCount> values{};
    for (int j = 1; j <= PointCount; ++j)
        values[j - 1] = FlowPercent(j);
    return values;
}

std::array<float, TNrxEnergySystem::PointCount> TNrxEnergySystem::FlowTimeValues() const
{
    std::array<float, PointCount> values{};
    for (int j = 1; j <= PointCount; ++j)
        values[j - 1] = FlowTime(j);
    return values;
}

float TNrxEnergySystem::MotorPower(bool kw) const
{
    return kw ? MotorPowerKw() : MotorPowerHp();
}

// Either branch updates both power fields, because each unit's setter recomputes the other.
void TNrxEnergySystem::SetMotorPower(float value, bool kw)
{
    if (kw)
        SetMotorPowerKw(value);
    else
        SetMotorPowerHp(value);
}

void TNrxEnergySystem::SetApplicationType(std::int32_t value)
{
    StoreValue(applicationType_, value, ChangeCode::ApplicationType);
}

void TNrxEnergySystem::SetFlowType(std::int32_t value)
{
    StoreValue(flowType_, value, ChangeCode::FlowType);
}

void TNrxEnergySystem::SetDemandChargeUnit(std::int32_t value)
{
    StoreValue(demandChargeUnit_, value, ChangeCode::DemandChargeUnit);
}

void TNrxEnergySystem::SetMotorRpm(std::int32_t value)
{
    // A negative RPM is dropped silently, while 0 is stored.
    if (value >= 0)
        StoreValue(motorRpm_, value, ChangeCode::MotorRpm);
}

void TNrxEnergySystem::SetMotorPowerRebatePer(std::int32_t value)
{
    StoreValue(motorPowerRebatePer_, value, ChangeCode::MotorPowerRebatePer);
}

void TNrxEnergySystem::SetAcrossTheLine(bool value)
{
    StoreValue(acrossTheLine_, value, ChangeCode::AcrossTheLine);
}

void TNrxEnergySystem::SetNumberOfSystems(std::int16_t value)
{
    StoreValue(numberOfSystems_, value, ChangeCode::NumberOfSystems);
}

void TNrxEnergySystem::SetMotorPowerRebateInterval(std::int16_t value)
{
    StoreValue(motorPowerRebateInterval_, value, ChangeCode::MotorPowerRebateInterval);
}

void TNrxEnergySystem::SetDaysPerWeek(std::int16_t value)
{
    StoreValue(daysPerWeek_, value, ChangeCode::DaysPerWeek);
}

void TNrxEnergySystem::SetHoursPerDay(std::int16_t value)
{
    StoreValue(hoursPerDay_, value, ChangeCode::HoursPerDay);
}

void TNrxEnergySystem::SetHoursPerYear(std::int16_t value)
{
    StoreValue(hoursPerYear_, value, ChangeCode::HoursPerYear);
}

void TNrxEnergySystem::SetHoursSelection(std::int16_t value)
{
    StoreValue(hoursSelection_, value, ChangeCode::HoursSelection);
}

void TNrxEnergySystem::SetWeeksPerYear(std::int16_t value)
{
    StoreValue(weeksPerYear_, value, ChangeCode::WeeksPerYear);
}

std::int16_t TNrxEnergySystem::EffectiveStaticHeadShare() const
{
    // Only application type 2 forces the share to 0; any other type returns the stored share
    // unchanged.
    constexpr std::int32_t CoolingTower = 2;
    return ApplicationType() == CoolingTower ? std::int16_t{0} : StaticHeadShare();
}

void TNrxEnergySystem::SetStaticHeadShare(std::int16_t value)
{
    constexpr std::int16_t WholeHead = 100;
    // The range is inclusive, so 0 and 100 are stored and 101 is ignored.
    if (value >= 0 && value <= WholeHead)
        StoreValue(staticHeadShare_, value, ChangeCode::StaticHeadShare);
}

void TNrxEnergySystem::SetDriveInstallationCost(float value)
{
    StoreAmount(driveInstallationCost_, value, ChangeCode::DriveInstallationCost);
}

void TNrxEnergySystem::SetDriveMotorEfficiency(float value)
{
    StoreAmount(driveMotorEfficiency_, value, ChangeCode::DriveMotorEfficiency);
}

void TNrxEnergySystem::SetDrivePrice(float value)
{
    StoreAmount(drivePrice_, value, ChangeCode::DrivePrice);
}

void TNrxEnergySystem::SetMotorEfficiency(float value)
{
    StoreAmount(motorEfficiency_, value, ChangeCode::MotorEfficiency);
}

void TNrxEnergySystem::SetMotorEfficiencyLostPerRewind(float value)
{
    StoreAmount(motorEfficiencyLostPerRewind_, value, ChangeCode::MotorEfficiencyLostPerRewind);
}

void TNrxEnergySystem::SetNumberOfTimesRewound(float value)
{
    StoreAmount(numberOfTimesRewound_, value, ChangeCode::NumberOfTimesRewound);
}

// The other unit follows before anyone is told, so a listener sees both in step.
void TNrxEnergySystem::SetMotorPowerHp(float value)
{
    // The change test looks only at the HP field, so a call that leaves HP unchanged recomputes
    // nothing. Listeners get a single MotorPowerHp notice, although the kW field changed as well.
    if (!Ready() || !(value >= 0.0f) || value == motorPowerHp_)
        return;
    motorPowerHp_ = value;
    motorPowerKw_ = static_cast<float>(HpToKw(PowerKindRating, value));
    Notify(ChangeCode::MotorPowerHp);
}

void TNrxEnergySystem::SetMotorPowerKw(float value)
{
    // Mirrors SetMotorPowerHp: the kW value drives the conversion, and only MotorPowerKw is
    // announced.
    if (!Ready() || !(value >= 0.0f) || value == motorPowerKw_)
        return;
    motorPowerKw_ = value;
    motorPowerHp_ = static_cast<float>(KwToHp(PowerKindRating, value));
    Notify(ChangeCode::MotorPowerKw);
}

void TNrxEnergySystem::SetMotorPrice(float value)
{
    StoreAmount(motorPrice_, value, ChangeCode::MotorPrice);
}

void TNrxEnergySystem::SetUtilityAlternateRate(float value)
{
    StoreAmount(utilityAlternateRate_, value, ChangeCode::UtilityAlternateRate);
}

void TNrxEnergySystem::SetDemandCharge(float value)
{
    StoreAmount(demandCharge_, value, ChangeCode::DemandCharge);
}

void TNrxEnergySystem::SetDemandChargeRebate(float value)
{
    StoreAmount(demandChargeRebate_, value, ChangeCode::DemandChargeRebate);
}

void TNrxEnergySystem::SetMotorPowerRebate(float value)
{
    StoreAmount(motorPowerRebate_, value, ChangeCode::MotorPowerRebate);
}

void TNrxEnergySystem::SetUtilityRate(float value)
{
    StoreAmount(utilityRate_, value, ChangeCode::UtilityRate);
}

void TNrxEnergySystem::SetFlowPercent(int point, std::int16_t value)
{
    // Point 1 is element 0, and a point outside 1..10 is ignored without notice.
    if (ValidPoint(point))
        StoreValue(flowPercent_[point - 1], value, ChangeCode::FlowPercent);
}

void TNrxEnergySystem::SetFlowTime(int point, std::int16_t value)
{
    if (ValidPoint(point))
        StoreValue(flowTime_[point - 1], value, ChangeCode::FlowTime);
}

void TNrxEnergySystem::SetIsPeak(int point, bool value)
{
    if (ValidPoint(point))
        StoreValue(isPeak_[point - 1], value, ChangeCode::IsPeak);
}

// Labels compare byte by byte: equal texts collate equal in every locale, and texts that
// differ (letter case included) collate different in the case-sensitive comparison.
void TNrxEnergySystem::SetFlowPercentLabel(int point, const std::string &value)
{
    if (ValidPoint(point))
        StoreValue(flowPercentLabel_[point - 1], value, ChangeCode::FlowPercentLabel);
}

void TNrxEnergySystem::SetAutoSearchChanged(bool value)
{
    // Only readiness is checked here: there is no equality test and no Notify, so listeners never
    // learn of this field.
    if (Ready())
        autoSearchChanged_ = value;
}

void TNrxEnergySystem::SetAutoSearchDrive(bool value)
{
    if (Ready())
        autoSearchDrive_ = value;
}

void TNrxEnergySystem::SetMotorVoltage(std::int32_t value)
{
    if (Ready())
        motorVoltage_ = value;
}

void TNrxEnergySystem::SetMinimumHead(float value)
{
    // Stored as given, with none of the sign checks that StoreAmount applies.
    if (Ready())
        minimumHead_ = value;
}

void TNrxEnergySystem::SetMotorFla(float value)
{
    if (Ready())
        motorFla_ = value;
}

void TNrxEnergySystem::SetSystemName(const std::string &value)
{
    // The text is stored without notifying, so a change of name triggers no listener.
    if (Ready())
        systemName_ = value;
}

void TNrxEnergySystem::SetCatalogNumber(const std::string &value)
{
    if (Ready())
        catalogNumber_ = value;
}

void TNrxEnergySystem::SetUtilityName(const std::string &value)
{
    if (Ready())
        utilityName_ = value;
}

void TNrxEnergySystem::SetBypassRequired(std::int16_t value)
{
    if (Ready())
        bypassRequired_ = value;
}
