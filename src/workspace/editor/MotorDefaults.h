#pragma once

#include <optional>

// What the editor estimates from the motor power when the motor power changes.
struct TMotorDefaults
{
    // Full-load efficiency in percent.
    double efficiencyPercent = 0;
    // Full-load current in amperes; none for motors of 500 HP or more, whose field keeps
    // its value.
    std::optional<double> fullLoadCurrent;
};

// Full-load current of a motor of `hp` at 460 V, from the table of typical motors:
// linear between two table points, the line through the first two points below 0.5 HP
// (never below 0), none from 500 HP on.
std::optional<double> FullLoadCurrent460V(double hp);

// The factor that carries a 460-V current to the voltage class of `voltageIndex`
// ("208", "240", "480"); 1 for an index that is not a class.
double VoltageFactor(int voltageIndex);

// Efficiency and current of a motor of `power` (kW when `powerUnitKw`, else HP) on the
// voltage class `voltageIndex`. The efficiency is DefaultMotorEfficiency in percent, so
// it is 0 while motor defaults are switched off; the caller skips the estimate then.
TMotorDefaults EstimateMotorDefaultsFor(double power, bool powerUnitKw, int voltageIndex);
