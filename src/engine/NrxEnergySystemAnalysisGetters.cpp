// The result getters: range and state checks, then the cached family.
#include "engine/NrxEnergySystemAnalysis.h"

namespace {

// Method indices are one-based, 1..MethodCount; every getter checks them here before subtracting
// one to index the cached arrays.
bool ValidMethod(int method)
{
    return method >= 1 && method <= TNrxEnergySystemAnalysis::MethodCount;
}

// Columns run 1..ColumnCount, so column 0 or 8 makes ColumnValue answer 0 without computing
// anything.
bool ValidColumn(int column)
{
    return column >= 1 && column <= TNrxEnergySystemAnalysis::ColumnCount;
}

} // namespace

// `value` is a reference to a member of results_, so it is read only after Ensure has filled it.
// Passing by value would hand back the stale or zero cache from before the computation.
double TNrxEnergySystemAnalysis::Scalar(int bit, const double &value) const
{
    // ResultsReady is false during the busy window of SetParameters, when the owner is notified
    // before the new block is stored. A read from that callback answers 0 instead of caching
    // results computed from the old parameters.
    if (!ResultsReady())
        return 0;
    Ensure(bit);
    return value;
}

// The range checks come before Ensure, so a bad index never triggers a computation. For example,
// FlowAt(2, 1) reads flowAt[1][0], which is 100 because method 2 is always a full-flow method.
double TNrxEnergySystemAnalysis::PointValue(int bit, const TPointTable &table, int method,
                                            int point) const
{
    if (!ResultsReady() || !ValidMethod(method) || !ValidPoint(point))
        return 0;
    Ensure(bit);
    return table[method - 1][point - 1];
}

// Same pattern for the per-method families: state and index check, lazy computation, then the
// one-based method mapped to slot method - 1.
double TNrxEnergySystemAnalysis::MethodValue(int bit, const TMethodValues &values, int method) const
{
    if (!ResultsReady() || !ValidMethod(method))
        return 0;
    Ensure(bit);
    return values[method - 1];
}

// Both indices are checked. Method 3, column 7 reads table[2][6].
double TNrxEnergySystemAnalysis::ColumnValue(int bit, const TColumnTable &table, int method,
                                             int column) const
{
    if (!ResultsReady() || !ValidMethod(method) || !ValidColumn(column))
        return 0;
    Ensure(bit);
    return table[method - 1][column - 1];
}

// Each point goes through PointValue, so an unusable analysis or a bad method yields ten zeros.
// The unit count is applied in double, and the result is narrowed to float once per point.
std::array<float, TNrxEnergySystem::PointCount>
TNrxEnergySystemAnalysis::PointValues(int bit, const TPointTable &table, int method) const
{
    std::array<float, PointCount> values{};
    for (int j = 1; j <= PointCount; ++j)
        values[j - 1] = static_cast<float>(PointValue(bit, table, method, j) * NumberOfSystems());
    return values;
}

double TNrxEnergySystemAnalysis::AnnualHours() const
{
    return Scalar(BitAnnualHours, results_.annualHours);
}

// The multiplication comes after the state check inside AnnualHours, so an unusable analysis gives
// 0 whatever NumberOfSystems is.
double TNrxEnergySystemAnalysis::AnnualHoursAllUnits() const
{
    return AnnualHours() * NumberOfSystems();
}

// Flow is a percentage, forced to 100 at every point for a full-flow method.
double TNrxEnergySystemAnalysis::FlowAt(int method, int point) const
{
    return PointValue(BitFlowAt, results_.flowAt, method, point);
}

// Time is a percentage of the year. Method 2 has 100 at point 1 and 0 at the other points.
double TNrxEnergySystemAnalysis::TimeAt(int method, int point) const
{
    return PointValue(BitTimeAt, results_.timeAt, method, point);
}

// Shaft power is in the motor's horsepower. ShaftPowerAt holds 0 where a flow-control curve value
// is 0.
double TNrxEnergySystemAnalysis::ShaftPowerAt(int method, int point) const
{
    return PointValue(BitShaftPowerAt, results_.shaftPowerAt, method, point);
}

// Power is in kW: shaft power times the hp-to-kW factor, divided by motor efficiency. For method 1
// that efficiency is also scaled by its curve value.
double TNrxEnergySystemAnalysis::PowerAt(int method, int point) const
{
    return PointValue(BitPowerAt, results_.powerAt, method, point);
}

double TNrxEnergySystemAnalysis::PowerAtAllUnits(int method, int point) const
{
    return PowerAt(method, point) * NumberOfSystems();
}

// Hours are time / 100 times the annual hours. For example, 25 % of 8760 h gives 2190 h.
double TNrxEnergySystemAnalysis::HoursAt(int method, int point) const
{
    return PointValue(BitHoursAt, results_.hoursAt, method, point);
}

double TNrxEnergySystemAnalysis::EnergyAt(int method, int point) const
{
    return PointValue(BitEnergyAt, results_.energyAt, method, point);
}

double TNrxEnergySystemAnalysis::EnergyAtAllUnits(int method, int point) const
{
    return EnergyAt(method, point) * NumberOfSystems();
}

// Hourly cost is rounded to the cent for every method except 2. Full-flow methods never use the
// alternate peak rate.
double TNrxEnergySystemAnalysis::HourlyCostAt(int method, int point) const
{
    return PointValue(BitHourlyCostAt, results_.hourlyCostAt, method, point);
}

double TNrxEnergySystemAnalysis::CostAt(int method, int point) const
{
    return PointValue(BitCostAt, results_.costAt, method, point);
}

// CO2 is energy at the point times the single Co2Factor, so both families are made valid first.
double TNrxEnergySystemAnalysis::Co2At(int method, int point) const
{
    return PointValue(BitCo2At, results_.co2At, method, point);
}

double TNrxEnergySystemAnalysis::Co2AtAllUnits(int method, int point) const
{
    return Co2At(method, point) * NumberOfSystems();
}

// Method 1's row is all zeros. Every other row is that method's energy minus method 1's at the
// same point.
double TNrxEnergySystemAnalysis::EnergyDifferenceAt(int method, int point) const
{
    return PointValue(BitEnergyDifferenceAt, results_.energyDifferenceAt, method, point);
}

double TNrxEnergySystemAnalysis::EnergyDifferenceAtAllUnits(int method, int point) const
{
    return EnergyDifferenceAt(method, point) * NumberOfSystems();
}

// Annual energy is the plain sum of EnergyAt over the ten points of the method.
double TNrxEnergySystemAnalysis::AnnualEnergy(int method) const
{
    return MethodValue(BitAnnualEnergy, results_.annualEnergy, method);
}

double TNrxEnergySystemAnalysis::AnnualEnergyAllUnits(int method) const
{
    return AnnualEnergy(method) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::AnnualCost(int method) const
{
    return MethodValue(BitAnnualCost, results_.annualCost, method);
}

double TNrxEnergySystemAnalysis::AnnualCo2(int method) const
{
    return MethodValue(BitAnnualCo2, results_.annualCo2, method);
}

double TNrxEnergySystemAnalysis::AnnualCo2AllUnits(int method) const
{
    return AnnualCo2(method) * NumberOfSystems();
}

// A scalar shared by all methods; ComputeCo2At also reads it.
double TNrxEnergySystemAnalysis::Co2Factor() const
{
    return Scalar(BitCo2Factor, results_.co2Factor);
}

double TNrxEnergySystemAnalysis::EnergySavings(int method) const
{
    return MethodValue(BitEnergySavings, results_.energySavings, method);
}

double TNrxEnergySystemAnalysis::EnergySavingsAllUnits(int method) const
{
    return EnergySavings(method) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::CostSavings(int method) const
{
    return MethodValue(BitCostSavings, results_.costSavings, method);
}

double TNrxEnergySystemAnalysis::CostSavingsAllUnits(int method) const
{
    return CostSavings(method) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::Co2Savings(int method) const
{
    return MethodValue(BitCo2Savings, results_.co2Savings, method);
}

double TNrxEnergySystemAnalysis::Co2SavingsAllUnits(int method) const
{
    return Co2Savings(method) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::DemandReduction(int method) const
{
    return MethodValue(BitDemandReduction, results_.demandReduction, method);
}

double TNrxEnergySystemAnalysis::DemandSavings(int method) const
{
    return MethodValue(BitDemandSavings, results_.demandSavings, method);
}

double TNrxEnergySystemAnalysis::DemandSavingsAllUnits(int method) const
{
    return DemandSavings(method) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::DemandChargeRebateAmount(int method) const
{
    return MethodValue(BitDemandChargeRebateAmount, results_.demandChargeRebateAmount, method);
}

double TNrxEnergySystemAnalysis::MotorPowerRebateAmount() const
{
    return Scalar(BitMotorPowerRebateAmount, results_.motorPowerRebateAmount);
}

double TNrxEnergySystemAnalysis::TotalSavings(int method) const
{
    return MethodValue(BitTotalSavings, results_.totalSavings, method);
}

double TNrxEnergySystemAnalysis::TotalSavingsAllUnits(int method) const
{
    return TotalSavings(method) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::NetDriveCost() const
{
    return Scalar(BitNetDriveCost, results_.netDriveCost);
}

double TNrxEnergySystemAnalysis::InstallationCost() const
{
    return Scalar(BitInstallationCost, results_.installationCost);
}

// Reads the payback family. The infinite value for a system that never pays back is passed through
// unchanged.
double TNrxEnergySystemAnalysis::Payback(int method) const
{
    return MethodValue(BitPayback, results_.payback, method);
}

double TNrxEnergySystemAnalysis::EquipmentCostColumn(int method, int column) const
{
    return ColumnValue(BitEquipmentCostColumn, results_.equipmentCostColumn, method, column);
}

double TNrxEnergySystemAnalysis::EquipmentCostColumnAllUnits(int method, int column) const
{
    return EquipmentCostColumn(method, column) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::EquipmentAndInstallationColumn(int method, int column) const
{
    return ColumnValue(BitEquipmentAndInstallationColumn, results_.equipmentAndInstallationColumn,
                       method, column);
}

double TNrxEnergySystemAnalysis::EquipmentAndInstallationColumnAllUnits(int method,
                                                                        int column) const
{
    return EquipmentAndInstallationColumn(method, column) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::InstallationCostColumn(int method, int column) const
{
    return ColumnValue(BitInstallationCostColumn, results_.installationCostColumn, method, column);
}

double TNrxEnergySystemAnalysis::InstallationCostColumnAllUnits(int method, int column) const
{
    return InstallationCostColumn(method, column) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::NetCashFlowColumn(int method, int column) const
{
    return ColumnValue(BitNetCashFlowColumn, results_.netCashFlowColumn, method, column);
}

double TNrxEnergySystemAnalysis::NetCashFlowColumnAllUnits(int method, int column) const
{
    return NetCashFlowColumn(method, column) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::EnergySavingsColumn(int method, int column) const
{
    return ColumnValue(BitEnergySavingsColumn, results_.energySavingsColumn, method, column);
}

double TNrxEnergySystemAnalysis::EnergySavingsColumnAllUnits(int method, int column) const
{
    return EnergySavingsColumn(method, column) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::DemandSavingsColumn(int method, int column) const
{
    return ColumnValue(BitDemandSavingsColumn, results_.demandSavingsColumn, method, column);
}

double TNrxEnergySystemAnalysis::DemandSavingsColumnAllUnits(int method, int column) const
{
    return DemandSavingsColumn(method, column) * NumberOfSystems();
}

double TNrxEnergySystemAnalysis::RebatesColumn(int method, int column) const
{
    return ColumnValue(BitRebatesColumn, results_.rebatesColumn, method, column);
}

double TNrxEnergySystemAnalysis::RebatesColumnAllUnits(int method, int column) const
{
    return RebatesColumn(method, column) * NumberOfSystems();
}

// TotalSavingsColumn has no all-units form and is absent from ColumnFamily, so
// AddColumnTableAllUnits adds nothing for it.
double TNrxEnergySystemAnalysis::TotalSavingsColumn(int method, int column) const
{
    return ColumnValue(BitTotalSavingsColumn, results_.totalSavingsColumn, method, column);
}

// Only these six families have a per-method all-units sum. Any other bit, including per-method
// ones such as AnnualCost or Payback, returns nullptr.
const TNrxEnergySystemAnalysis::TMethodValues *
TNrxEnergySystemAnalysis::MethodFamily(TResultBit family) const
{
    switch (family) {
    case BitAnnualEnergy:
        return &results_.annualEnergy;
    case BitAnnualCo2:
        return &results_.annualCo2;
    case BitEnergySavings:
        return &results_.energySavings;
    case BitCostSavings:
        return &results_.costSavings;
    case BitCo2Savings:
        return &results_.co2Savings;
    case BitTotalSavings:
        return &results_.totalSavings;
    default:
        return nullptr;
    }
}

// Seven of the eight payback-table families are mapped. TotalSavingsColumn and every non-table bit
// fall to nullptr.
const TNrxEnergySystemAnalysis::TColumnTable *
TNrxEnergySystemAnalysis::ColumnFamily(TResultBit family) const
{
    switch (family) {
    case BitEnergySavingsColumn:
        return &results_.energySavingsColumn;
    case BitEquipmentCostColumn:
        return &results_.equipmentCostColumn;
    case BitInstallationCostColumn:
        return &results_.installationCostColumn;
    case BitDemandSavingsColumn:
        return &results_.demandSavingsColumn;
    case BitRebatesColumn:
        return &results_.rebatesColumn;
    case BitEquipmentAndInstallationColumn:
        return &results_.equipmentAndInstallationColumn;
    case BitNetCashFlowColumn:
        return &results_.netCashFlowColumn;
    default:
        return nullptr;
    }
}

// Values are added, not assigned, so the caller zeroes `sum` before the first system. An unusable
// analysis or an unmapped family leaves `sum` untouched.
void TNrxEnergySystemAnalysis::AddMethodValuesAllUnits(TResultBit family, TMethodValues &sum) const
{
    const TMethodValues *values = MethodFamily(family);
    if (!ResultsReady() || values == nullptr)
        return;
    // The pointer was taken before Ensure but stays valid, because it addresses the member of
    // results_ that Ensure fills in place.
    Ensure(family);
    // Each element becomes value times NumberOfSystems, the same product the ...AllUnits getters
    // return, so project totals match per-system figures.
    const double units = NumberOfSystems();
    for (int m = 0; m < MethodCount; ++m)
        sum[m] += (*values)[m] * units;
}

// Same contract as AddMethodValuesAllUnits over the whole method-by-column table. The caller
// clears `sum` first.
void TNrxEnergySystemAnalysis::AddColumnTableAllUnits(TResultBit family, TColumnTable &sum) const
{
    const TColumnTable *table = ColumnFamily(family);
    if (!ResultsReady() || table == nullptr)
        return;
    Ensure(family);
    const double units = NumberOfSystems();
    // All 7 x 7 cells are added, including column 7 (the total), exactly as the cache holds them.
    for (int m = 0; m < MethodCount; ++m) {
        for (int c = 0; c < ColumnCount; ++c)
            sum[m][c] += (*table)[m][c] * units;
    }
}

std::array<float, TNrxEnergySystem::PointCount>
TNrxEnergySystemAnalysis::Co2Values(int method) const
{
    return PointValues(BitCo2At, results_.co2At, method);
}

std::array<float, TNrxEnergySystem::PointCount>
TNrxEnergySystemAnalysis::EnergyValues(int method) const
{
    return PointValues(BitEnergyAt, results_.energyAt, method);
}

std::array<float, TNrxEnergySystem::PointCount>
TNrxEnergySystemAnalysis::PowerValues(int method) const
{
    return PointValues(BitPowerAt, results_.powerAt, method);
}

std::array<float, TNrxEnergySystem::PointCount>
TNrxEnergySystemAnalysis::EnergyDifferenceValues(int method) const
{
    return PointValues(BitEnergyDifferenceAt, results_.energyDifferenceAt, method);
}

// Goes through the all-units getter per column, so a bad method or an unusable analysis gives
// seven zeros. Each value is narrowed to float after the unit count is applied.
std::array<float, TNrxEnergySystemAnalysis::ColumnCount>
TNrxEnergySystemAnalysis::NetCashFlowValues(int method) const
{
    std::array<float, ColumnCount> values{};
    for (int c = 1; c <= ColumnCount; ++c)
        values[c - 1] = static_cast<float>(NetCashFlowColumnAllUnits(method, c));
    return values;
}
