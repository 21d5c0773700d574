// The result families per flow point and their yearly sums.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystemAnalysis.h"
#include "engine/Units.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// 24 x 7 x 52 falls a day short of a year; the full year is used while switch 25 is on.
constexpr std::int64_t WeeklyRoundTheClockHours = 8736;
constexpr std::int64_t YearRoundTheClockHours = 8760;
constexpr int FullFlowPercent = 100;

} // namespace

void TNrxEnergySystemAnalysis::ComputeAnnualHours() const
{
    std::int64_t hours = 0;
    if (HoursSelection() == 1) {
        hours = HoursPerYear();
    } else {
        // 64 bits: three 16-bit factors cannot overflow.
        hours = std::int64_t{HoursPerDay()} * DaysPerWeek() * WeeksPerYear();
        if (!IsDisabled(TFeature::FullYearHours) && hours == WeeklyRoundTheClockHours)
            hours = YearRoundTheClockHours;
    }
    results_.annualHours = static_cast<double>(hours);
}

void TNrxEnergySystemAnalysis::ComputeTimeAt() const
{
    const std::array<float, PointCount> times = FlowTimeValues();
    for (int m = 1; m <= MethodCount; ++m) {
        for (int j = 1; j <= PointCount; ++j) {
            double time = times[j - 1];
            if (m == 2)
                time = j == 1 ? FullFlowPercent : 0;
            results_.timeAt[m - 1][j - 1] = time;
        }
    }
}

void TNrxEnergySystemAnalysis::ComputeHoursAt() const
{
    Ensure(BitTimeAt);
    Ensure(BitAnnualHours);
    for (int m = 0; m < MethodCount; ++m) {
        for (int j = 0; j < PointCount; ++j)
            results_.hoursAt[m][j] = results_.timeAt[m][j] / 100.0 * results_.annualHours;
    }
}

void TNrxEnergySystemAnalysis::ComputeFlowAt() const
{
    const std::array<float, PointCount> flows = FlowPercentValues();
    for (int m = 1; m <= MethodCount; ++m) {
        const bool fullFlow = IsFullFlowMethod(m);
        for (int j = 1; j <= PointCount; ++j)
            results_.flowAt[m - 1][j - 1] = fullFlow ? FullFlowPercent : flows[j - 1];
    }
}

// Cube law: shaft power falls with the cube of the flow; the curve value of a flow
// control divides it (1 means no loss).
//
// The drive (method 1) follows the system curve instead when part of the head stays at
// every flow: head s + (1 - s) q^2 at flow q, power q times that, with the pump's or fan's
// own efficiency taken as constant. Without a static head the cube-law expression itself
// is kept, so that every result stays the same to the last bit.
void TNrxEnergySystemAnalysis::ComputeShaftPowerAt() const
{
    Ensure(BitFlowAt);
    const double hp = MotorPowerHp();
    for (int m = 0; m < MethodCount; ++m) {
        for (int j = 0; j < PointCount; ++j) {
            const double q = results_.flowAt[m][j] / 100.0;
            const double c = m == 0 ? 1.0 : params_.Curve[m][j];
            results_.shaftPowerAt[m][j] = c == 0 ? 0.0 : hp / c * q * q * q;
        }
    }
    const double s = EffectiveStaticHeadShare() / 100.0;
    if (s == 0)
        return;
    for (int j = 0; j < PointCount; ++j) {
        const double q = results_.flowAt[0][j] / 100.0;
        results_.shaftPowerAt[0][j] = hp * q * (s + (1 - s) * q * q);
    }
}

void TNrxEnergySystemAnalysis::ComputePowerAt() const
{
    Ensure(BitShaftPowerAt);
    double motor = MotorEfficiency() / 100.0;
    if (NumberOfTimesRewound() > 0)
        motor -=
            static_cast<double>(NumberOfTimesRewound()) * MotorEfficiencyLostPerRewind() / 100.0;
    const double afdMotor = DriveMotorEfficiency() != 0 ? DriveMotorEfficiency() / 100.0 : motor;
    // x * 0.7457 either way; asked once instead of seventy times.
    const double kwPerHp = HpToKw(PowerKindCalculation, 1.0);
    for (int m = 0; m < MethodCount; ++m) {
        for (int j = 0; j < PointCount; ++j) {
            const double kw = results_.shaftPowerAt[m][j] * kwPerHp;
            const double e = m == 0 ? afdMotor * params_.Curve[0][j] / 100.0 : motor;
            results_.powerAt[m][j] = e == 0 ? 0.0 : kw / e;
        }
    }
}

// Rounded to the hundredth (halves away from zero) like a tariff; method 2, the
// full-load reference, keeps the exact figure.
void TNrxEnergySystemAnalysis::ComputeHourlyCostAt() const
{
    Ensure(BitPowerAt);
    const double rate = UtilityRate();
    const double alternateRate = UtilityAlternateRate();
    std::array<bool, PointCount> peak{};
    for (int j = 1; j <= PointCount; ++j)
        peak[j - 1] = IsPeak(j);
    for (int m = 1; m <= MethodCount; ++m) {
        const bool fullFlow = IsFullFlowMethod(m);
        for (int j = 1; j <= PointCount; ++j) {
            const double pointRate = peak[j - 1] && !fullFlow ? alternateRate : rate;
            double value = pointRate * results_.powerAt[m - 1][j - 1];
            if (m != 2)
                value = std::round(value * 100.0) / 100.0;
            results_.hourlyCostAt[m - 1][j - 1] = value;
        }
    }
}

void TNrxEnergySystemAnalysis::ComputeCostAt() const
{
    Ensure(BitHoursAt);
    Ensure(BitHourlyCostAt);
    for (int m = 0; m < MethodCount; ++m) {
        for (int j = 0; j < PointCount; ++j)
            results_.costAt[m][j] = results_.hoursAt[m][j] * results_.hourlyCostAt[m][j];
    }
}

void TNrxEnergySystemAnalysis::ComputeEnergyAt() const
{
    Ensure(BitHoursAt);
    Ensure(BitPowerAt);
    for (int m = 0; m < MethodCount; ++m) {
        for (int j = 0; j < PointCount; ++j)
            results_.energyAt[m][j] = results_.hoursAt[m][j] * results_.powerAt[m][j];
    }
}

void TNrxEnergySystemAnalysis::ComputeAnnualCost() const
{
    Ensure(BitCostAt);
    for (int m = 0; m < MethodCount; ++m) {
        double sum = 0;
        for (int j = 0; j < PointCount; ++j)
            sum += results_.costAt[m][j];
        results_.annualCost[m] = sum;
    }
}

void TNrxEnergySystemAnalysis::ComputeAnnualEnergy() const
{
    Ensure(BitEnergyAt);
    for (int m = 0; m < MethodCount; ++m) {
        double sum = 0;
        for (int j = 0; j < PointCount; ++j)
            sum += results_.energyAt[m][j];
        results_.annualEnergy[m] = sum;
    }
}

void TNrxEnergySystemAnalysis::ComputeCo2At() const
{
    Ensure(BitEnergyAt);
    Ensure(BitCo2Factor);
    for (int m = 0; m < MethodCount; ++m) {
        for (int j = 0; j < PointCount; ++j)
            results_.co2At[m][j] = results_.energyAt[m][j] * results_.co2Factor;
    }
}

void TNrxEnergySystemAnalysis::ComputeEnergyDifferenceAt() const
{
    Ensure(BitEnergyAt);
    results_.energyDifferenceAt[0].fill(0.0);
    for (int m = 1; m < MethodCount; ++m) {
        for (int j = 0; j < PointCount; ++j)
            results_.energyDifferenceAt[m][j] = results_.energyAt[m][j] - results_.energyAt[0][j];
    }
}
