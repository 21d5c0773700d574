/*
 * Defines the table of item key lines, with one row per TItemKey. Each row gives the key's name in
 * the file, its format, system field, scope, parameter entry, fixed limits, error label, and the
 * two feature switches that make the reader skip it. A key's row is found by indexing with its
 * enum value, which a compile-time check keeps valid; a field's key is found by scanning. Skipping
 * is judged against the process-wide switches unless a set is passed in.
 */
#include "project/ProjectFileKeys.h"

#include "project/ParameterDefinitions.h"

#include <array>

namespace {

using F = TItemKeyFormat;
using K = TItemKey;
using L = QLatin1StringView;
using S = TFeature;
using V = TSystemField;
using Scope = TItemKeyScope;
namespace P = ParameterId;

// Short names keep each row on one line. Staged is the scope of the rebate keys DMR, UMR, UMI and
// URP, and NoField marks URB and URI, the two project values with no system field.
constexpr Scope System = Scope::System;
constexpr Scope Staged = Scope::SystemStaged;
constexpr Scope Project = Scope::Project;
constexpr std::nullopt_t NoField = std::nullopt;

// Columns: key, name, format, system field, scope, parameter, fixed minimum and maximum,
// error label, skip switches.
// clang-format off
constexpr std::array<TItemKeyInfo, 41> Keys = {{
    {K::APP, L("APP"), F::Text, V::SystemName, System, P::None, 0, 0, L(), S::None, S::None},
    {K::ATP, L("ATP"), F::Integer, V::ApplicationType, System, P::None, 0, 2, L("Application Type"), S::ApplicationChoice, S::None},
    {K::ASC, L("ASC"), F::Flag, V::AutoSearchChanged, System, P::None, 0, 1, L("Auto Search Changed"), S::None, S::None},
    {K::ASD, L("ASD"), F::Flag, V::AutoSearchDrive, System, P::None, 0, 1, L("Auto Search Drive"), S::None, S::None},
    {K::BYR, L("BYR"), F::Integer, V::BypassRequired, System, P::None, 0, 1, L("Bypass Required"), S::BypassRequired, S::None},
    {K::CAT, L("CAT"), F::Text, V::CatalogNumber, System, P::None, 0, 0, L(), S::None, S::None},
    {K::INC, L("INC"), F::Real, V::DriveInstallationCost, System, P::DriveInstallationCost, 0, 0, L("Drive Installation Cost"), S::None, S::None},
    {K::DME, L("DME"), F::Real, V::DriveMotorEfficiency, System, P::DriveMotorEfficiency, 0, 0, L("Drive Motor Efficiency"), S::DriveMotorEfficiency, S::None},
    {K::SPR, L("SPR"), F::Real, V::DrivePrice, System, P::DrivePrice, 0, 0, L("Drive Price"), S::None, S::None},
    {K::PRS, L("PRS"), F::PeakList, V::IsPeak, System, P::None, 0, 1, L("Is Peak"), S::AlternateRate, S::None},
    {K::MHR, L("MHR"), F::Real, V::MinimumHead, System, P::MinimumHead, 0, 0, L("Minimum Head"), S::MinimumHead, S::None},
    {K::FTC, L("FTC"), F::IntegerList, V::FlowPercent, System, P::FlowPercent1, 0, 0, L("Flow Percent"), S::FlowPercentInputs, S::None},
    {K::FPL, L("FPL"), F::LabelList, V::FlowPercentLabel, System, P::None, 0, 0, L("Flow Percent Label"), S::FlowPointLabels, S::None},
    {K::DTC, L("DTC"), F::IntegerList, V::FlowTime, System, P::FlowTime1, 0, 0, L("Flow Time"), S::FlowTimeInputs, S::None},
    {K::FLW, L("FLW"), F::Integer, V::FlowType, System, P::None, 0, 4, L("Flow Type"), S::FlowControlChoice, S::None},
    {K::CHU, L("CHU"), F::Integer, V::DemandChargeUnit, Project, P::None, 0, 1, L("kW/kVA"), S::None, S::None},
    {K::MEF, L("MEF"), F::Real, V::MotorEfficiency, System, P::MotorEfficiency, 0, 0, L("Motor Efficiency"), S::None, S::None},
    {K::MEL, L("MEL"), F::Real, V::MotorEfficiencyLostPerRewind, System, P::MotorEfficiencyLostPerRewind, 0, 0, L("Motor Efficiency Lost Per Rewind"), S::EfficiencyLostPerRewind, S::None},
    {K::MFL, L("MFL"), F::Real, V::MotorFla, System, P::MotorFla, 0, 0, L("Motor FLA"), S::MotorFla, S::None},
    {K::MNR, L("MNR"), F::Real, V::NumberOfTimesRewound, System, P::NumberOfTimesRewound, 0, 0, L("Number of Times Rewound"), S::TimesRewound, S::None},
    // The file keeps the motor power in HP whatever unit the project works in.
    {K::MHP, L("MHP"), F::Real, V::MotorPowerHp, System, P::MotorPower, 0, 0, L("Motor Power"), S::None, S::None},
    {K::MPR, L("MPR"), F::Real, V::MotorPrice, System, P::MotorPrice, 0, 0, L("Motor Price"), S::MotorPrice, S::None},
    {K::MRM, L("MRM"), F::Integer, V::MotorRpm, System, P::MotorRpm, 0, 0, L("Motor RPM"), S::MotorRpm, S::None},
    {K::MVL, L("MVL"), F::Integer, V::MotorVoltage, System, P::None, 0, 7, L("Motor Voltage"), S::MotorVoltage, S::None},
    {K::NSY, L("NSY"), F::Integer, V::NumberOfSystems, System, P::None, 0, 250, L("Number of Systems"), S::None, S::None},
    {K::DPW, L("DPW"), F::Integer, V::DaysPerWeek, System, P::DaysPerWeek, 0, 0, L("Days per Week"), S::None, S::None},
    {K::HPD, L("HPD"), F::Integer, V::HoursPerDay, System, P::HoursPerDay, 0, 0, L("Hours per Day"), S::None, S::None},
    {K::HPY, L("HPY"), F::Integer, V::HoursPerYear, System, P::HoursPerYear, 0, 0, L("Hours per Year"), S::None, S::None},
    {K::HSL, L("HSL"), F::Integer, V::HoursSelection, System, P::None, 0, 1, L("Hours Selection"), S::None, S::None},
    {K::WPY, L("WPY"), F::Integer, V::WeeksPerYear, System, P::WeeksPerYear, 0, 0, L("Weeks per Year"), S::None, S::None},
    {K::ART, L("ART"), F::Real, V::UtilityAlternateRate, Project, P::UtilityAlternateRate, 0, 0, L("Utility Alternate Rate"), S::AlternateRate, S::None},
    {K::DCH, L("DCH"), F::Real, V::DemandCharge, Project, P::DemandCharge, 0, 0, L("Demand Charge"), S::DemandCharge, S::None},
    {K::DMR, L("DMR"), F::Real, V::DemandChargeRebate, Staged, P::DemandChargeRebate, 0, 0, L("Demand Charge Rebate"), S::DemandChargeRebate, S::None},
    {K::URB, L("URB"), F::Real, NoField, Project, P::IncentiveRebate, 0, 0, L("Incentive Rebate"), S::UtilityRebate, S::None},
    {K::URI, L("URI"), F::Integer, NoField, Project, P::None, 0, 1, L("Incentive Rebate Interval"), S::UtilityRebateInterval, S::None},
    {K::UMR, L("UMR"), F::Real, V::MotorPowerRebate, Staged, P::MotorPowerRebate, 0, 0, L("Motor Power Rebate"), S::MotorPowerRebate, S::None},
    {K::UMI, L("UMI"), F::Integer, V::MotorPowerRebateInterval, Staged, P::None, 0, 1, L("Motor Power Rebate Interval"), S::MotorPowerRebate, S::None},
    {K::URP, L("URP"), F::Integer, V::MotorPowerRebatePer, Staged, P::None, 0, 1, L("Motor Power Rebate Per"), S::MotorPowerRebate, S::RebatePerSystem},
    {K::UNM, L("UNM"), F::Text, V::UtilityName, Project, P::None, 0, 0, L(), S::None, S::None},
    {K::URT, L("URT"), F::Real, V::UtilityRate, Project, P::UtilityRate, 0, 0, L("Utility Rate"), S::None, S::None},
    {K::SHS, L("SHS"), F::Integer, V::StaticHeadShare, System, P::StaticHeadShare, 0, 0, L("Static Head Share"), S::None, S::None},
}};
// clang-format on

constexpr bool InKeyOrder()
{
    // Each row's key, taken as a number, must equal its position so that ItemKeyInfo can index the
    // table directly. Inserting, dropping or moving a row makes the static_assert below fail at
    // compile time instead of returning the wrong row.
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (static_cast<std::size_t>(Keys[i].Key) != i)
            return false;
    }
    return true;
}
static_assert(InKeyOrder(), "the item keys are out of order");

} // namespace

std::span<const TItemKeyInfo> ItemKeys()
{
    // The span covers the whole array in TItemKey order, which is also the order in which lines
    // are written and matched.
    return Keys;
}

const TItemKeyInfo &ItemKeyInfo(TItemKey key)
{
    // There is no bounds check: `key` must be one of the enumerators, and values 0..40 each have a
    // row.
    return Keys[static_cast<std::size_t>(key)];
}

const TItemKeyInfo *ItemKeyOfField(TSystemField field)
{
    // This returns the first row holding `field`. Rows with NoField never match, since an empty
    // optional compares unequal to any field.
    for (const TItemKeyInfo &info : Keys) {
        if (info.Field == field)
            return &info;
    }
    return nullptr;
}

bool IsListKey(TItemKeyFormat format)
{
    // Text, Integer, Flag and Real are the single-value formats, written without a trailing ";".
    return format == F::PeakList || format == F::IntegerList || format == F::LabelList;
}

bool IsItemKeySkipped(const TItemKeyInfo &info)
{
    // Uses the process-wide set as it stands at the time of the call, so the result follows any
    // later change to the switches.
    return IsItemKeySkipped(info, FeatureSwitches());
}

bool IsItemKeySkipped(const TItemKeyInfo &info, const TFeatureSwitches &switches)
{
    // A key is skipped when either of its two switches is disabled; for example, URP is skipped
    // under MotorPowerRebate or under RebatePerSystem.
    return switches.IsDisabled(info.SkipSwitch) || switches.IsDisabled(info.SkipSwitch2);
}

bool IsAddedItemKey(TItemKey key)
{
    // SHS, the last row after the forty, is the only added key, so it is the only one
    // WholeNumberAccepted checks.
    return key == K::SHS;
}
