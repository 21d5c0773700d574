#pragma once

// The metric twins of the English formulas that depend on units: each converts its
// inputs into English units, applies the English formula and converts the result
// back. Synchronous speed, slip, Ohm's law and three-phase AC need no conversion
// and are used from EnglishFormulas directly. A result that is not finite means
// the formula failed.
namespace MetricFormulas {
// Pressure units of both metric boxes: 0 "cm wg", 1 "Pa", 2 "kPa", 3 "mBar".
double FanKw(double cubicMetresPerMinute, double pressure, int pressureUnit, double fanEfficiency);
double PumpKw(double cubicMetresPerMinute, double pressure, int pressureUnit,
              double specificGravity, double pumpEfficiency);
double RotatingKw(double rpm, double torqueNm);
double LinearKw(double metresPerMinute, double forceNewtons);
double TorqueFromKw(double kw, double rpm);
double TorqueFromForce(double radiusMetres, double forceNewtons);
double AccelerationTorque(double fullLoadTorque, double breakdownTorque, double lockedRotorTorque);
} // namespace MetricFormulas
