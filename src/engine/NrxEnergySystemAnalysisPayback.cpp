// The five-year payback table: column 1 is the position before year 1, columns 2 to 6
// are years 1 to 5 and column 7 totals years 1 to 5. Method 1 has no table (all 0).
#include "engine/NrxEnergySystemAnalysis.h"

namespace {

constexpr int InitialColumn = 0;
constexpr int FirstYear = 1;
constexpr int LastYear = 5;
constexpr int TotalColumn = 6;
constexpr std::int16_t OneTimeRebate = 1;

// Column 7 as the sum of the years.
template <typename Row> void SumYears(Row &row)
{
    double sum = 0;
    for (int c = FirstYear; c <= LastYear; ++c)
        sum += row[c];
    row[TotalColumn] = sum;
}

// The drive and its installation are paid up front and counted again in year 1.
template <typename Table> void FillUpFrontTable(Table &table, double amount)
{
    table[0].fill(0.0);
    for (std::size_t m = 1; m < table.size(); ++m) {
        auto &row = table[m];
        row.fill(0.0);
        row[InitialColumn] = amount;
        row[FirstYear] = amount;
        row[TotalColumn] = amount;
    }
}

} // namespace

void TNrxEnergySystemAnalysis::ComputeEquipmentCostColumn() const
{
    Ensure(BitNetDriveCost);
    FillUpFrontTable(results_.equipmentCostColumn, results_.netDriveCost);
}

void TNrxEnergySystemAnalysis::ComputeInstallationCostColumn() const
{
    Ensure(BitInstallationCost);
    FillUpFrontTable(results_.installationCostColumn, results_.installationCost);
}

void TNrxEnergySystemAnalysis::ComputeEquipmentAndInstallationColumn() const
{
    Ensure(BitEquipmentCostColumn);
    Ensure(BitInstallationCostColumn);
    results_.equipmentAndInstallationColumn[0].fill(0.0);
    for (int m = 1; m < MethodCount; ++m) {
        auto &row = results_.equipmentAndInstallationColumn[m];
        for (int c = InitialColumn; c <= LastYear; ++c)
            row[c] = results_.equipmentCostColumn[m][c] + results_.installationCostColumn[m][c];
        SumYears(row);
    }
}

void TNrxEnergySystemAnalysis::ComputeEnergySavingsColumn() const
{
    Ensure(BitCostSavings);
    results_.energySavingsColumn[0].fill(0.0);
    for (int m = 1; m < MethodCount; ++m) {
        auto &row = results_.energySavingsColumn[m];
        row[InitialColumn] = 0;
        for (int c = FirstYear; c <= LastYear; ++c)
            row[c] = results_.costSavings[m];
        SumYears(row);
    }
}

// Demand savings are counted in year 1 only.
void TNrxEnergySystemAnalysis::ComputeDemandSavingsColumn() const
{
    Ensure(BitDemandSavings);
    results_.demandSavingsColumn[0].fill(0.0);
    for (int m = 1; m < MethodCount; ++m) {
        auto &row = results_.demandSavingsColumn[m];
        row.fill(0.0);
        row[FirstYear] = results_.demandSavings[m];
        SumYears(row);
    }
}

// The demand charge rebate is paid once, in year 1. A one-time motor power rebate is
// known before year 1 and paid in year 1; a yearly one is paid in every year.
void TNrxEnergySystemAnalysis::ComputeRebatesColumn() const
{
    Ensure(BitMotorPowerRebateAmount);
    Ensure(BitDemandChargeRebateAmount);
    const double motor = results_.motorPowerRebateAmount;
    const bool oneTime = MotorPowerRebateInterval() == OneTimeRebate;
    results_.rebatesColumn[0].fill(0.0);
    for (int m = 1; m < MethodCount; ++m) {
        auto &row = results_.rebatesColumn[m];
        row[InitialColumn] = oneTime ? motor : 0.0;
        row[FirstYear] = results_.demandChargeRebateAmount[m] + motor;
        for (int c = FirstYear + 1; c <= LastYear; ++c)
            row[c] = oneTime ? 0.0 : motor;
        SumYears(row);
    }
}

void TNrxEnergySystemAnalysis::ComputeTotalSavingsColumn() const
{
    Ensure(BitEnergySavingsColumn);
    Ensure(BitDemandSavingsColumn);
    Ensure(BitRebatesColumn);
    results_.totalSavingsColumn[0].fill(0.0);
    for (int m = 1; m < MethodCount; ++m) {
        auto &row = results_.totalSavingsColumn[m];
        for (int c = InitialColumn; c <= LastYear; ++c)
            row[c] = results_.energySavingsColumn[m][c] + results_.demandSavingsColumn[m][c] +
                     results_.rebatesColumn[m][c];
        row[TotalColumn] = 0;
    }
}

void TNrxEnergySystemAnalysis::ComputeNetCashFlowColumn() const
{
    Ensure(BitTotalSavingsColumn);
    Ensure(BitEquipmentAndInstallationColumn);
    results_.netCashFlowColumn[0].fill(0.0);
    for (int m = 1; m < MethodCount; ++m) {
        auto &row = results_.netCashFlowColumn[m];
        for (int c = InitialColumn; c <= LastYear; ++c)
            row[c] =
                results_.totalSavingsColumn[m][c] - results_.equipmentAndInstallationColumn[m][c];
        SumYears(row);
        if (params_.CumulativePayback) {
            for (int c = FirstYear + 1; c <= LastYear; ++c)
                row[c] += row[c - 1];
        }
    }
}
