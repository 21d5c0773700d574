#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

// The numbered feature switches (0..47) that decide which inputs, choices and
// calculation variants this build offers. Each name says what the switch offers while
// it is enabled; numbers without a name have no effect in this build. A number outside
// 0..47 is never disabled.
enum class TFeature : int
{
    None = -1,                    // no switch: never disabled
    ApplicationChoice = 0,        // the application-type choice
    BypassRequired = 2,           // the "Bypass required" check box
    ChartAxisSnapping = 3,        // bar-chart axes snapped to multiples of their increment
    CoolingTower = 4,             // "Cooling Tower" as an application
    CustomControls = 5,           // "Custom 1" / "Custom 2" flow controls and their curves
    DriveEfficiency = 6,          // the AFD efficiency panel of program setup
    DriveMotorEfficiency = 7,     // the drive motor efficiency inputs
    DutyCycle = 8,                // the duty-cycle panels and graph
    Fan = 9,                      // "Fan" as an application
    FlowPointLabels = 10,         // the flow-point label inputs
    FlowTimeInputs = 11,          // the ten flow-time inputs are editable
    FlowControlChoice = 12,       // the flow-control choice
    MinimumHead = 13,             // the minimum-head input of pumps
    FlowPercentInputs = 14,       // the ten flow-percentage inputs are editable
    InletVane = 15,               // "Inlet Vane" for fans and its efficiency curve
    EfficiencyLostPerRewind = 16, // "Eff. Lost/Rewind" inputs
    TimesRewound = 17,            // "Times Rewound" inputs
    MotorPrice = 18,              // motor price inputs
    MotorRpm = 19,                // motor rpm inputs
    MotorDefaults = 20,           // motor efficiency and FLA derived from the motor power
    MotorFla = 21,                // motor FLA inputs
    MotorVoltage = 22,            // motor voltage inputs
    MultiSystemProjects = 23,     // projects of several systems and the application selection
    NumberOfSystems = 24,         // "# Systems" inputs
    FullYearHours = 25,           // 24 x 7 x 52 hours counted as 8760
    OutletDamper = 26,            // "Outlet Damper" for fans and its efficiency curve
    CumulativePaybackChoice = 27, // "Display payback values per year cumulative"
    Pump = 29,                    // "Pump" as an application
    CustomLogo = 30,              // the custom company logo
    NetDriveCost = 32,            // the motor price subtracted from the drive price
    SeparateCityStateZip = 33,    // separate city, state and zip inputs
    ThrottlingValve = 34,         // "Throttling Valve" for pumps and its efficiency curve
    AlternateRate = 35,           // the alternate (off-peak) rate inputs
    DemandCharge = 36,            // the demand charge input
    DemandChargeRebate = 37,      // the demand charge rebate inputs
    UtilityRebate = 38,           // the project-level utility rebate and payback description
    UtilityRebateInterval = 39,   // the one-time / yearly choice of that rebate
    MotorPowerRebate = 40,        // the system's incentive (motor power rebate) input
    RebatePerSystem = 41,         // the incentive given per system as well as per unit
};

// Which inputs the program offers: the shipped set, or with "Advanced inputs" on the
// shipped set plus demand charges, off-peak rates, rebates, units, editable flow points,
// drive-motor efficiency, rewinds and cooling towers.
enum class TInputSet
{
    Basic,
    Advanced,
};

class TFeatureSwitches
{
public:
    static constexpr int Count = 48;

    // The set this build starts with, before start-up disables its five switches.
    static TFeatureSwitches Initial();
    // The set while the program runs: Initial() after the start-up step.
    static TFeatureSwitches RunTime();
    // RunTime() with, for the advanced set, every switch of AdvancedInputFeatures() enabled.
    static TFeatureSwitches RunTime(TInputSet inputs);
    static TFeatureSwitches FromList(std::initializer_list<TFeature> disabled);

    // True when switch n or a switch it depends on is disabled.
    bool IsDisabled(TFeature n) const;
    // True when the own bit of n is set, dependencies aside.
    bool IsBitSet(TFeature n) const;
    void Disable(TFeature n);
    void Enable(TFeature n);

    bool operator==(const TFeatureSwitches &) const = default;

private:
    std::uint64_t bits_ = 0;
};

// The switches that "Advanced inputs" enables; every other switch keeps its run-time state.
std::span<const TFeature> AdvancedInputFeatures();

// The process-wide set. Read-only once start-up has run; tests may replace it.
TFeatureSwitches &FeatureSwitches();

bool IsDisabled(TFeature n);
// Sets bit n; reports "*** feature was already disabled." first when it was.
void DisableFeature(TFeature n);
// The start-up step that runs before the first window: disables 5, 14, 24, 27, 33.
void DisableStartupFeatures();
// Makes the process-wide set RunTime(inputs): the program calls it at start-up and when
// the setting changes, the command line before its command.
void UseInputSet(TInputSet inputs);
