#include "project/ProjectFileKeys.h"

#include "engine/FeatureSwitches.h"

#include <array>

namespace {

using F = TItemKeyFormat;
using K = TItemKey;
using L = QLatin1StringView;

constexpr int None = -1;

constexpr std::array<TItemKeyInfo, 40> Keys = {{
    {K::APP, L("APP"), F::Text, 0, 0, 0, L(), None, None, false},
    {K::ATP, L("ATP"), F::Integer, 0, 0, 2, L("Application Type"), 0, None, false},
    {K::ASC, L("ASC"), F::Flag, 0, 0, 1, L("Auto Search Changed"), None, None, false},
    {K::ASD, L("ASD"), F::Flag, 0, 0, 1, L("Auto Search Drive"), None, None, false},
    {K::BYR, L("BYR"), F::Integer, 0, 0, 1, L("Bypass Required"), 2, None, true},
    {K::CAT, L("CAT"), F::Text, 0, 0, 0, L(), None, None, false},
    {K::INC, L("INC"), F::Real, 14, 0, 0, L("Drive Installation Cost"), None, None, false},
    {K::DME, L("DME"), F::Real, 93, 0, 0, L("Drive Motor Efficiency"), 7, None, false},
    {K::SPR, L("SPR"), F::Real, 12, 0, 0, L("Drive Price"), None, None, false},
    {K::PRS, L("PRS"), F::PeakList, 0, 0, 1, L("Is Peak"), 35, None, false},
    {K::MHR, L("MHR"), F::Real, 36, 0, 0, L("Minimum Head"), 13, None, false},
    {K::FTC, L("FTC"), F::IntegerList, 26, 0, 0, L("Flow Percent"), 14, None, true},
    {K::FPL, L("FPL"), F::LabelList, 0, 0, 0, L("Flow Percent Label"), 10, None, false},
    {K::DTC, L("DTC"), F::IntegerList, 16, 0, 0, L("Flow Time"), 11, None, true},
    {K::FLW, L("FLW"), F::Integer, 0, 0, 4, L("Flow Type"), 12, None, false},
    {K::CHU, L("CHU"), F::Integer, 0, 0, 1, L("kW/kVA"), None, None, false},
    {K::MEF, L("MEF"), F::Real, 10, 0, 0, L("Motor Efficiency"), None, None, false},
    {K::MEL, L("MEL"), F::Real, 97, 0, 0, L("Motor Efficiency Lost Per Rewind"), 16, None, false},
    {K::MFL, L("MFL"), F::Real, 9, 0, 0, L("Motor FLA"), 21, None, false},
    {K::MNR, L("MNR"), F::Real, 94, 0, 0, L("Number of Times Rewound"), 17, None, false},
    {K::MHP, L("MHP"), F::Real, 8, 0, 0, L("Motor Power"), None, None, false},
    {K::MPR, L("MPR"), F::Real, 95, 0, 0, L("Motor Price"), 18, None, false},
    {K::MRM, L("MRM"), F::Integer, 96, 0, 0, L("Motor RPM"), 19, None, false},
    {K::MVL, L("MVL"), F::Integer, 0, 0, 7, L("Motor Voltage"), 22, None, false},
    {K::NSY, L("NSY"), F::Integer, 0, 0, 250, L("Number of Systems"), None, None, true},
    {K::DPW, L("DPW"), F::Integer, 2, 0, 0, L("Days per Week"), None, None, true},
    {K::HPD, L("HPD"), F::Integer, 1, 0, 0, L("Hours per Day"), None, None, true},
    {K::HPY, L("HPY"), F::Integer, 37, 0, 0, L("Hours per Year"), None, None, true},
    {K::HSL, L("HSL"), F::Integer, 0, 0, 1, L("Hours Selection"), None, None, true},
    {K::WPY, L("WPY"), F::Integer, 3, 0, 0, L("Weeks per Year"), None, None, true},
    {K::ART, L("ART"), F::Real, 5, 0, 0, L("Utility Alternate Rate"), 35, None, false},
    {K::DCH, L("DCH"), F::Real, 6, 0, 0, L("Demand Charge"), 36, None, false},
    {K::DMR, L("DMR"), F::Real, 13, 0, 0, L("Demand Charge Rebate"), 37, None, false},
    {K::URB, L("URB"), F::Real, 7, 0, 0, L("Incentive Rebate"), 38, None, false},
    {K::URI, L("URI"), F::Integer, 0, 0, 1, L("Incentive Rebate Interval"), 39, None, false},
    {K::UMR, L("UMR"), F::Real, 92, 0, 0, L("Motor Power Rebate"), 40, None, false},
    {K::UMI, L("UMI"), F::Integer, 0, 0, 1, L("Motor Power Rebate Interval"), 40, None, true},
    {K::URP, L("URP"), F::Integer, 0, 0, 1, L("Motor Power Rebate Per"), 40, 41, false},
    {K::UNM, L("UNM"), F::Text, 0, 0, 0, L(), None, None, false},
    {K::URT, L("URT"), F::Real, 4, 0, 0, L("Utility Rate"), None, None, false},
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
    return (info.SkipSwitch >= 0 && IsDisabled(info.SkipSwitch)) ||
           (info.SkipSwitch2 >= 0 && IsDisabled(info.SkipSwitch2));
}
