#pragma once

#include "engine/NrxEnergySystemAnalysis.h"

#include <array>
#include <cstdint>
#include <memory>

// The project's calculation object: 250 system slots, the project-wide calculation
// settings it hands to every system as a parameter block, and the project totals per
// method (1..7) and payback column (1..7).
//
// Slots 1 to SystemCount are the project's systems; this object owns that count and the
// project model reads and writes it here. Totals are cached per family and dropped as a
// whole when any system drops its results or a setting changes. Nothing raises: an
// unusable object, slot, application, method, column or point gives 0 or nothing.
class TNrxEnergyProjectAnalysis
{
public:
    static constexpr int SlotCount = 250;
    static constexpr int ApplicationCount = 3; // 1 Fan, 2 Pump, 3 Cooling Tower
    static constexpr int MethodCount = TNrxEnergySystemAnalysis::MethodCount;
    static constexpr int PointCount = TNrxEnergySystem::PointCount;
    static constexpr int ColumnCount = TNrxEnergySystemAnalysis::ColumnCount;
    static constexpr int CarbonModeCount = 4;

    // Validity bit of each total family.
    enum TTotalBit : int
    {
        BitAnnualEnergyTotal = 0,
        BitEnergySavingsTotal = 1,
        BitTotalSavingsTotal = 2,
        BitEnergySavingsColumnTotal = 3,
        BitDemandSavingsColumnTotal = 4,
        BitEquipmentCostTotal = 5,
        BitInstallationCostTotal = 6,
        BitIncentiveRebateColumn = 7,
        BitRebatesTotal = 8,
        BitEquipmentAndInstallationTotal = 9,
        BitNetCashFlowTotal = 10,
        BitCostSavingsTotal = 11,
        BitPaybackTotal = 12,
        BitAnnualCo2Total = 13,
        BitCo2SavingsTotal = 14,
    };

    // Creates the 250 slots; `created` is false (and the object unusable) when one fails.
    explicit TNrxEnergyProjectAnalysis(bool &created);
    ~TNrxEnergyProjectAnalysis();
    TNrxEnergyProjectAnalysis(const TNrxEnergyProjectAnalysis &) = delete;
    TNrxEnergyProjectAnalysis &operator=(const TNrxEnergyProjectAnalysis &) = delete;

    // The values a new run starts with: every slot to its defaults, carbon mode 0, custom
    // CO2 factor 1, method-7 curves 1, power factor 0.98, cumulative payback, HP, one-time
    // incentive rebate.
    bool SetStartupDefaults();

    std::uint8_t State() const { return state_; }
    bool Ready() const { return state_ == TNrxEnergySystem::StateReady; }
    std::uint16_t TotalsValidity() const { return validity_; }

    // Slot k = 1..250, regardless of SystemCount; nullptr otherwise.
    TNrxEnergySystemAnalysis *System(int k) const;
    // 1 <= k <= SystemCount.
    bool IsValidSlot(int k) const;
    // The number of slots in use, 0..250; other values are ignored.
    int SystemCount() const;
    void SetSystemCount(int count);

    // Application 1..3, method 1..7, point 1..10. Method 2 has no curve to set.
    double CurveValue(int application, int method, int point) const;
    void SetCurveValue(int application, int method, double value, int point);
    void CopyCurve(int targetApplication, int sourceApplication, int method);

    // Settings; a changed value is pushed to slots 1..SystemCount at once.
    double Co2Factor(int mode) const;
    void SetCo2Factor(int mode, double value);
    std::int32_t CarbonMode() const;
    void SetCarbonMode(std::int32_t mode);
    double PowerFactor() const;
    void SetPowerFactor(double value);
    bool CumulativePayback() const;
    void SetCumulativePayback(bool value);
    bool PowerUnitKw() const;
    void SetPowerUnitKw(bool value);

    // The project-level utility incentive rebate; only the totals use it.
    float IncentiveRebate() const;
    void SetIncentiveRebate(float value);
    std::int16_t IncentiveRebateInterval() const;
    void SetIncentiveRebateInterval(std::int16_t value);

    bool ApplySystemParameters(int k);
    bool ApplyAllParameters();
    void InvalidateTotals();
    // Re-applies the curves of a system whose application or flow control changed.
    void OnSystemChanged(TNrxEnergySystem &system, int code);

    // Sums over slots 1..SystemCount of the systems' all-units results.
    double AnnualCo2Total(int method) const;
    double AnnualEnergyTotal(int method) const;
    double Co2SavingsTotal(int method) const;
    double TotalSavingsTotal(int method) const;
    double CostSavingsTotal(int method) const;
    double EnergySavingsTotal(int method) const;
    // Years; +infinity when the project never pays back.
    double PaybackTotal(int method) const;

    double EquipmentCostTotal(int method, int column) const;
    double EquipmentAndInstallationTotal(int method, int column) const;
    double InstallationCostTotal(int method, int column) const;
    double EnergySavingsColumnTotal(int method, int column) const;
    double DemandSavingsColumnTotal(int method, int column) const;
    double IncentiveRebateColumn(int method, int column) const;
    double RebatesTotal(int method, int column) const;
    double NetCashFlowTotal(int method, int column) const;
    std::array<float, ColumnCount> NetCashFlowTotalValues(int method) const;

private:
    using TCurveTable = TNrxAnalysisParameters::TCurveTable;
    using TMethodValues = TNrxEnergySystemAnalysis::TMethodValues;
    using TColumnTable = TNrxEnergySystemAnalysis::TColumnTable;
    using TFamily = TNrxEnergySystemAnalysis::TResultBit;

    struct TTotals
    {
        TMethodValues annualCo2{};
        TMethodValues annualEnergy{};
        TColumnTable equipmentCost{};
        TColumnTable equipmentAndInstallation{};
        TColumnTable installationCost{};
        TColumnTable energySavingsColumn{};
        TColumnTable demandSavingsColumn{};
        TColumnTable incentiveRebateColumn{};
        TColumnTable rebates{};
        TColumnTable netCashFlow{};
        TMethodValues payback{};
        TMethodValues co2Savings{};
        TMethodValues totalSavings{};
        TMethodValues costSavings{};
        TMethodValues energySavings{};
    };

    static void SystemChangedListener(void *context, TNrxEnergySystem &system, int code);
    static void SystemResultsDropped(void *context, TNrxEnergySystemAnalysis &analysis);
    TNrxAnalysisParameters ParameterBlock(const TNrxEnergySystemAnalysis &system) const;

    void Ensure(int bit) const
    {
        if ((validity_ & (1u << bit)) == 0)
            Compute(bit);
    }
    void Compute(int bit) const;
    double MethodTotal(int bit, const TMethodValues &values, int method) const;
    double ColumnTotal(int bit, const TColumnTable &table, int method, int column) const;
    void SumMethodResult(TMethodValues &values, TFamily family) const;
    void SumColumnResult(TColumnTable &table, TFamily family) const;
    void ComputeIncentiveRebateColumn() const;
    void ComputeRebatesTotal() const;
    void ComputeNetCashFlowTotal() const;
    void ComputePaybackTotal() const;

    std::array<TCurveTable, ApplicationCount> curves_{};
    std::uint8_t state_ = TNrxEnergySystem::StateUnusable;
    mutable TTotals totals_;
    bool cumulativePayback_ = false;
    bool powerUnitKw_ = false;
    std::array<std::unique_ptr<TNrxEnergySystemAnalysis>, SlotCount> systems_;
    std::int32_t carbonMode_ = 0;
    mutable std::uint16_t validity_ = 0;
    std::array<double, CarbonModeCount> co2Factors_{};
    double powerFactor_ = 0;
    float incentiveRebate_ = 0;
    std::int16_t incentiveRebateInterval_ = 0;
    int systemCount_ = 0;
};
