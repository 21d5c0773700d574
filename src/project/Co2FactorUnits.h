#pragma once

// The CO2 factors are kept in the weight unit that the program setup shows beside them:
// pounds of CO2 per kWh with English units, kilograms with metric units. A change of the
// unit system converts them (when the user agrees) with these.

inline constexpr double KgPerLb = 0.45359237;

// Kilograms need one decimal more than pounds for the same resolution (1 lb is less than
// half a kilogram), so that a factor taken to kilograms and back is the factor again.
inline constexpr int Co2FactorKgDecimals = 4;
inline constexpr int Co2FactorLbDecimals = 3;

// lb/kWh as kg/kWh, to four decimals.
double Co2FactorLbToKg(double lbPerKwh);
// kg/kWh as lb/kWh: to three decimals when those give the kilogram factor back, else to
// four.
double Co2FactorKgToLb(double kgPerKwh);
// A factor of the other unit system in the unit of `metric`.
double Co2FactorInUnit(double value, bool metric);
