#include "project/ProjectFileKeys.h"

#include "project/ParameterDefinitions.h"

#include <array>

namespace {

using F = TItemKeyFormat;
using K = TItemKey;
using L = QLatin1StringView;

using S = TFeature;
namespace P = ParameterId;

constexpr std::array<TItemKeyInfo, 40> Keys = {{
    {K::APP, L("APP"), F::Text, P::None, 0, 0, L(), S::None, S::None, false},
    {K::ATP, L("ATP"), F::Integer, P::None, 0, 2, L("Application Type"), S::ApplicationChoice,
     S::None, false},
    {K::ASC, L("ASC"), F::Flag, P::None, 0, 1, L("Auto Search Changed"), S::None, S::None, false},
    {K::ASD, L("ASD"), F::Flag, P::None, 0, 1, L("Auto Search Drive"), S::None, S::None, false},
    {K::BYR, L("BYR"), F::Integer, P::None, 0, 1, L("Bypass Required"), S::BypassRequired, S::None,
     true},
    {K::CAT, L("CAT"), F::Text, P::None, 0, 0, L(), S::None, S::None, false},
    {K::INC, L("INC"), F::Real, P::DriveInstallationCost, 0, 0, L("Drive Installation Cost"),
     S::None, S::None, false},
    {K::DME, L("DME"), F::Real, P::DriveMotorEfficiency, 0, 0, L("Drive Motor Efficiency"),
     S::DriveMotorEfficiency, S::None, false},
    {K::SPR, L("SPR"), F::Real, P::DrivePrice, 0, 0, L("Drive Price"), S::None, S::None, false},
    {K::PRS, L("PRS"), F::PeakList, P::None, 0, 1, L("Is Peak"), S::AlternateRate, S::None, false},
    {K::MHR, L("MHR"), F::Real, P::MinimumHead, 0, 0, L("Minimum Head"), S::MinimumHead, S::None,
     false},
    {K::FTC, L("FTC"), F::IntegerList, P::FlowPercent1, 0, 0, L("Flow Percent"),
     S::FlowPercentInputs, S::None, true},
    {K::FPL, L("FPL"), F::LabelList, P::None, 0, 0, L("Flow Percent Label"), S::FlowPointLabels,
     S::None, false},
    {K::DTC, L("DTC"), F::IntegerList, P::FlowTime1, 0, 0, L("Flow Time"), S::FlowTimeInputs,
     S::None, true},
    {K::FLW, L("FLW"), F::Integer, P::None, 0, 4, L("Flow Type"), S::FlowControlChoice, S::None,
     false},
    {K::CHU, L("CHU"), F::Integer, P::None, 0, 1, L("kW/kVA"), S::None, S::None, false},
    {K::MEF, L("MEF"), F::Real, P::MotorEfficiency, 0, 0, L("Motor Efficiency"), S::None, S::None,
     false},
    {K::MEL, L("MEL"), F::Real, P::MotorEfficiencyLostPerRewind, 0, 0,
     L("Motor Efficiency Lost Per Rewind"), S::EfficiencyLostPerRewind, S::None, false},
    {K::MFL, L("MFL"), F::Real, P::MotorFla, 0, 0, L("Motor FLA"), S::MotorFla, S::None, false},
    {K::MNR, L("MNR"), F::Real, P::NumberOfTimesRewound, 0, 0, L("Number of Times Rewound"),
     S::TimesRewound, S::None, false},
    {K::MHP, L("MHP"), F::Real, P::MotorPower, 0, 0, L("Motor Power"), S::None, S::None, false},
    {K::MPR, L("MPR"), F::Real, P::MotorPrice, 0, 0, L("Motor Price"), S::MotorPrice, S::None,
     false},
    {K::MRM, L("MRM"), F::Integer, P::MotorRpm, 0, 0, L("Motor RPM"), S::MotorRpm, S::None, false},
    {K::MVL, L("MVL"), F::Integer, P::None, 0, 7, L("Motor Voltage"), S::MotorVoltage, S::None,
     false},
    {K::NSY, L("NSY"), F::Integer, P::None, 0, 250, L("Number of Systems"), S::None, S::None, true},
    {K::DPW, L("DPW"), F::Integer, P::DaysPerWeek, 0, 0, L("Days per Week"), S::None, S::None,
     true},
    {K::HPD, L("HPD"), F::Integer, P::HoursPerDay, 0, 0, L("Hours per Day"), S::None, S::None,
     true},
    {K::HPY, L("HPY"), F::Integer, P::HoursPerYear, 0, 0, L("Hours per Year"), S::None, S::None,
     true},
    {K::HSL, L("HSL"), F::Integer, P::None, 0, 1, L("Hours Selection"), S::None, S::None, true},
    {K::WPY, L("WPY"), F::Integer, P::WeeksPerYear, 0, 0, L("Weeks per Year"), S::None, S::None,
     true},
    {K::ART, L("ART"), F::Real, P::UtilityAlternateRate, 0, 0, L("Utility Alternate Rate"),
     S::AlternateRate, S::None, false},
    {K::DCH, L("DCH"), F::Real, P::DemandCharge, 0, 0, L("Demand Charge"), S::DemandCharge, S::None,
     false},
    {K::DMR, L("DMR"), F::Real, P::DemandChargeRebate, 0, 0, L("Demand Charge Rebate"),
     S::DemandChargeRebate, S::None, false},
    {K::URB, L("URB"), F::Real, P::IncentiveRebate, 0, 0, L("Incentive Rebate"), S::UtilityRebate,
     S::None, false},
    {K::URI, L("URI"), F::Integer, P::None, 0, 1, L("Incentive Rebate Interval"),
     S::UtilityRebateInterval, S::None, false},
    {K::UMR, L("UMR"), F::Real, P::MotorPowerRebate, 0, 0, L("Motor Power Rebate"),
     S::MotorPowerRebate, S::None, false},
    {K::UMI, L("UMI"), F::Integer, P::None, 0, 1, L("Motor Power Rebate Interval"),
     S::MotorPowerRebate, S::None, true},
    {K::URP, L("URP"), F::Integer, P::None, 0, 1, L("Motor Power Rebate Per"), S::MotorPowerRebate,
     S::RebatePerSystem, false},
    {K::UNM, L("UNM"), F::Text, P::None, 0, 0, L(), S::None, S::None, false},
    {K::URT, L("URT"), F::Real, P::UtilityRate, 0, 0, L("Utility Rate"), S::None, S::None, false},
}};

} // namespace

std::span<const TItemKeyInfo> ItemKeys()
{
    return Keys;
}

const TItemKeyInfo &ItemKeyInfo(TItemKey key)
{
    return Keys[static_cast<std::size_t>(key)];
}

bool IsListKey(TItemKeyFormat format)
{
    return format == F::PeakList || format == F::IntegerList || format == F::LabelList;
}

bool IsItemKeySkipped(const TItemKeyInfo &info)
{
    return IsDisabled(info.SkipSwitch) || IsDisabled(info.SkipSwitch2);
}
