/*
 * Estimates a motor's full-load efficiency and current from its power: the power is turned into
 * HP, the current is read off the 460 V table by linear interpolation and scaled by the voltage
 * class's factor, and the efficiency comes from DefaultMotorEfficiency.
 */
#include "workspace/editor/MotorDefaults.h"

#include "engine/Units.h"

#include <algorithm>
#include <array>

namespace {

struct TFlaPoint
{
    double hp;
    double amperes;
};

// Typical full-load currents of three-phase motors at 460 V.
constexpr std::array<TFlaPoint, 27> FlaTable{{
    {0.5, 1.1}, {0.75, 1.6}, {1, 2.1},   {1.5, 3.0}, {2, 3.4},   {3, 4.8},   {5, 7.6},
    {7.5, 11},  {10, 14},    {15, 21},   {20, 27},   {25, 34},   {30, 40},   {40, 52},
    {50, 65},   {60, 77},    {75, 96},   {100, 124}, {125, 156}, {150, 180}, {200, 240},
    {250, 302}, {300, 361},  {350, 414}, {400, 477}, {450, 515}, {500, 590},
}};

constexpr double NoEstimateFromHp = 500;

// The table's currents are for 460 V; these carry them to the offered classes.
constexpr std::array<double, 3> VoltageFactors{2.2, 1.92, 0.96};

double Interpolate(const TFlaPoint &a, const TFlaPoint &b, double hp)
{
    return a.amperes + (b.amperes - a.amperes) * (hp - a.hp) / (b.hp - a.hp);
}

} // namespace

std::optional<double> FullLoadCurrent460V(double hp)
{
    // A negated less-than, so NaN gets no estimate, as do 500 HP and above.
    if (!(hp < NoEstimateFromHp))
        return std::nullopt;
    if (hp < FlaTable.front().hp)
        return std::max(0.0, Interpolate(FlaTable[0], FlaTable[1], hp));
    for (std::size_t i = 1; i < FlaTable.size(); ++i) {
        // The first point at or above hp closes the segment: 4 HP lies between 3 and 5 HP and
        // gives 4.8 + 2.8 × 1 / 2 = 6.2 A.
        if (hp <= FlaTable[i].hp)
            return Interpolate(FlaTable[i - 1], FlaTable[i], hp);
    }
    return std::nullopt;
}

double VoltageFactor(int voltageIndex)
{
    if (voltageIndex < 0 || voltageIndex >= static_cast<int>(VoltageFactors.size()))
        return 1.0;
    return VoltageFactors[static_cast<std::size_t>(voltageIndex)];
}

TMotorDefaults EstimateMotorDefaultsFor(double power, bool powerUnitKw, int voltageIndex)
{
    const double hp = powerUnitKw ? power / HpToKwRating : power;
    TMotorDefaults defaults;
    defaults.efficiencyPercent = DefaultMotorEfficiency(hp) * 100.0;
    if (const std::optional<double> amperes = FullLoadCurrent460V(hp))
        defaults.fullLoadCurrent = *amperes * VoltageFactor(voltageIndex);
    return defaults;
}
