/*
 * Keeps feature switches as a 64-bit mask in which a set bit means the switch is disabled, and
 * builds the named starting sets from lists of switch numbers. Initial() disables a fixed list.
 * RunTime() then also disables the start-up list, and RunTime(inputs) clears the advanced-input
 * bits for the advanced set. IsDisabled also reads a dependency table, so a switch counts as
 * disabled when its own bit or a listed prerequisite's bit is set. A single process-wide set,
 * built from Initial() on first use, backs the free functions, and UseInputSet replaces it whole.
 */
#include "engine/FeatureSwitches.h"

#include "engine/DebugMessage.h"

#include <array>

namespace {

using enum TFeature;

// IsDisabled scans every row whose feature matches, so two rows for one feature would simply add
// prerequisites.
struct TDependency
{
    TFeature feature;
    std::array<TFeature, 2> dependsOn; // None ends the list
};

constexpr int Number(TFeature n)
{
    return static_cast<int>(n);
}

// A switch also counts as disabled when one of these is; tested in this order.
constexpr std::array<TDependency, 8> Dependencies{{
    {CustomControls, {FlowControlChoice, None}},
    {FlowPointLabels, {DutyCycle, None}},
    {FlowTimeInputs, {DutyCycle, None}},
    {FlowPercentInputs, {DutyCycle, None}},
    {InletVane, {Fan, FlowControlChoice}},
    {OutletDamper, {Fan, FlowControlChoice}},
    {ThrottlingValve, {Pump, FlowControlChoice}},
    {UtilityRebateInterval, {UtilityRebate, None}},
}};

constexpr std::array<TFeature, 5> StartupDisabled{CustomControls, FlowPercentInputs,
                                                  NumberOfSystems, CumulativePaybackChoice,
                                                  SeparateCityStateZip};

// What "Advanced inputs" adds: cooling towers, drive-motor efficiency, flow-point labels
// and percentages, rewinds, the number of units, the alternate rate, demand charges and
// their rebate, the project's utility rebate (one-time or yearly) and incentives per system.
constexpr std::array<TFeature, 13> AdvancedInputs{
    CoolingTower,       DriveMotorEfficiency,    FlowPointLabels,
    FlowPercentInputs,  EfficiencyLostPerRewind, TimesRewound,
    NumberOfSystems,    AlternateRate,           DemandCharge,
    DemandChargeRebate, UtilityRebate,           UtilityRebateInterval,
    RebatePerSystem};

} // namespace

TFeatureSwitches TFeatureSwitches::Initial()
{
    return FromList({BypassRequired,
                     ChartAxisSnapping,
                     CoolingTower,
                     DriveMotorEfficiency,
                     FlowPointLabels,
                     MinimumHead,
                     EfficiencyLostPerRewind,
                     TimesRewound,
                     MotorPrice,
                     MotorRpm,
                     MotorDefaults,
                     MotorFla,
                     MotorVoltage,
                     CustomLogo,
                     NetDriveCost,
                     AlternateRate,
                     DemandCharge,
                     DemandChargeRebate,
                     UtilityRebate,
                     RebatePerSystem});
}

TFeatureSwitches TFeatureSwitches::RunTime()
{
    TFeatureSwitches set = Initial();
    for (TFeature n : StartupDisabled)
        set.Disable(n);
    return set;
}

TFeatureSwitches TFeatureSwitches::RunTime(TInputSet inputs)
{
    TFeatureSwitches set = RunTime();
    // Basic leaves RunTime() as it is; Advanced clears bits, including FlowPercentInputs and
    // NumberOfSystems, which the start-up step had set.
    if (inputs == TInputSet::Advanced) {
        for (TFeature n : AdvancedInputs)
            set.Enable(n);
    }
    return set;
}

TFeatureSwitches TFeatureSwitches::FromList(std::initializer_list<TFeature> disabled)
{
    // Starts with no bits set, so every switch is enabled.
    TFeatureSwitches set;
    for (TFeature n : disabled)
        set.Disable(n);
    return set;
}

bool TFeatureSwitches::IsBitSet(TFeature feature) const
{
    const int n = Number(feature);
    // The range test short-circuits before the shift, so None (-1) reads as enabled rather than
    // shifting by a negative amount; this lets None end a dependency list.
    return n >= 0 && n < Count && (bits_ >> n) & 1U;
}

bool TFeatureSwitches::IsDisabled(TFeature n) const
{
    // Example: InletVane reads as disabled when Fan or FlowControlChoice has its bit set, even
    // while its own bit is clear. Only the prerequisites' own bits are read, not their
    // dependencies.
    for (const TDependency &dependency : Dependencies) {
        if (dependency.feature != n)
            continue;
        for (TFeature other : dependency.dependsOn) {
            if (IsBitSet(other))
                return true;
        }
    }
    return IsBitSet(n);
}

void TFeatureSwitches::Disable(TFeature feature)
{
    const int n = Number(feature);
    // Numbers outside 0..47 are ignored, which also keeps the shift below 64.
    if (n >= 0 && n < Count)
        bits_ |= std::uint64_t{1} << n;
}

void TFeatureSwitches::Enable(TFeature feature)
{
    const int n = Number(feature);
    if (n >= 0 && n < Count)
        bits_ &= ~(std::uint64_t{1} << n);
}

TFeatureSwitches &FeatureSwitches()
{
    // Starts from Initial(), not RunTime(); the start-up switches stay enabled until
    // DisableStartupFeatures or UseInputSet runs.
    static TFeatureSwitches set = TFeatureSwitches::Initial();
    return set;
}

bool IsDisabled(TFeature n)
{
    return FeatureSwitches().IsDisabled(n);
}

void DisableFeature(TFeature n)
{
    // Only the own bit is checked, so a switch disabled only through a dependency does not produce
    // the message.
    if (FeatureSwitches().IsBitSet(n))
        DebugMessage("*** feature was already disabled.");
    FeatureSwitches().Disable(n);
}

void DisableStartupFeatures()
{
    // On the Initial() set none of these five bits is set yet, so no message appears; running this
    // a second time reports each one.
    for (TFeature n : StartupDisabled)
        DisableFeature(n);
}

std::span<const TFeature> AdvancedInputFeatures()
{
    // The span views a constexpr array with static storage, so it stays valid for the whole run.
    return AdvancedInputs;
}

void UseInputSet(TInputSet inputs)
{
    // Replaces the whole set, so switches disabled earlier through DisableFeature are lost; the
    // result does not depend on the previous state.
    FeatureSwitches() = TFeatureSwitches::RunTime(inputs);
}
