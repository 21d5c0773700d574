#include "project/ProjectFileKeys.h"

#include <array>

namespace {

using F = TItemKeyFormat;
using K = TItemKey;
using L = QLatin1StringView;

using S = TFeature;

constexpr std::array<TItemKeyInfo, 40> Keys = {{
    {K::APP, L("APP"), F::Text, 0, 0, 0, L(), S::None, S::None, false},
    {K::ATP, L("ATP"), F::Integer, 0, 0, 2, L("Application Type"), S::ApplicationChoice, S::None,
     false},
    {K::ASC, L("ASC"), F::Flag, 0, 0, 1, L("Auto Search Changed"), S::None, S::None, false},
    {K::ASD, L("ASD"), F::Flag, 0, 0, 1, L("Auto Search Drive"), S::None, S::None, false},
    {K::BYR, L("BYR"), F::Integer, 0, 0, 1, L("Bypass Required"), S::BypassRequired, S::None, true},
    {K::CAT, L("CAT"), F::Text, 0, 0, 0, L(), S::None, S::None, false},
    {K::INC, L("INC"), F::Real, 14, 0, 0, L("Drive Installation Cost"), S::None, S::None, false},
    {K::DME, L("DME"), F::Real, 93, 0, 0, L("Drive Motor Efficiency"), S::DriveMotorEfficiency,
     S::None, false},
    {K::SPR, L("SPR"), F::Real, 12, 0, 0, L("Drive Price"), S::None, S::None, false},
    {K::PRS, L("PRS"), F::PeakList, 0, 0, 1, L("Is Peak"), S::AlternateRate, S::None, false},
    {K::MHR, L("MHR"), F::Real, 36, 0, 0, L("Minimum Head"), S::MinimumHead, S::None, false},
    {K::FTC, L("FTC"), F::IntegerList, 26, 0, 0, L("Flow Percent"), S::FlowPercentInputs, S::None,
     true},
    {K::FPL, L("FPL"), F::LabelList, 0, 0, 0, L("Flow Percent Label"), S::FlowPointLabels, S::None,
     false},
    {K::DTC, L("DTC"), F::IntegerList, 16, 0, 0, L("Flow Time"), S::FlowTimeInputs, S::None, true},
    {K::FLW, L("FLW"), F::Integer, 0, 0, 4, L("Flow Type"), S::FlowControlChoice, S::None, false},
    {K::CHU, L("CHU"), F::Integer, 0, 0, 1, L("kW/kVA"), S::None, S::None, false},
    {K::MEF, L("MEF"), F::Real, 10, 0, 0, L("Motor Efficiency"), S::None, S::None, false},
    {K::MEL, L("MEL"), F::Real, 97, 0, 0, L("Motor Efficiency Lost Per Rewind"),
     S::EfficiencyLostPerRewind, S::None, false},
    {K::MFL, L("MFL"), F::Real, 9, 0, 0, L("Motor FLA"), S::MotorFla, S::None, false},
    {K::MNR, L("MNR"), F::Real, 94, 0, 0, L("Number of Times Rewound"), S::TimesRewound, S::None,
     false},
    {K::MHP, L("MHP"), F::Real, 8, 0, 0, L("Motor Power"), S::None, S::None, false},
    {K::MPR, L("MPR"), F::Real, 95, 0, 0, L("Motor Price"), S::MotorPrice, S::None, false},
    {K::MRM, L("MRM"), F::Integer, 96, 0, 0, L("Motor RPM"), S::MotorRpm, S::None, false},
    {K::MVL, L("MVL"), F::Integer, 0, 0, 7, L("Motor Voltage"), S::MotorVoltage, S::None, false},
    {K::NSY, L("NSY"), F::Integer, 0, 0, 250, L("Number of Systems"), S::None, S::None, true},
    {K::DPW, L("DPW"), F::Integer, 2, 0, 0, L("Days per Week"), S::None, S::None, true},
    {K::HPD, L("HPD"), F::Integer, 1, 0, 0, L("Hours per Day"), S::None, S::None, true},
    {K::HPY, L("HPY"), F::Integer, 37, 0, 0, L("Hours per Year"), S::None, S::None, true},
    {K::HSL, L("HSL"), F::Integer, 0, 0, 1, L("Hours Selection"), S::None, S::None, true},
    {K::WPY, L("WPY"), F::Integer, 3, 0, 0, L("Weeks per Year"), S::None, S::None, true},
    {K::ART, L("ART"), F::Real, 5, 0, 0, L("Utility Alternate Rate"), S::AlternateRate, S::None,
     false},
    {K::DCH, L("DCH"), F::Real, 6, 0, 0, L("Demand Charge"), S::DemandCharge, S::None, false},
    {K::DMR, L("DMR"), F::Real, 13, 0, 0, L("Demand Charge Rebate"), S::DemandChargeRebate, S::None,
     false},
    {K::URB, L("URB"), F::Real, 7, 0, 0, L("Incentive Rebate"), S::UtilityRebate, S::None, false},
    {K::URI, L("URI"), F::Integer, 0, 0, 1, L("Incentive Rebate Interval"),
     S::UtilityRebateInterval, S::None, false},
    {K::UMR, L("UMR"), F::Real, 92, 0, 0, L("Motor Power Rebate"), S::MotorPowerRebate, S::None,
     false},
    {K::UMI, L("UMI"), F::Integer, 0, 0, 1, L("Motor Power Rebate Interval"), S::MotorPowerRebate,
     S::None, true},
    {K::URP, L("URP"), F::Integer, 0, 0, 1, L("Motor Power Rebate Per"), S::MotorPowerRebate,
     S::RebatePerSystem, false},
    {K::UNM, L("UNM"), F::Text, 0, 0, 0, L(), S::None, S::None, false},
    {K::URT, L("URT"), F::Real, 4, 0, 0, L("Utility Rate"), S::None, S::None, false},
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
