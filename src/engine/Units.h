#pragma once

// Motor power conversions. Kind 4 is the energy calculation's exact factor (0.7457);
// every other kind uses the rating factor 0.746 that keeps HP and kW fields in step.
inline constexpr int PowerKindCalculation = 4;
inline constexpr double HpToKwRating = 0.746;
inline constexpr double HpToKwCalculation = 0.7457;

double HpToKw(int kind, double x);
double KwToHp(int kind, double x);
// x / powerFactor; a power factor of exactly 0 gives a quiet NaN.
double KwToKva(double powerFactor, double x);
// Typical full-load efficiency (fraction) of a motor of `hp`; 0 while switch 20 is disabled.
double DefaultMotorEfficiency(double hp);
