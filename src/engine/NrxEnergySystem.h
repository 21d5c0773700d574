#pragma once

#include "engine/SystemChangeCodes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TNrxEnergySystem;

// Told after a setter stored a changed value; `code` is one of ChangeCode.
// The (procedure, context) pair identifies a listener.
using TSystemListener = void (*)(void *context, TNrxEnergySystem &system, int code);

// The inputs of one fan, pump or cooling-tower system: flow control, motor, drive,
// costs, rebates, hours and a ten-point duty cycle. No results live here.
//
// Nothing raises: an unusable record (State other than 2) answers 0, false or ""
// and ignores every write. Setters store only a real change and then tell the
// listeners; fields without a change code are stored silently.
class TNrxEnergySystem
{
public:
    static constexpr int PointCount = 10;
    static constexpr std::uint8_t StateUnusable = 0;
    static constexpr std::uint8_t StateConstructing = 1;
    static constexpr std::uint8_t StateReady = 2;

    // `created` tells whether the record became usable.
    explicit TNrxEnergySystem(bool &created);
    virtual ~TNrxEnergySystem();
    TNrxEnergySystem(const TNrxEnergySystem &) = delete;
    TNrxEnergySystem &operator=(const TNrxEnergySystem &) = delete;

    // Drops the listeners and makes the record unusable for good.
    void Destroy();
    // False when unusable or `procedure` is null; a pair already registered is kept once.
    bool AddListener(TSystemListener procedure, void *context);

    static bool ValidPoint(int point) { return point >= 1 && point <= PointCount; }

    std::uint8_t State() const { return state_; }
    bool Ready() const { return state_ == StateReady; }

    // Enumerations (values: see the setters' callers) and integers.
    bool AcrossTheLine() const { return Ready() && acrossTheLine_; }
    bool AutoSearchChanged() const { return Ready() && autoSearchChanged_; }
    bool AutoSearchDrive() const { return Ready() && autoSearchDrive_; }
    std::int32_t ApplicationType() const { return Ready() ? applicationType_ : 0; }
    std::int32_t FlowType() const { return Ready() ? flowType_ : 0; }
    std::int32_t DemandChargeUnit() const { return Ready() ? demandChargeUnit_ : 0; }
    std::int32_t MotorRpm() const { return Ready() ? motorRpm_ : 0; }
    std::int32_t MotorVoltage() const { return Ready() ? motorVoltage_ : 0; }
    std::int32_t MotorPowerRebatePer() const { return Ready() ? motorPowerRebatePer_ : 0; }
    std::int16_t BypassRequired() const { return Ready() ? bypassRequired_ : std::int16_t{0}; }
    std::int16_t NumberOfSystems() const { return Ready() ? numberOfSystems_ : std::int16_t{0}; }
    std::int16_t MotorPowerRebateInterval() const
    {
        return Ready() ? motorPowerRebateInterval_ : std::int16_t{0};
    }
    std::int16_t DaysPerWeek() const { return Ready() ? daysPerWeek_ : std::int16_t{0}; }
    std::int16_t HoursPerDay() const { return Ready() ? hoursPerDay_ : std::int16_t{0}; }
    std::int16_t HoursPerYear() const { return Ready() ? hoursPerYear_ : std::int16_t{0}; }
    std::int16_t HoursSelection() const { return Ready() ? hoursSelection_ : std::int16_t{0}; }
    std::int16_t WeeksPerYear() const { return Ready() ? weeksPerYear_ : std::int16_t{0}; }
    // Whole percent of the full-flow head (pump) or pressure (fan) that does not fall with
    // the flow; 0 is a pure friction system, whose drive power follows the cube law.
    std::int16_t StaticHeadShare() const { return Ready() ? staticHeadShare_ : std::int16_t{0}; }
    // The share that counts: a cooling tower has none, whatever is stored.
    std::int16_t EffectiveStaticHeadShare() const;

    // Amounts.
    float DriveInstallationCost() const { return Ready() ? driveInstallationCost_ : 0.0f; }
    float DriveMotorEfficiency() const { return Ready() ? driveMotorEfficiency_ : 0.0f; }
    float DrivePrice() const { return Ready() ? drivePrice_ : 0.0f; }
    float MinimumHead() const { return Ready() ? minimumHead_ : 0.0f; }
    float MotorEfficiency() const { return Ready() ? motorEfficiency_ : 0.0f; }
    float MotorEfficiencyLostPerRewind() const
    {
        return Ready() ? motorEfficiencyLostPerRewind_ : 0.0f;
    }
    float MotorFla() const { return Ready() ? motorFla_ : 0.0f; }
    float NumberOfTimesRewound() const { return Ready() ? numberOfTimesRewound_ : 0.0f; }
    float MotorPowerHp() const { return Ready() ? motorPowerHp_ : 0.0f; }
    float MotorPowerKw() const { return Ready() ? motorPowerKw_ : 0.0f; }
    float MotorPrice() const { return Ready() ? motorPrice_ : 0.0f; }
    float UtilityAlternateRate() const { return Ready() ? utilityAlternateRate_ : 0.0f; }
    float DemandCharge() const { return Ready() ? demandCharge_ : 0.0f; }
    float DemandChargeRebate() const { return Ready() ? demandChargeRebate_ : 0.0f; }
    float MotorPowerRebate() const { return Ready() ? motorPowerRebate_ : 0.0f; }
    float UtilityRate() const { return Ready() ? utilityRate_ : 0.0f; }

    // Texts (8-bit), valid until the record changes.
    const std::string &SystemName() const { return Ready() ? systemName_ : NoText; }
    const std::string &CatalogNumber() const { return Ready() ? catalogNumber_ : NoText; }
    const std::string &UtilityName() const { return Ready() ? utilityName_ : NoText; }

    // Flow points 1..10; any other point answers 0, false or "".
    std::int16_t FlowPercent(int point) const
    {
        return Ready() && ValidPoint(point) ? flowPercent_[point - 1] : std::int16_t{0};
    }
    std::int16_t FlowTime(int point) const
    {
        return Ready() && ValidPoint(point) ? flowTime_[point - 1] : std::int16_t{0};
    }
    bool IsPeak(int point) const { return Ready() && ValidPoint(point) && isPeak_[point - 1]; }
    const std::string &FlowPercentLabel(int point) const
    {
        return Ready() && ValidPoint(point) ? flowPercentLabel_[point - 1] : NoText;
    }
    std::array<float, PointCount> FlowPercentValues() const;
    std::array<float, PointCount> FlowTimeValues() const;

    // The motor power in kW when `kw`, else in HP: the caller hands in the project's unit.
    float MotorPower(bool kw) const;
    void SetMotorPower(float value, bool kw);

    // Setters that tell the listeners.
    void SetApplicationType(std::int32_t value);
    void SetFlowType(std::int32_t value);
    void SetDemandChargeUnit(std::int32_t value);
    void SetMotorRpm(std::int32_t value);
    void SetMotorPowerRebatePer(std::int32_t value);
    void SetAcrossTheLine(bool value);
    void SetNumberOfSystems(std::int16_t value);
    void SetMotorPowerRebateInterval(std::int16_t value);
    void SetDaysPerWeek(std::int16_t value);
    void SetHoursPerDay(std::int16_t value);
    void SetHoursPerYear(std::int16_t value);
    void SetHoursSelection(std::int16_t value);
    void SetWeeksPerYear(std::int16_t value);
    // A share below 0 or above 100 % means nothing and is ignored.
    void SetStaticHeadShare(std::int16_t value);
    void SetDriveInstallationCost(float value);
    void SetDriveMotorEfficiency(float value);
    void SetDrivePrice(float value);
    void SetMotorEfficiency(float value);
    void SetMotorEfficiencyLostPerRewind(float value);
    void SetNumberOfTimesRewound(float value);
    void SetMotorPowerHp(float value);
    void SetMotorPowerKw(float value);
    void SetMotorPrice(float value);
    void SetUtilityAlternateRate(float value);
    void SetDemandCharge(float value);
    void SetDemandChargeRebate(float value);
    void SetMotorPowerRebate(float value);
    void SetUtilityRate(float value);
    void SetFlowPercent(int point, std::int16_t value);
    void SetFlowTime(int point, std::int16_t value);
    void SetIsPeak(int point, bool value);
    void SetFlowPercentLabel(int point, const std::string &value);

    // Fields nobody listens to: stored without telling anyone.
    void SetAutoSearchChanged(bool value);
    void SetAutoSearchDrive(bool value);
    void SetMotorVoltage(std::int32_t value);
    void SetMinimumHead(float value);
    void SetMotorFla(float value);
    void SetSystemName(const std::string &value);
    void SetCatalogNumber(const std::string &value);
    void SetUtilityName(const std::string &value);
    void SetBypassRequired(std::int16_t value);

    // Every field back to zero, false or empty; listeners hear each change.
    bool Reset();
    // Reset, then one unit, one-time rebate, flow 100..10 % and the standard duty cycle.
    bool SetDefaults();
    // Copies every field of `source` through the setters; false when this record is
    // unusable or `source` is absent or unusable.
    bool Assign(const TNrxEnergySystem *source);
    // True when every field equals; `compared` is false when either record is unusable.
    bool SameAs(const TNrxEnergySystem *other, bool &compared) const;

private:
    struct TListener
    {
        TSystemListener procedure = nullptr;
        void *context = nullptr;
    };

    // What an unusable record or an invalid point answers for a text.
    static inline const std::string NoText;

    void Notify(int code);
    void StoreAmount(float &field, float value, int code);
    template <typename T> void StoreValue(T &field, T value, int code);

    std::uint8_t state_ = StateUnusable;
    bool acrossTheLine_ = false;
    std::array<bool, PointCount> isPeak_{};
    bool autoSearchChanged_ = false;
    bool autoSearchDrive_ = false;
    std::int32_t applicationType_ = 0;
    std::int32_t flowType_ = 0;
    std::int32_t demandChargeUnit_ = 0;
    std::int32_t motorRpm_ = 0;
    std::int32_t motorVoltage_ = 0;
    std::int32_t motorPowerRebatePer_ = 0;
    std::vector<TListener> listeners_;
    float driveInstallationCost_ = 0;
    float driveMotorEfficiency_ = 0;
    float drivePrice_ = 0;
    float minimumHead_ = 0;
    float motorEfficiency_ = 0;
    float motorEfficiencyLostPerRewind_ = 0;
    float motorFla_ = 0;
    float numberOfTimesRewound_ = 0;
    float motorPowerHp_ = 0;
    float motorPowerKw_ = 0;
    float motorPrice_ = 0;
    float utilityAlternateRate_ = 0;
    float demandCharge_ = 0;
    float demandChargeRebate_ = 0;
    float motorPowerRebate_ = 0;
    float utilityRate_ = 0;
    std::string systemName_;
    std::string catalogNumber_;
    std::array<std::string, PointCount> flowPercentLabel_{};
    std::string utilityName_;
    std::int16_t bypassRequired_ = 0;
    std::array<std::int16_t, PointCount> flowPercent_{};
    std::array<std::int16_t, PointCount> flowTime_{};
    std::int16_t numberOfSystems_ = 0;
    std::int16_t motorPowerRebateInterval_ = 0;
    std::int16_t daysPerWeek_ = 0;
    std::int16_t hoursPerDay_ = 0;
    std::int16_t hoursPerYear_ = 0;
    std::int16_t hoursSelection_ = 0;
    std::int16_t weeksPerYear_ = 0;
    std::int16_t staticHeadShare_ = 0;
};
