// Project totals: sums of the systems' all-units results over slots 1..SystemCount, plus
// the project-level incentive rebate.
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxPayback.h"

namespace {

// Column indexes are zero-based: InitialColumn is column 1, years 1..5 are columns 2..6 and
// TotalColumn is column 7, so YearCount is 5.
constexpr int InitialColumn = 0;
constexpr int FirstYear = 1;
constexpr int LastYear = 5;
constexpr int TotalColumn = 6;
constexpr int YearCount = LastYear - FirstYear + 1;
// Only the project's incentive interval is compared with OneTimeRebate, so any other project value
// is treated as yearly; only each system's motor power interval is compared with YearlyRebate, so
// any other system value counts as one-time in the payback.
constexpr std::int16_t OneTimeRebate = 1;
constexpr std::int16_t YearlyRebate = 0;

bool ValidMethod(int method)
{
    return method >= 1 && method <= TNrxEnergyProjectAnalysis::MethodCount;
}

bool ValidColumn(int column)
{
    return column >= 1 && column <= TNrxEnergyProjectAnalysis::ColumnCount;
}

} // namespace

// Fills one family's cache and only then sets its bit; an unknown bit returns before the mark and
// so never turns valid. Families built on others call Ensure for them first, which re-enters here
// and sets those bits along the way.
void TNrxEnergyProjectAnalysis::Compute(int bit) const
{
    using S = TNrxEnergySystemAnalysis;
    switch (bit) {
    case BitAnnualEnergyTotal:
        SumMethodResult(totals_.annualEnergy, S::BitAnnualEnergy);
        break;
    case BitEnergySavingsTotal:
        SumMethodResult(totals_.energySavings, S::BitEnergySavings);
        break;
    case BitTotalSavingsTotal:
        SumMethodResult(totals_.totalSavings, S::BitTotalSavings);
        break;
    case BitEnergySavingsColumnTotal:
        SumColumnResult(totals_.energySavingsColumn, S::BitEnergySavingsColumn);
        break;
    case BitDemandSavingsColumnTotal:
        SumColumnResult(totals_.demandSavingsColumn, S::BitDemandSavingsColumn);
        break;
    case BitEquipmentCostTotal:
        SumColumnResult(totals_.equipmentCost, S::BitEquipmentCostColumn);
        break;
    case BitInstallationCostTotal:
        SumColumnResult(totals_.installationCost, S::BitInstallationCostColumn);
        break;
    case BitIncentiveRebateColumn:
        ComputeIncentiveRebateColumn();
        break;
    case BitRebatesTotal:
        ComputeRebatesTotal();
        break;
    case BitEquipmentAndInstallationTotal:
        SumColumnResult(totals_.equipmentAndInstallation, S::BitEquipmentAndInstallationColumn);
        break;
    case BitNetCashFlowTotal:
        ComputeNetCashFlowTotal();
        break;
    case BitCostSavingsTotal:
        SumMethodResult(totals_.costSavings, S::BitCostSavings);
        break;
    case BitPaybackTotal:
        ComputePaybackTotal();
        break;
    case BitAnnualCo2Total:
        SumMethodResult(totals_.annualCo2, S::BitAnnualCo2);
        break;
    case BitCo2SavingsTotal:
        SumMethodResult(totals_.co2Savings, S::BitCo2Savings);
        break;
    default:
        return;
    }
    validity_ = static_cast<std::uint16_t>(validity_ | (1u << bit));
}

// Zeroes the array first because the systems add into it rather than overwrite it; slot k+1 lives
// in systems_[k], so the loop covers exactly the first systemCount_ slots.
void TNrxEnergyProjectAnalysis::SumMethodResult(TMethodValues &values, TFamily family) const
{
    values.fill(0.0);
    for (int k = 0; k < systemCount_; ++k)
        systems_[k]->AddMethodValuesAllUnits(family, values);
}

// Works like SumMethodResult but on a method-by-column table: every row is zeroed, then each
// system in use adds its table, so with SystemCount 0 the table stays all zero.
void TNrxEnergyProjectAnalysis::SumColumnResult(TColumnTable &table, TFamily family) const
{
    for (auto &row : table)
        row.fill(0.0);
    for (int k = 0; k < systemCount_; ++k)
        systems_[k]->AddColumnTableAllUnits(family, table);
}

double TNrxEnergyProjectAnalysis::MethodTotal(int bit, const TMethodValues &values,
                                              int method) const
{
    // The guards come before Ensure, so an unusable object or a method outside 1..MethodCount
    // answers 0 without computing or marking any family.
    if (!Ready() || !ValidMethod(method))
        return 0;
    Ensure(bit);
    return values[method - 1];
}

double TNrxEnergyProjectAnalysis::ColumnTotal(int bit, const TColumnTable &table, int method,
                                              int column) const
{
    // Same guards as MethodTotal plus the column check; method m and column c sit at [m-1][c-1].
    if (!Ready() || !ValidMethod(method) || !ValidColumn(column))
        return 0;
    Ensure(bit);
    return table[method - 1][column - 1];
}

// A one-time rebate is known up front and paid in year 1; a yearly one is paid every year.
void TNrxEnergyProjectAnalysis::ComputeIncentiveRebateColumn() const
{
    // With a rebate of 100, one-time gives 100 in the initial column and in year 1, 0 in years
    // 2..5 and 100 as total; yearly gives 0 initially, 100 in each of the five years and 500 as
    // total. Every method gets the same row, because the rebate does not depend on the method.
    const double rebate = incentiveRebate_;
    const bool oneTime = incentiveRebateInterval_ == OneTimeRebate;
    std::array<double, ColumnCount> row{};
    row[InitialColumn] = oneTime ? rebate : 0.0;
    for (int c = FirstYear; c <= LastYear; ++c)
        row[c] = oneTime && c > FirstYear ? 0.0 : rebate;
    row[TotalColumn] = oneTime ? rebate : YearCount * rebate;
    totals_.incentiveRebateColumn.fill(row);
}

void TNrxEnergyProjectAnalysis::ComputeRebatesTotal() const
{
    // The incentive row must be valid first, because it is added cell by cell onto the systems'
    // summed rebates.
    Ensure(BitIncentiveRebateColumn);
    SumColumnResult(totals_.rebates, TNrxEnergySystemAnalysis::BitRebatesColumn);
    for (int m = 0; m < MethodCount; ++m) {
        for (int c = 0; c < ColumnCount; ++c)
            totals_.rebates[m][c] += totals_.incentiveRebateColumn[m][c];
    }
}

// The systems' cash flows arrive already cumulated when the payback is cumulative; the
// incentive rebate is cumulated here, each year's rebate counted once.
void TNrxEnergyProjectAnalysis::ComputeNetCashFlowTotal() const
{
    // The incentive row is needed before the systems' cash flows are summed, since it is added
    // onto them afterwards.
    Ensure(BitIncentiveRebateColumn);
    SumColumnResult(totals_.netCashFlow, TNrxEnergySystemAnalysis::BitNetCashFlowColumn);
    for (int m = 0; m < MethodCount; ++m) {
        const auto &rebate = totals_.incentiveRebateColumn[m];
        auto &row = totals_.netCashFlow[m];
        // With a yearly 100 and cumulative payback, this adds 0, 100, 200, 300, 400, 500 to the
        // initial and year columns and 500 to the total; without cumulative payback it adds the
        // plain row 0, 100, 100, 100, 100, 100, 500.
        double rebateSoFar = 0;
        for (int c = 0; c < ColumnCount; ++c) {
            if (c >= FirstYear && c <= LastYear)
                rebateSoFar += rebate[c];
            // The initial and total columns are never cumulated; year 1 needs no cumulation,
            // because rebateSoFar equals its own rebate there.
            const bool cumulated = cumulativePayback_ && c > FirstYear && c <= LastYear;
            row[c] += cumulated ? rebateSoFar : rebate[c];
        }
    }
}

void TNrxEnergyProjectAnalysis::ComputePaybackTotal() const
{
    // Each Ensure is a no-op when its family is already cached, so only stale inputs are
    // recomputed.
    Ensure(BitCostSavingsTotal);
    Ensure(BitEquipmentAndInstallationTotal);
    Ensure(BitRebatesTotal);
    // Starts true, so a project with no systems counts as one-time; one system in use with a
    // yearly motor power rebate interval is enough to make it false.
    bool allOneTime = true;
    for (int k = 0; k < systemCount_; ++k) {
        if (systems_[k]->MotorPowerRebateInterval() == YearlyRebate)
            allOneTime = false;
    }
    // Each method pairs its cost savings with the year-1 column (index FirstYear) of the
    // equipment-and-installation and rebate tables.
    for (int m = 0; m < MethodCount; ++m)
        totals_.payback[m] =
            PaybackYears(totals_.costSavings[m], totals_.equipmentAndInstallation[m][FirstYear],
                         totals_.rebates[m][FirstYear], allOneTime);
}

// Each public total pairs a validity bit with its cache array; if a bit and an array were
// mismatched, the answer would come from a cache that bit never fills.
double TNrxEnergyProjectAnalysis::AnnualCo2Total(int method) const
{
    return MethodTotal(BitAnnualCo2Total, totals_.annualCo2, method);
}

double TNrxEnergyProjectAnalysis::AnnualEnergyTotal(int method) const
{
    return MethodTotal(BitAnnualEnergyTotal, totals_.annualEnergy, method);
}

double TNrxEnergyProjectAnalysis::Co2SavingsTotal(int method) const
{
    return MethodTotal(BitCo2SavingsTotal, totals_.co2Savings, method);
}

double TNrxEnergyProjectAnalysis::TotalSavingsTotal(int method) const
{
    return MethodTotal(BitTotalSavingsTotal, totals_.totalSavings, method);
}

double TNrxEnergyProjectAnalysis::CostSavingsTotal(int method) const
{
    return MethodTotal(BitCostSavingsTotal, totals_.costSavings, method);
}

double TNrxEnergyProjectAnalysis::EnergySavingsTotal(int method) const
{
    return MethodTotal(BitEnergySavingsTotal, totals_.energySavings, method);
}

double TNrxEnergyProjectAnalysis::PaybackTotal(int method) const
{
    return MethodTotal(BitPaybackTotal, totals_.payback, method);
}

double TNrxEnergyProjectAnalysis::EquipmentCostTotal(int method, int column) const
{
    return ColumnTotal(BitEquipmentCostTotal, totals_.equipmentCost, method, column);
}

double TNrxEnergyProjectAnalysis::EquipmentAndInstallationTotal(int method, int column) const
{
    return ColumnTotal(BitEquipmentAndInstallationTotal, totals_.equipmentAndInstallation, method,
                       column);
}

double TNrxEnergyProjectAnalysis::InstallationCostTotal(int method, int column) const
{
    return ColumnTotal(BitInstallationCostTotal, totals_.installationCost, method, column);
}

double TNrxEnergyProjectAnalysis::EnergySavingsColumnTotal(int method, int column) const
{
    return ColumnTotal(BitEnergySavingsColumnTotal, totals_.energySavingsColumn, method, column);
}

double TNrxEnergyProjectAnalysis::DemandSavingsColumnTotal(int method, int column) const
{
    return ColumnTotal(BitDemandSavingsColumnTotal, totals_.demandSavingsColumn, method, column);
}

double TNrxEnergyProjectAnalysis::IncentiveRebateColumn(int method, int column) const
{
    return ColumnTotal(BitIncentiveRebateColumn, totals_.incentiveRebateColumn, method, column);
}

double TNrxEnergyProjectAnalysis::RebatesTotal(int method, int column) const
{
    return ColumnTotal(BitRebatesTotal, totals_.rebates, method, column);
}

double TNrxEnergyProjectAnalysis::NetCashFlowTotal(int method, int column) const
{
    return ColumnTotal(BitNetCashFlowTotal, totals_.netCashFlow, method, column);
}

std::array<float, TNrxEnergyProjectAnalysis::ColumnCount>
TNrxEnergyProjectAnalysis::NetCashFlowTotalValues(int method) const
{
    // Reads through NetCashFlowTotal column by column, so an unusable object or an invalid method
    // yields all zeros, and each double is narrowed to float.
    std::array<float, ColumnCount> values{};
    for (int c = 1; c <= ColumnCount; ++c)
        values[c - 1] = static_cast<float>(NetCashFlowTotal(method, c));
    return values;
}
