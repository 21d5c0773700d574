#pragma once

#include "engine/NrxAnalysisParameters.h"
#include "engine/NrxEnergySystem.h"

#include <array>
#include <cstdint>

class TNrxEnergySystemAnalysis;

// Told whenever an analysis drops its results.
using TAnalysisOwnerNotify = void (*)(void *context, TNrxEnergySystemAnalysis &analysis);

// One system of the project with its calculation parameters and cached results for
// seven methods (1 AFD, 2 full flow without control, 3 the present system, 4..7 further
// slots), ten flow points and a seven-column payback table (1 initial, 2..6 years 1..5,
// 7 total). Every saving is the method's figure minus method 1's.
//
// A result family is computed for every method and point on its first read and kept
// until an input or a parameter changes. Getters answer 0 for an unusable analysis or
// an index out of range. A getter named ...AllUnits is the same result multiplied by
// NumberOfSystems (the figure for every identical unit this record stands for).
class TNrxEnergySystemAnalysis : public TNrxEnergySystem
{
public:
    static constexpr int MethodCount = 7;
    static constexpr int ColumnCount = 7;

    // Validity bit of each result family.
    enum TResultBit : int
    {
        BitAnnualHours = 0,
        BitTimeAt = 1,
        BitHoursAt = 2,
        BitFlowAt = 3,
        BitShaftPowerAt = 4,
        BitPowerAt = 5,
        BitHourlyCostAt = 6,
        BitCostAt = 7,
        BitEnergyAt = 8,
        BitAnnualCost = 9,
        BitAnnualEnergy = 10,
        BitDemandReduction = 11,
        BitDemandSavings = 12,
        BitDemandChargeRebateAmount = 13,
        BitCostSavings = 14,
        BitEnergySavings = 15,
        BitTotalSavings = 16,
        BitNetDriveCost = 17,
        BitInstallationCost = 18,
        BitMotorPowerRebateAmount = 19,
        BitEnergySavingsColumn = 20,
        BitEquipmentCostColumn = 21,
        BitInstallationCostColumn = 22,
        BitDemandSavingsColumn = 23,
        BitRebatesColumn = 24,
        BitEquipmentAndInstallationColumn = 25,
        BitTotalSavingsColumn = 26,
        BitNetCashFlowColumn = 27,
        BitPayback = 28,
        BitCo2Factor = 29,
        BitAnnualCo2 = 30,
        BitCo2Savings = 31,
        BitCo2At = 32,
        BitEnergyDifferenceAt = 33,
    };

    static constexpr std::uint8_t AnalysisUnusable = 0;
    static constexpr std::uint8_t AnalysisBusy = 1;
    static constexpr std::uint8_t AnalysisReady = 2;

    explicit TNrxEnergySystemAnalysis(bool &created);

    std::uint8_t AnalysisState() const { return analysisState_; }
    // The validity bits of the result families (bit n: TResultBit n is cached).
    std::uint64_t ResultValidity() const { return validity_; }

    void SetOwnerNotify(TAnalysisOwnerNotify procedure, void *context);
    // Stores the block unless it equals the stored one; see the .cpp for the comparison.
    bool SetParameters(const TNrxAnalysisParameters &block);
    const TNrxAnalysisParameters &Parameters() const { return params_; }
    double CurveValue(int method, int point) const;
    // Methods 2, and 3..7 while AcrossTheLine: 100 % flow at the normal rate, curve 1.
    bool IsFullFlowMethod(int method) const;

    double AnnualHours() const;
    double AnnualHoursAllUnits() const;
    double FlowAt(int method, int point) const;
    double TimeAt(int method, int point) const;
    double ShaftPowerAt(int method, int point) const;
    double PowerAt(int method, int point) const;
    double PowerAtAllUnits(int method, int point) const;
    double HoursAt(int method, int point) const;
    double EnergyAt(int method, int point) const;
    double EnergyAtAllUnits(int method, int point) const;
    double HourlyCostAt(int method, int point) const;
    double CostAt(int method, int point) const;
    double Co2At(int method, int point) const;
    double Co2AtAllUnits(int method, int point) const;
    double EnergyDifferenceAt(int method, int point) const;
    double EnergyDifferenceAtAllUnits(int method, int point) const;

    double AnnualEnergy(int method) const;
    double AnnualEnergyAllUnits(int method) const;
    double AnnualCost(int method) const;
    double AnnualCo2(int method) const;
    double AnnualCo2AllUnits(int method) const;
    double Co2Factor() const;
    double EnergySavings(int method) const;
    double EnergySavingsAllUnits(int method) const;
    double CostSavings(int method) const;
    double CostSavingsAllUnits(int method) const;
    double Co2Savings(int method) const;
    double Co2SavingsAllUnits(int method) const;
    double DemandReduction(int method) const;
    double DemandSavings(int method) const;
    double DemandSavingsAllUnits(int method) const;
    double DemandChargeRebateAmount(int method) const;
    double MotorPowerRebateAmount() const;
    double TotalSavings(int method) const;
    double TotalSavingsAllUnits(int method) const;
    double NetDriveCost() const;
    double InstallationCost() const;
    // Years; +infinity when the system never pays back (always for method 1).
    double Payback(int method) const;

    // The payback table, column 1..7.
    double EquipmentCostColumn(int method, int column) const;
    double EquipmentCostColumnAllUnits(int method, int column) const;
    double EquipmentAndInstallationColumn(int method, int column) const;
    double EquipmentAndInstallationColumnAllUnits(int method, int column) const;
    double InstallationCostColumn(int method, int column) const;
    double InstallationCostColumnAllUnits(int method, int column) const;
    double NetCashFlowColumn(int method, int column) const;
    double NetCashFlowColumnAllUnits(int method, int column) const;
    double EnergySavingsColumn(int method, int column) const;
    double EnergySavingsColumnAllUnits(int method, int column) const;
    double DemandSavingsColumn(int method, int column) const;
    double DemandSavingsColumnAllUnits(int method, int column) const;
    double RebatesColumn(int method, int column) const;
    double RebatesColumnAllUnits(int method, int column) const;
    double TotalSavingsColumn(int method, int column) const;

    // For the project totals: adds this system's all-units values of one family to `sum`,
    // the same figures the ...AllUnits getters give, without one call per element.
    // `family` is one of the per-method families with an all-units form
    // (AnnualEnergy, AnnualCo2, EnergySavings, CostSavings, Co2Savings, TotalSavings) or,
    // for the table form, a payback column family other than TotalSavingsColumn.
    using TMethodValues = std::array<double, MethodCount>;
    using TColumnTable = std::array<std::array<double, ColumnCount>, MethodCount>;
    void AddMethodValuesAllUnits(TResultBit family, TMethodValues &sum) const;
    void AddColumnTableAllUnits(TResultBit family, TColumnTable &sum) const;

    // Chart views of one method, all for every unit.
    std::array<float, PointCount> Co2Values(int method) const;
    std::array<float, PointCount> EnergyValues(int method) const;
    std::array<float, PointCount> PowerValues(int method) const;
    std::array<float, PointCount> EnergyDifferenceValues(int method) const;
    std::array<float, ColumnCount> NetCashFlowValues(int method) const;

private:
    using TPointTable = std::array<std::array<double, PointCount>, MethodCount>;

    struct TResults
    {
        double annualHours = 0;
        TPointTable timeAt{};
        TPointTable hoursAt{};
        TPointTable flowAt{};
        TPointTable shaftPowerAt{};
        TPointTable powerAt{};
        TPointTable hourlyCostAt{};
        TPointTable costAt{};
        TPointTable energyAt{};
        TPointTable co2At{};
        TPointTable energyDifferenceAt{};
        TMethodValues annualCost{};
        TMethodValues annualEnergy{};
        TMethodValues demandReduction{};
        TMethodValues demandSavings{};
        TMethodValues demandChargeRebateAmount{};
        TMethodValues costSavings{};
        TMethodValues energySavings{};
        TMethodValues totalSavings{};
        double netDriveCost = 0;
        double installationCost = 0;
        double motorPowerRebateAmount = 0;
        TColumnTable energySavingsColumn{};
        TColumnTable equipmentCostColumn{};
        TColumnTable installationCostColumn{};
        TColumnTable demandSavingsColumn{};
        TColumnTable rebatesColumn{};
        TColumnTable equipmentAndInstallationColumn{};
        TColumnTable totalSavingsColumn{};
        TColumnTable netCashFlowColumn{};
        TMethodValues payback{};
        double co2Factor = 0;
        TMethodValues annualCo2{};
        TMethodValues co2Savings{};
    };

    static void SystemChanged(void *context, TNrxEnergySystem &system, int code);
    void Invalidate();
    bool ResultsReady() const { return Ready() && analysisState_ == AnalysisReady; }

    // Makes family `bit` valid, computing it (and what it reads) when it is not.
    void Ensure(int bit) const
    {
        if ((validity_ & (std::uint64_t{1} << bit)) == 0)
            Compute(bit);
    }
    void Compute(int bit) const;
    double Scalar(int bit, const double &value) const;
    double PointValue(int bit, const TPointTable &table, int method, int point) const;
    double MethodValue(int bit, const TMethodValues &values, int method) const;
    double ColumnValue(int bit, const TColumnTable &table, int method, int column) const;
    std::array<float, PointCount> PointValues(int bit, const TPointTable &table, int method) const;
    const TMethodValues *MethodFamily(TResultBit family) const;
    const TColumnTable *ColumnFamily(TResultBit family) const;

    // Flow point families.
    void ComputeAnnualHours() const;
    void ComputeTimeAt() const;
    void ComputeHoursAt() const;
    void ComputeFlowAt() const;
    void ComputeShaftPowerAt() const;
    void ComputePowerAt() const;
    void ComputeHourlyCostAt() const;
    void ComputeCostAt() const;
    void ComputeEnergyAt() const;
    void ComputeAnnualCost() const;
    void ComputeAnnualEnergy() const;
    void ComputeCo2At() const;
    void ComputeEnergyDifferenceAt() const;
    // Savings, demand, costs and CO2.
    void ComputeDemandReduction() const;
    void ComputeDemandSavings() const;
    void ComputeDemandChargeRebateAmount() const;
    void ComputeCostSavings() const;
    void ComputeEnergySavings() const;
    void ComputeTotalSavings() const;
    void ComputeNetDriveCost() const;
    void ComputeInstallationCost() const;
    void ComputeMotorPowerRebateAmount() const;
    void ComputePayback() const;
    void ComputeCo2Factor() const;
    void ComputeAnnualCo2() const;
    void ComputeCo2Savings() const;
    double DemandInChargeUnit(double kw) const;
    // The payback table.
    void ComputeEquipmentCostColumn() const;
    void ComputeInstallationCostColumn() const;
    void ComputeEquipmentAndInstallationColumn() const;
    void ComputeEnergySavingsColumn() const;
    void ComputeDemandSavingsColumn() const;
    void ComputeRebatesColumn() const;
    void ComputeTotalSavingsColumn() const;
    void ComputeNetCashFlowColumn() const;

    std::uint8_t analysisState_ = AnalysisUnusable;
    TAnalysisOwnerNotify ownerNotify_ = nullptr;
    void *ownerContext_ = nullptr;
    TNrxAnalysisParameters params_;
    // The cache: filled lazily by the const getters.
    mutable std::uint64_t validity_ = 0;
    mutable TResults results_;
};
