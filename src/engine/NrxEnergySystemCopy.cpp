#include "engine/NrxEnergySystem.h"

namespace {

constexpr std::array<std::int16_t, TNrxEnergySystem::PointCount> DefaultFlowPercent{
    100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
// The standard duty cycle: shares of the operating time, adding up to 100.
constexpr std::array<std::int16_t, TNrxEnergySystem::PointCount> DefaultFlowTime{1,  2,  9,  17, 24,
                                                                                 17, 13, 11, 6,  0};

constexpr std::int16_t OneTimeRebate = 1;

} // namespace

bool TNrxEnergySystem::Reset()
{
    if (!Ready())
        return false;
    SetAcrossTheLine(false);
    autoSearchChanged_ = false;
    autoSearchDrive_ = false;
    SetApplicationType(0);
    SetFlowType(0);
    SetDemandChargeUnit(0);
    SetMotorRpm(0);
    motorVoltage_ = 0;
    SetMotorPowerRebatePer(0);
    SetDriveInstallationCost(0);
    SetDriveMotorEfficiency(0);
    SetDrivePrice(0);
    minimumHead_ = 0;
    SetMotorEfficiency(0);
    SetMotorEfficiencyLostPerRewind(0);
    motorFla_ = 0;
    SetNumberOfTimesRewound(0);
    SetMotorPowerHp(0);
    SetMotorPowerKw(0);
    SetMotorPrice(0);
    SetUtilityAlternateRate(0);
    SetDemandCharge(0);
    SetDemandChargeRebate(0);
    SetMotorPowerRebate(0);
    SetUtilityRate(0);
    systemName_.clear();
    catalogNumber_.clear();
    utilityName_.clear();
    bypassRequired_ = 0;
    SetNumberOfSystems(0);
    SetMotorPowerRebateInterval(0);
    SetDaysPerWeek(0);
    SetHoursPerDay(0);
    SetHoursPerYear(0);
    SetHoursSelection(0);
    SetWeeksPerYear(0);
    for (int j = 1; j <= PointCount; ++j) {
        SetFlowPercent(j, 0);
        SetFlowTime(j, 0);
        SetFlowPercentLabel(j, std::string());
        SetIsPeak(j, false);
    }
    return true;
}

bool TNrxEnergySystem::SetDefaults()
{
    if (!Reset())
        return false;
    autoSearchDrive_ = false;
    bypassRequired_ = 0;
    SetFlowType(0);
    SetAcrossTheLine(false);
    SetNumberOfSystems(1);
    SetMotorPowerRebateInterval(OneTimeRebate);
    for (int j = 1; j <= PointCount; ++j) {
        SetFlowPercent(j, DefaultFlowPercent[j - 1]);
        SetFlowTime(j, DefaultFlowTime[j - 1]);
    }
    return true;
}

// The order matters to listeners: FlowType is announced before AcrossTheLine, and the
// kW value is copied after the HP value, so the source's kW value wins.
bool TNrxEnergySystem::Assign(const TNrxEnergySystem *source)
{
    // An unusable source would read as all zeros and wipe this record.
    if (!Ready() || source == nullptr || !source->Ready())
        return false;
    const TNrxEnergySystem &s = *source;
    SetUtilityAlternateRate(s.utilityAlternateRate_);
    systemName_ = s.systemName_;
    SetApplicationType(s.applicationType_);
    autoSearchChanged_ = s.autoSearchChanged_;
    autoSearchDrive_ = s.autoSearchDrive_;
    bypassRequired_ = s.bypassRequired_;
    catalogNumber_ = s.catalogNumber_;
    SetDaysPerWeek(s.daysPerWeek_);
    SetDemandCharge(s.demandCharge_);
    SetDemandChargeRebate(s.demandChargeRebate_);
    SetDriveMotorEfficiency(s.driveMotorEfficiency_);
    SetDrivePrice(s.drivePrice_);
    motorFla_ = s.motorFla_;
    SetFlowType(s.flowType_);
    SetAcrossTheLine(s.acrossTheLine_);
    minimumHead_ = s.minimumHead_;
    SetHoursPerDay(s.hoursPerDay_);
    SetHoursPerYear(s.hoursPerYear_);
    SetHoursSelection(s.hoursSelection_);
    SetDriveInstallationCost(s.driveInstallationCost_);
    SetDemandChargeUnit(s.demandChargeUnit_);
    SetMotorEfficiencyLostPerRewind(s.motorEfficiencyLostPerRewind_);
    SetNumberOfTimesRewound(s.numberOfTimesRewound_);
    SetMotorPrice(s.motorPrice_);
    SetMotorRpm(s.motorRpm_);
    SetMotorEfficiency(s.motorEfficiency_);
    SetMotorPowerHp(s.motorPowerHp_);
    SetMotorPowerKw(s.motorPowerKw_);
    SetNumberOfSystems(s.numberOfSystems_);
    SetMotorPowerRebate(s.motorPowerRebate_);
    SetMotorPowerRebateInterval(s.motorPowerRebateInterval_);
    SetMotorPowerRebatePer(s.motorPowerRebatePer_);
    utilityName_ = s.utilityName_;
    SetUtilityRate(s.utilityRate_);
    motorVoltage_ = s.motorVoltage_;
    SetWeeksPerYear(s.weeksPerYear_);
    for (int j = 1; j <= PointCount; ++j) {
        SetFlowPercent(j, s.flowPercent_[j - 1]);
        SetFlowPercentLabel(j, s.flowPercentLabel_[j - 1]);
        SetFlowTime(j, s.flowTime_[j - 1]);
        SetIsPeak(j, s.isPeak_[j - 1]);
    }
    return true;
}

bool TNrxEnergySystem::SameAs(const TNrxEnergySystem *other, bool &compared) const
{
    compared = Ready() && other != nullptr && other->Ready();
    if (!compared)
        return false;
    const TNrxEnergySystem &o = *other;
    return acrossTheLine_ == o.acrossTheLine_ && isPeak_ == o.isPeak_ &&
           autoSearchChanged_ == o.autoSearchChanged_ && autoSearchDrive_ == o.autoSearchDrive_ &&
           applicationType_ == o.applicationType_ && flowType_ == o.flowType_ &&
           demandChargeUnit_ == o.demandChargeUnit_ && motorRpm_ == o.motorRpm_ &&
           motorVoltage_ == o.motorVoltage_ && motorPowerRebatePer_ == o.motorPowerRebatePer_ &&
           driveInstallationCost_ == o.driveInstallationCost_ &&
           driveMotorEfficiency_ == o.driveMotorEfficiency_ && drivePrice_ == o.drivePrice_ &&
           minimumHead_ == o.minimumHead_ && motorEfficiency_ == o.motorEfficiency_ &&
           motorEfficiencyLostPerRewind_ == o.motorEfficiencyLostPerRewind_ &&
           motorFla_ == o.motorFla_ && numberOfTimesRewound_ == o.numberOfTimesRewound_ &&
           motorPowerHp_ == o.motorPowerHp_ && motorPowerKw_ == o.motorPowerKw_ &&
           motorPrice_ == o.motorPrice_ && utilityAlternateRate_ == o.utilityAlternateRate_ &&
           demandCharge_ == o.demandCharge_ && demandChargeRebate_ == o.demandChargeRebate_ &&
           motorPowerRebate_ == o.motorPowerRebate_ && utilityRate_ == o.utilityRate_ &&
           systemName_ == o.systemName_ && catalogNumber_ == o.catalogNumber_ &&
           flowPercentLabel_ == o.flowPercentLabel_ && utilityName_ == o.utilityName_ &&
           bypassRequired_ == o.bypassRequired_ && flowPercent_ == o.flowPercent_ &&
           flowTime_ == o.flowTime_ && numberOfSystems_ == o.numberOfSystems_ &&
           motorPowerRebateInterval_ == o.motorPowerRebateInterval_ &&
           daysPerWeek_ == o.daysPerWeek_ && hoursPerDay_ == o.hoursPerDay_ &&
           hoursPerYear_ == o.hoursPerYear_ && hoursSelection_ == o.hoursSelection_ &&
           weeksPerYear_ == o.weeksPerYear_;
}
