/*
 * Moves a system's values between a system record of the project analysis and the editor's
 * Controls and parameter table. Loading copies record fields into Controls and parameters_, then
 * emits ControlsChanged. Storing builds a scratch copy of the record from the editor's state and
 * assigns it to the system only when the two differ. Both directions first call
 * PullFieldsIntoValues, which commits typed field text and stamps the step-2 utility name on every
 * system. Numbers bound for the record's integer and whole-amount fields are rounded half to even;
 * the 16- and 32-bit ones are also clamped to their type's range.
 */
#include "workspace/editor/SystemEditorStore.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"
#include "project/ProjectUtility.h"
#include "workspace/editor/SystemEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Id = ParameterId;

namespace {

// Whole numbers of the record's 16-bit fields; a value typed and not yet checked can be
// far outside, so it is held to the type's range.
std::int16_t WholeInt16(float value)
{
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    // For example, 70000.4 rounds to 70000 and then clamps to 32767, and -2.5 rounds to -2.
    return static_cast<std::int16_t>(std::clamp(RoundHalfToEven(value), lowest, highest));
}

std::int32_t WholeInt32(float value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // This is the same rounding and clamping as WholeInt16, over the 32-bit range; it is used for
    // the motor RPM.
    return static_cast<std::int32_t>(std::clamp(RoundHalfToEven(value), lowest, highest));
}

float WholeAmount(float value)
{
    // Rounds without clamping, for amounts the record holds as float, such as prices and
    // installation cost.
    return static_cast<float>(RoundHalfToEven(value));
}

std::string Text(const QString &text)
{
    return text.toStdString();
}

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

std::size_t Slot(int level)
{
    // Levels are 1-based and array slots 0-based: level 1 maps to slot 0.
    return static_cast<std::size_t>(level - 1);
}

} // namespace

double RoundHalfToEven(double value)
{
    // NaN becomes 0, while infinities pass through unchanged and are clamped by the callers above.
    if (!std::isfinite(value))
        return std::isnan(value) ? 0.0 : value;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    // An exact half picks the even neighbour. For 2.5, below is 2, which is even, so the result is
    // 2. For -2.5, below is -3, and fmod(-3, 2) is -1, so the result is -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1;
}

void TSystemEditor::PullFieldsIntoValues(const QString &utilityName)
{
    // Typed text is committed to the parameter values first. The utility name then goes to every
    // slot from 1 to SystemCount, and empty slots are skipped.
    parameters_.PullFieldsIntoValues();
    const std::string name = Text(utilityName);
    for (int k = 1; k <= analysis_.SystemCount(); ++k) {
        if (TNrxEnergySystem *system = analysis_.System(k))
            system->SetUtilityName(name);
    }
}

// Returns false and changes nothing when the slot holds no system. Otherwise pending field text is
// committed, and the utility name is stamped, before the controls and values are overwritten.
bool TSystemEditor::LoadSystemIntoEditor(int index, TEditorUtilityLink &step2)
{
    TNrxEnergySystem *system = analysis_.System(index);
    if (system == nullptr)
        return false;
    PullFieldsIntoValues(step2.utilityName);

    const int application = system->ApplicationType();
    SelectApplication(application);
    Controls.AutoSearch = system->AutoSearchDrive();
    // While the bypass feature is disabled, the control keeps whatever value it already had.
    if (!IsDisabled(TFeature::BypassRequired))
        Controls.Bypass_Option = system->BypassRequired() != 0;
    Controls.CatNumber = Text(system->CatalogNumber());

    if (application == ApplicationCode::Fan)
        Controls.FanFlowControl.SelectCode(system->FlowType());
    else if (application == ApplicationCode::Pump)
        Controls.PumpFlowControl.SelectCode(system->FlowType());
    else if (application == ApplicationCode::CoolingTower)
        system->SetFlowType(FlowTypeCode::AcrossTheLine);

    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        Controls.FlowLabels[Slot(level)] = Text(system->FlowPercentLabel(level));
        Controls.Peaks[Slot(level)] = system->IsPeak(level);
    }

    // An interval of 1 means a one-time incentive. Step 2 reads the project's interval, while the
    // system's own motor-power rebate interval goes to Controls.
    step2.incentiveOneTime = analysis_.IncentiveRebateInterval() == 1;
    Controls.IncentiveOneTime = system->MotorPowerRebateInterval() == 1;
    Controls.IncentiveUnit.SelectCode(system->MotorPowerRebatePer());
    // Step 2 keeps showing the project's tariff, which every system holds.
    const TUtilityInfo &utility = project_.Utility;
    step2.demandChargeUnit = utility.DemandChargeUnit;
    Controls.SystemIndentification = Text(system->SystemName());
    step2.utilityName = utility.UtilityName;
    Controls.VoltageClass.SelectCode(system->MotorVoltage());

    // A HoursSelection of 1 selects per-year entry; any other value selects per-day.
    if (system->HoursSelection() == 1)
        SetHoursEntry(THoursEntry::PerYear);
    else
        SetHoursEntry(THoursEntry::PerDay);

    TParameterTable &values = parameters_;
    values.SetValue(Id::DriveInstallationCost, system->DriveInstallationCost());
    values.SetValue(Id::DrivePrice, system->DrivePrice());
    values.SetValue(Id::MinimumHead, system->MinimumHead());
    values.SetValue(Id::StaticHeadShare, system->StaticHeadShare());
    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        values.SetValue(Id::FlowPercent(level), system->FlowPercent(level));
        values.SetValue(Id::FlowTime(level), system->FlowTime(level));
    }
    values.SetValue(Id::DriveMotorEfficiency, system->DriveMotorEfficiency());
    values.SetValue(Id::MotorEfficiency, system->MotorEfficiency());
    values.SetValue(Id::MotorEfficiencyLostPerRewind, system->MotorEfficiencyLostPerRewind());
    values.SetValue(Id::MotorFla, system->MotorFla());
    values.SetValue(Id::NumberOfTimesRewound, system->NumberOfTimesRewound());
    // The motor power is loaded in the analysis's current unit. motorPowerKw_ records which unit
    // the table's value is in.
    values.SetValue(Id::MotorPower,
                    analysis_.PowerUnitKw() ? system->MotorPowerKw() : system->MotorPowerHp());
    motorPowerKw_ = analysis_.PowerUnitKw();
    values.SetValue(Id::MotorPrice, system->MotorPrice());
    values.SetValue(Id::MotorRpm, static_cast<float>(system->MotorRpm()));
    values.SetValue(Id::NumberOfSystems, system->NumberOfSystems());
    values.SetValue(Id::DaysPerWeek, system->DaysPerWeek());
    values.SetValue(Id::HoursPerDay, system->HoursPerDay());
    values.SetValue(Id::HoursPerYear, system->HoursPerYear());
    values.SetValue(Id::WeeksPerYear, system->WeeksPerYear());
    values.SetValue(Id::UtilityAlternateRate, utility.UtilityAlternateRate);
    values.SetValue(Id::DemandCharge, utility.DemandCharge);
    values.SetValue(Id::DemandChargeRebate, system->DemandChargeRebate());
    values.SetValue(Id::IncentiveRebate, analysis_.IncentiveRebate());
    values.SetValue(Id::MotorPowerRebate, system->MotorPowerRebate());
    values.SetValue(Id::UtilityRate, utility.UtilityRate);

    autoSearchChanged_ = system->AutoSearchChanged();
    // Listeners refresh from Controls and the parameter table only after all of them are filled.
    Q_EMIT ControlsChanged();
    return true;
}

bool TSystemEditor::StoreEditorIntoSystem(int index, const TEditorUtilityLink &step2)
{
    // Returns true only when the record actually changed. The project-level incentive interval and
    // rebate are written to the analysis before the comparison, so they are updated even when the
    // result is false.
    TNrxEnergySystem *system = analysis_.System(index);
    if (system == nullptr)
        return false;
    PullFieldsIntoValues(step2.utilityName);
    analysis_.SetIncentiveRebateInterval(step2.incentiveOneTime ? 1 : 0);
    analysis_.SetIncentiveRebate(parameters_.Value(Id::IncentiveRebate));

    GatherScratch(*system);
    bool compared = false;
    // The system is left alone when the scratch matches it, or when SameAs reports that it did not
    // compare.
    if (scratch_.SameAs(system, compared) || !compared)
        return false;
    system->Assign(&scratch_);
    // The project is marked modified only on a real change, so storing an unchanged system leaves
    // it clean.
    project_.MarkModified();
    return true;
}

// The scratch record starts as a copy of the system, so that what the editor does not
// carry (the current and the voltage while their inputs are switched off) keeps the
// system's values instead of those of the last system stored.
void TSystemEditor::GatherScratch(const TNrxEnergySystem &system)
{
    TNrxEnergySystem &scratch = scratch_;
    const TParameterTable &values = parameters_;
    scratch.Assign(&system);

    scratch.SetSystemName(Text(Controls.SystemIndentification));
    const int application = Controls.AppType.SelectedCode(system.ApplicationType());
    scratch.SetApplicationType(application);
    scratch.SetAutoSearchChanged(autoSearchChanged_);
    scratch.SetAutoSearchDrive(Controls.AutoSearch);
    scratch.SetBypassRequired(Controls.Bypass_Option ? 1 : 0);
    scratch.SetCatalogNumber(Text(Controls.CatNumber));
    scratch.SetDaysPerWeek(WholeInt16(values.Value(Id::DaysPerWeek)));
    scratch.SetDemandChargeRebate(values.Value(Id::DemandChargeRebate));
    scratch.SetDriveMotorEfficiency(values.Value(Id::DriveMotorEfficiency));
    scratch.SetDrivePrice(WholeAmount(values.Value(Id::DrivePrice)));
    // With the current input disabled, the scratch keeps the system's value copied in by Assign.
    if (!IsDisabled(TFeature::MotorFla))
        scratch.SetMotorFla(values.Value(Id::MotorFla));

    // Only fans and pumps take a flow-control choice; every other application is stored as
    // across-the-line. The AcrossTheLine flag is derived from the chosen flow type, so the two
    // always agree.
    int flowType = FlowTypeCode::AcrossTheLine;
    if (application == ApplicationCode::Fan)
        flowType = Controls.FanFlowControl.SelectedCode(FlowTypeCode::Custom2);
    else if (application == ApplicationCode::Pump)
        flowType = Controls.PumpFlowControl.SelectedCode(FlowTypeCode::Custom2);
    scratch.SetFlowType(flowType);
    scratch.SetAcrossTheLine(flowType == FlowTypeCode::AcrossTheLine);

    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        scratch.SetFlowPercent(level, WholeInt16(values.Value(Id::FlowPercent(level))));
        scratch.SetFlowTime(level, WholeInt16(values.Value(Id::FlowTime(level))));
        scratch.SetFlowPercentLabel(level, Text(Controls.FlowLabels[Slot(level)]));
    }

    scratch.SetMinimumHead(values.Value(Id::MinimumHead));
    // Held to the parameter's limits also when the field was typed into and not yet left;
    // a cooling tower offers no static head and keeps none.
    const auto share =
        std::clamp(WholeInt16(values.Value(Id::StaticHeadShare)), std::int16_t{0},
                   static_cast<std::int16_t>(parameters_.Maximum(Id::StaticHeadShare)));
    // The share is clamped to between 0 and the parameter's maximum. For example, a typed 150 with
    // a maximum of 100 is stored as 100, and -5 as 0. A cooling tower always gets 0.
    scratch.SetStaticHeadShare(application == ApplicationCode::CoolingTower ? std::int16_t{0}
                                                                            : share);
    scratch.SetHoursPerDay(WholeInt16(values.Value(Id::HoursPerDay)));
    scratch.SetHoursPerYear(WholeInt16(values.Value(Id::HoursPerYear)));
    scratch.SetHoursSelection(HoursEntry() == THoursEntry::PerYear ? 1 : 0);
    scratch.SetDriveInstallationCost(WholeAmount(values.Value(Id::DriveInstallationCost)));
    scratch.SetMotorEfficiencyLostPerRewind(
        WholeAmount(values.Value(Id::MotorEfficiencyLostPerRewind)));
    scratch.SetNumberOfTimesRewound(WholeAmount(values.Value(Id::NumberOfTimesRewound)));
    // The value goes to the kW or the HP setter depending on the analysis's current unit, matching
    // how loading filled the field.
    if (analysis_.PowerUnitKw())
        scratch.SetMotorPowerKw(values.Value(Id::MotorPower));
    else
        scratch.SetMotorPowerHp(values.Value(Id::MotorPower));
    scratch.SetMotorPrice(WholeAmount(values.Value(Id::MotorPrice)));
    scratch.SetMotorRpm(WholeInt32(values.Value(Id::MotorRpm)));
    scratch.SetMotorEfficiency(values.Value(Id::MotorEfficiency));
    for (int level = 1; level <= DutyCycleLevelCount; ++level)
        scratch.SetIsPeak(level, Controls.Peaks[Slot(level)]);
    scratch.SetNumberOfSystems(WholeInt16(values.Value(Id::NumberOfSystems)));
    scratch.SetMotorPowerRebate(values.Value(Id::MotorPowerRebate));
    scratch.SetMotorPowerRebateInterval(Controls.IncentiveOneTime ? 1 : 0);
    scratch.SetMotorPowerRebatePer(Controls.IncentiveUnit.SelectedCode(0));
    // Without an enabled input and a selected class, the scratch keeps the system's voltage.
    if (!IsDisabled(TFeature::MotorVoltage) && Controls.VoltageClass.HasSelection())
        scratch.SetMotorVoltage(Controls.VoltageClass.SelectedIndex());
    scratch.SetWeeksPerYear(WholeInt16(values.Value(Id::WeeksPerYear)));
    // The tariff is the project's, never the editor's: step 2 commits it to every system.
    ApplyProjectUtility(project_.Utility, scratch);
}
