#pragma once

#include "engine/FeatureSwitches.h"
#include "engine/NrxAnalysisParameters.h"

#include <algorithm>
#include <cmath>
#include <vector>

class TNrxEnergyProjectAnalysis;

class TNrxEnergySystem;
class TNrxEnergySystemAnalysis;

// Tolerance for comparing a computed double with a figure worked out by hand.
inline double Tol(double expected)
{
    return 1e-9 * std::max(1.0, std::abs(expected));
}

// Puts the feature switches back as they were when the test ends.
class TFeatureSwitchGuard
{
public:
    TFeatureSwitchGuard() = default;
    ~TFeatureSwitchGuard() { FeatureSwitches() = saved_; }
    TFeatureSwitchGuard(const TFeatureSwitchGuard &) = delete;
    TFeatureSwitchGuard &operator=(const TFeatureSwitchGuard &) = delete;

private:
    TFeatureSwitches saved_ = FeatureSwitches();
};

// Records the change codes a system announces, in order.
struct TChangeLog
{
    static void Record(void *context, TNrxEnergySystem &system, int code);
    std::vector<int> codes;
};

// A fan system worked out by hand (see EngineTestSupport.cpp):
// 100 HP, motor efficiency 100 %, flow 100 % for half of 4000 hours and 60 % for the other
// half, rate 0.125, demand charge 10 per kW and month, drive 8000, installation 2000,
// a one-time rebate of 500 per system and a demand charge rebate of 50 per kW.
void SetUpWorkedSystem(TNrxEnergySystem &system);

// A project of two worked systems with flat curves (AFD 100 %, present control 0.8) and
// the custom CO2 factor: slot 1 stands for 2 units with its rebates, slot 2 for 3 units
// with a drive of 4000, installation 1000 and no rebates. Slots 1 to `workedSlots` hold
// the worked system. False when the parameters could not be applied.
bool SetUpTwoWorkedSystems(TNrxEnergyProjectAnalysis &project, int workedSlots = 2);

// AFD efficiency 100 % at every point and a present-control curve of 0.8 (method 3).
TNrxAnalysisParameters WorkedParameters();

// Hand-worked figures of the worked system.
namespace Worked {
inline constexpr double PowerAfdFull = 74.57;         // 100 x 0.7457
inline constexpr double PowerAfd60 = 16.10712;        // 100 x 0.216 x 0.7457
inline constexpr double PowerPresentFull = 93.2125;   // 100 / 0.8 x 0.7457
inline constexpr double PowerPresent60 = 20.1339;     // 100 / 0.8 x 0.216 x 0.7457
inline constexpr double EnergyAfd = 181354.24;        // 2000 x (74.57 + 16.10712)
inline constexpr double EnergyPresent = 226692.8;     // 2000 x (93.2125 + 20.1339)
inline constexpr double CostAfd = 22660;              // 2000 x (9.32 + 2.01)
inline constexpr double CostPresent = 28340;          // 2000 x (11.65 + 2.52)
inline constexpr double CostFullFlow = 37285;         // 4000 x 0.125 x 74.57, not rounded
inline constexpr double DemandReduction = 4.02678;    // 20.1339 - 16.10712 < 93.2125 - 74.57
inline constexpr double DemandSavings = 483.2136;     // 4.02678 x 12 x 10
inline constexpr double DemandChargeRebate = 201.339; // 4.02678 x 50
inline constexpr double CostSavings = 5680;           // 28340 - 22660
inline constexpr double EnergySavings = 45338.56;     // 226692.8 - 181354.24
inline constexpr double TotalSavings = 6163;          // 5680 + round(483.2136)
} // namespace Worked
