// Savings against method 1, demand, costs, CO2 and the payback in years.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystemAnalysis.h"
#include "engine/NrxPayback.h"
#include "engine/Units.h"

#include <cmath>
#include <limits>

namespace {

// The demand reduction never reports more than this many kW, even when no flow point
// qualifies.
constexpr double DemandReductionLimit = 489.0;
// Demand charges are monthly, so a year counts twelve of them: a 10 kW reduction at a charge of 8
// per kW gives 10 × 12 × 8 = 960.
constexpr double MonthsPerYear = 12.0;
// The DemandChargeUnit() value for which the reduction is priced in kVA, converted with the power
// factor.
constexpr std::int32_t DemandInKva = 1;
// The MotorPowerRebatePer value for which the rebate is scaled by the motor's power.
constexpr std::int32_t RebatePerUnitOfPower = 0;
constexpr std::int16_t OneTimeRebate = 1;
// Method 1 is the baseline everything is measured against, so its payback is infinite.
constexpr double Never = std::numeric_limits<double>::infinity();

// Whole currency with an exact half going to the even neighbour, whatever rounding mode
// the floating-point environment is in.
double RoundHalfEven(double x)
{
    // floor keeps the fraction in [0, 1), even for negative x.
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    // Only an exact half gets here. For 2.5, fmod(2, 2) is 0, giving 2. For 3.5, fmod(3, 2) is 1,
    // giving 4. For -2.5, fmod(-3, 2) is -1, giving -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

} // namespace

// For each method, takes the smallest non-negative drop in power against method 1, over flow
// points whose timeAt is at least 1. Differences of 30, -5 and 12 give 12. Starting from the limit
// caps the result there, so the limit is reported when no difference qualifies.
void TNrxEnergySystemAnalysis::ComputeDemandReduction() const
{
    Ensure(BitTimeAt);
    Ensure(BitPowerAt);
    results_.demandReduction[0] = 0;
    for (int m = 1; m < MethodCount; ++m) {
        double reduction = DemandReductionLimit;
        for (int j = 0; j < PointCount; ++j) {
            // Written as a negation so that a NaN time also skips the point.
            if (!(results_.timeAt[m][j] >= 1.0))
                continue;
            const double d = results_.powerAt[m][j] - results_.powerAt[0][j];
            if (d >= 0 && d < reduction)
                reduction = d;
        }
        results_.demandReduction[m] = reduction;
    }
}

// Returns kW unchanged unless the demand charge is set per kVA.
double TNrxEnergySystemAnalysis::DemandInChargeUnit(double kw) const
{
    return DemandChargeUnit() == DemandInKva ? KwToKva(params_.PowerFactor, kw) : kw;
}

void TNrxEnergySystemAnalysis::ComputeDemandSavings() const
{
    Ensure(BitDemandReduction);
    const double charge = DemandCharge();
    results_.demandSavings[0] = 0;
    for (int m = 1; m < MethodCount; ++m)
        results_.demandSavings[m] =
            DemandInChargeUnit(results_.demandReduction[m]) * MonthsPerYear * charge;
}

// The rebate is applied once per unit of reduction, unlike demandSavings, which is multiplied by
// twelve months.
void TNrxEnergySystemAnalysis::ComputeDemandChargeRebateAmount() const
{
    Ensure(BitDemandReduction);
    const double rebate = DemandChargeRebate();
    results_.demandChargeRebateAmount[0] = 0;
    for (int m = 1; m < MethodCount; ++m)
        results_.demandChargeRebateAmount[m] =
            DemandInChargeUnit(results_.demandReduction[m]) * rebate;
}

void TNrxEnergySystemAnalysis::ComputeCostSavings() const
{
    Ensure(BitAnnualCost);
    results_.costSavings[0] = 0;
    for (int m = 1; m < MethodCount; ++m)
        results_.costSavings[m] = results_.annualCost[m] - results_.annualCost[0];
}

void TNrxEnergySystemAnalysis::ComputeEnergySavings() const
{
    Ensure(BitAnnualEnergy);
    results_.energySavings[0] = 0;
    for (int m = 1; m < MethodCount; ++m)
        results_.energySavings[m] = results_.annualEnergy[m] - results_.annualEnergy[0];
}

// Each part is rounded to whole currency before the sum. 100.5 + 200.5 becomes 100 + 200 = 300,
// where rounding the sum 301 would give 301.
void TNrxEnergySystemAnalysis::ComputeTotalSavings() const
{
    Ensure(BitCostSavings);
    Ensure(BitDemandSavings);
    results_.totalSavings[0] = 0;
    for (int m = 1; m < MethodCount; ++m)
        results_.totalSavings[m] =
            RoundHalfEven(results_.costSavings[m]) + RoundHalfEven(results_.demandSavings[m]);
}

// Reads parameters only, with no Ensure. ComputeEquipmentCostColumn puts the result in year 0 and
// year 1 of the payback table. With the switch on, a drive at 5000 and a motor at 1200 give 3800.
void TNrxEnergySystemAnalysis::ComputeNetDriveCost() const
{
    double cost = DrivePrice();
    // Net drive cost on: the motor that the drive replaces is credited against it.
    if (!IsDisabled(TFeature::NetDriveCost))
        cost -= MotorPrice();
    results_.netDriveCost = cost;
}

void TNrxEnergySystemAnalysis::ComputeInstallationCost() const
{
    results_.installationCost = DriveInstallationCost();
}

// A rebate per unit of power scales with the motor: 20 per unit on a 50 hp motor gives 1000. Any
// other MotorPowerRebatePer value keeps the flat amount.
void TNrxEnergySystemAnalysis::ComputeMotorPowerRebateAmount() const
{
    double amount = MotorPowerRebate();
    // The unit of the parameter block is the project's: every change of it is pushed
    // here, so the cached amount can never lag behind the project's unit.
    if (MotorPowerRebatePer() == RebatePerUnitOfPower)
        amount *= params_.PowerUnitKw ? MotorPowerKw() : MotorPowerHp();
    results_.motorPowerRebateAmount = amount;
}

// Passes each method's cost savings and the year-1 cells of the equipment-and-installation and
// rebates tables to PaybackYears. It also passes whether the motor power rebate is one-time.
void TNrxEnergySystemAnalysis::ComputePayback() const
{
    Ensure(BitCostSavings);
    Ensure(BitEquipmentAndInstallationColumn);
    Ensure(BitRebatesColumn);
    const bool oneTime = MotorPowerRebateInterval() == OneTimeRebate;
    results_.payback[0] = Never;
    for (int m = 1; m < MethodCount; ++m)
        results_.payback[m] =
            PaybackYears(results_.costSavings[m], results_.equipmentAndInstallationColumn[m][1],
                         results_.rebatesColumn[m][1], oneTime);
}

void TNrxEnergySystemAnalysis::ComputeCo2Factor() const
{
    const int mode = params_.CarbonMode;
    // CarbonMode 1 to 3 picks that factor. Any other mode, including negative ones, falls back to
    // Co2Factors[0]. Mode 7, for example, reads index 0.
    results_.co2Factor = params_.Co2Factors[mode >= 1 && mode <= 3 ? mode : 0];
}

// Fills method 1 too, since co2Savings subtracts its value from every other method.
void TNrxEnergySystemAnalysis::ComputeAnnualCo2() const
{
    Ensure(BitAnnualEnergy);
    Ensure(BitCo2Factor);
    for (int m = 0; m < MethodCount; ++m)
        results_.annualCo2[m] = results_.annualEnergy[m] * results_.co2Factor;
}

void TNrxEnergySystemAnalysis::ComputeCo2Savings() const
{
    Ensure(BitAnnualCo2);
    results_.co2Savings[0] = 0;
    for (int m = 1; m < MethodCount; ++m)
        results_.co2Savings[m] = results_.annualCo2[m] - results_.annualCo2[0];
}
