/*
 * Implements the English-unit formulas as plain arithmetic on doubles, with no input checks. A
 * zero divisor or a bad unit index shows up as an infinite or NaN result, which the formula book
 * tests. Fan and pump power look up their divisor by pressure-unit index through UnitConstant.
 * ThreePhase picks one of six expressions by the selected calculation.
 */
#include "tools/EnglishFormulas.h"

#include <array>
#include <limits>

namespace EnglishFormulas {
namespace {
constexpr std::array<double, 3> FanPressureConstants{33000.0, 229.0, 6356.0};
constexpr std::array<double, 2> PumpPressureConstants{3960.0, 1713.0};
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
// The square root of 3 as the calculator has always written it.
constexpr double Sqrt3 = 1.732;
constexpr double WattsPerHp = 746.0;

// Maps a unit index to its divisor. An index outside the array gives NaN, which makes the whole
// formula NaN, so a bad box index ends as the formula's failure instead of an out-of-range read.
template <std::size_t N> double UnitConstant(const std::array<double, N> &constants, int unit)
{
    if (unit < 0 || static_cast<std::size_t>(unit) >= N)
        return Nan;
    return constants[static_cast<std::size_t>(unit)];
}
} // namespace

double FanHp(double cfm, double pressure, int pressureUnit, double fanEfficiency)
{
    // With the English defaults, 1000 CFM at 50 (unit 0) and efficiency 0.95 give 50000 / (0.95 ×
    // 33000) ≈ 1.59.
    return cfm * pressure / (fanEfficiency * UnitConstant(FanPressureConstants, pressureUnit));
}

double PumpHp(double gpm, double pressure, int pressureUnit, double specificGravity,
              double pumpEfficiency)
{
    // With the defaults 1000 GPM, 10 (unit 0), gravity 1 and efficiency 0.95: 10000 / (0.95 ×
    // 3960) ≈ 2.66.
    return gpm * pressure * specificGravity /
           (pumpEfficiency * UnitConstant(PumpPressureConstants, pressureUnit));
}

double RotatingHp(double rpm, double torqueLbFt)
{
    // With the defaults 1750 RPM and 10 LbFt: 17500 / 5252 ≈ 3.33.
    return rpm * torqueLbFt / 5252.0;
}

double LinearHp(double feetPerMinute, double forceLbs)
{
    return feetPerMinute * forceLbs / 33000.0;
}

double TorqueFromHp(double hp, double rpm)
{
    // A speed of 0 gives infinity, or NaN for 0 hp. Example: 100 hp at 1750 RPM gives 525200 /
    // 1750 ≈ 300.11.
    return hp * 5252.0 / rpm;
}

double TorqueFromForce(double radiusFeet, double forceLbs)
{
    return radiusFeet * forceLbs;
}

double AccelerationTorque(double fullLoadTorque, double breakdownTorque, double lockedRotorTorque)
{
    // The result is the mean of three terms: the locked-rotor torque, the breakdown torque, and
    // the average of full-load and breakdown torque. With the defaults 100, 50 and 10: (10 + 50 +
    // 75) / 3 = 45.
    return (lockedRotorTorque + breakdownTorque + (fullLoadTorque + breakdownTorque) / 2.0) / 3.0;
}

double SynchronousSpeed(double frequency, double poles)
{
    // 60 Hz with 4 poles gives 7200 / 4 = 1800 RPM.
    return frequency * 120.0 / poles;
}

double MotorSlip(double synchronousSpeed, double fullLoadSpeed)
{
    // With the defaults 1800 and 1750: 50 / 1800 × 100 ≈ 2.78 percent. A synchronous speed of 0
    // gives a non-finite result.
    return (synchronousSpeed - fullLoadSpeed) / synchronousSpeed * 100.0;
}

double Resistance(double volts, double amps)
{
    return volts / amps;
}

double Current(double volts, double ohms)
{
    return volts / ohms;
}

double Voltage(double amps, double ohms)
{
    return amps * ohms;
}

double ThreePhase(TAcCalculation calculation, const TThreePhaseInputs &in)
{
    switch (calculation) {
    case TAcCalculation::Amperes:
        // Amperes ignores in.amps, and kW is turned into watts first. With the defaults 100 kW,
        // 0.8, 0.85 and 460 V: 100000 / (0.8 × 0.85 × 460 × 1.732) ≈ 184.6.
        return in.kw * 1000.0 / (in.powerFactor * in.efficiency * in.volts * Sqrt3);
    case TAcCalculation::Efficiency:
        return in.kw * 1000.0 / (in.volts * Sqrt3 * in.amps * in.powerFactor);
    case TAcCalculation::PowerFactor:
        return in.kw * 1000.0 / (in.efficiency * in.volts * Sqrt3 * in.amps);
    case TAcCalculation::HorsePower:
        return in.powerFactor * in.efficiency * in.volts * in.amps * Sqrt3 / WattsPerHp;
    case TAcCalculation::Kilowatts:
        return in.powerFactor * in.efficiency * in.volts * in.amps * Sqrt3 / 1000.0;
    case TAcCalculation::VoltAmperes:
        // Volt-amperes uses neither the power factor nor the efficiency.
        return in.volts * in.amps * Sqrt3 / 1000.0;
    }
    // Reached only when calculation holds a value outside the enumeration.
    return Nan;
}
} // namespace EnglishFormulas
