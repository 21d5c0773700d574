#pragma once

#include "tools/FormulaTypes.h"

// Motor and drive formulas in English units. Every function returns the raw result;
// a result that is not finite (division by zero, invalid operation, unknown unit
// index) means the formula failed.
namespace EnglishFormulas {
// Pressure units of the fan box: 0 "PSFt", 1 "PSI", 2 "in. wg.".
double FanHp(double cfm, double pressure, int pressureUnit, double fanEfficiency);
// Pressure units of the pump box: 0 "Water Head in feet", 1 "PSI".
double PumpHp(double gpm, double pressure, int pressureUnit, double specificGravity,
              double pumpEfficiency);
double RotatingHp(double rpm, double torqueLbFt);
double LinearHp(double feetPerMinute, double forceLbs);
double TorqueFromHp(double hp, double rpm);
double TorqueFromForce(double radiusFeet, double forceLbs);
double AccelerationTorque(double fullLoadTorque, double breakdownTorque, double lockedRotorTorque);
// The pole count must already be corrected (see CorrectPoleCount).
double SynchronousSpeed(double frequency, double poles);
// Percent; the caller checks that the full load speed does not exceed the synchronous one.
double MotorSlip(double synchronousSpeed, double fullLoadSpeed);
double Resistance(double volts, double amps);
double Current(double volts, double ohms);
double Voltage(double amps, double ohms);

// Three-phase values; power in kW, power factor and efficiency as fractions.
struct TThreePhaseInputs
{
    double volts = 0;
    double amps = 0;
    double kw = 0;
    double powerFactor = 0;
    double efficiency = 0;
};
double ThreePhase(TAcCalculation calculation, const TThreePhaseInputs &inputs);
} // namespace EnglishFormulas
