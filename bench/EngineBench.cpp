// Computing a full 250-system project from a cold cache, and reading from a warm one.
#include "engine/NrxEnergyProjectAnalysis.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

namespace {

// The loops below run k from 1 to this count, so slots are numbered from 1 and every slot of the
// project is filled and read.
constexpr int Systems = TNrxEnergyProjectAnalysis::SlotCount;

void SetCurves(TNrxEnergyProjectAnalysis &project)
{
    // Ten curve points, with flow at point p equal to 1.1 - p/10: point 1 gives 1.0 and point 10
    // gives 0.1. Curve 1 of each of the three applications falls from 96.5 to 92, and the three
    // flow-dependent curves fall with flow; for example, the inlet vane is 1.0 at point 1 and 0.55
    // at point 10.
    for (int point = 1; point <= 10; ++point) {
        const double flow = 1.1 - point / 10.0;
        for (int application = 1; application <= 3; ++application)
            project.SetCurveValue(application, 1, 97 - point / 2.0, point);
        project.SetCurveValue(1, 3, 0.5 + 0.5 * flow, point); // inlet vane
        project.SetCurveValue(1, 4, 0.4 + 0.6 * flow, point); // outlet damper
        project.SetCurveValue(2, 3, 0.3 + 0.7 * flow, point); // throttling valve
    }
}

// Fans with vanes or dampers, pumps with valves and across-the-line cooling towers, of
// different sizes, unit counts, tariffs and rebates.
void SetUpSystem(TNrxEnergySystemAnalysis &system, int k)
{
    system.SetDefaults();
    // k cycles the application through 1, 2, 0. Application 2 always gets flow type 4 and
    // across-the-line. Application 0 alternates flow types 1 and 0 (k=3 gives 1, k=6 gives 0), and
    // application 1 keeps flow type 0.
    const int application = k % 3;
    system.SetApplicationType(application);
    const int flowType = application == 2 ? 4 : (application == 0 ? k % 2 : 0);
    system.SetFlowType(flowType);
    system.SetAcrossTheLine(flowType == 4);
    // The size is 5 + (7k mod 300), so it ranges from 5 to 304 hp: k=1 gives 12, and k=43 wraps to
    // 6.
    system.SetMotorPowerHp(static_cast<float>(5 + (k * 7) % 300));
    system.SetMotorEfficiency(static_cast<float>(88 + k % 8));
    system.SetNumberOfSystems(static_cast<std::int16_t>(1 + k % 4));
    system.SetHoursPerDay(static_cast<std::int16_t>(8 + k % 17));
    system.SetDaysPerWeek(static_cast<std::int16_t>(5 + k % 3));
    system.SetWeeksPerYear(52);
    // The rate steps through 0.08 to 0.12 as k mod 5 goes from 0 to 4.
    system.SetUtilityRate(0.08f + static_cast<float>(k % 5) / 100);
    system.SetUtilityAlternateRate(0.05f);
    // Exactly one entry, from 1 to 10 and chosen by k, is marked as peak.
    system.SetIsPeak(1 + k % 10, true);
    system.SetDemandCharge(static_cast<float>(k % 12));
    system.SetDemandChargeRebate(static_cast<float>(k % 3) * 10);
    system.SetDemandChargeUnit(k % 2);
    system.SetDrivePrice(static_cast<float>(2000 + 37 * k));
    system.SetDriveInstallationCost(static_cast<float>(500 + 11 * k));
    system.SetMotorPowerRebate(static_cast<float>(k % 7) * 5);
    system.SetMotorPowerRebatePer(k % 2);
    // Every fifth system (k divisible by 5) gets interval 0, and all others get 1.
    system.SetMotorPowerRebateInterval(static_cast<std::int16_t>(k % 5 == 0 ? 0 : 1));
}

std::unique_ptr<TNrxEnergyProjectAnalysis> MakeProject()
{
    bool created = false;
    // The constructor takes this flag by reference; its value is not read afterwards.
    auto project = std::make_unique<TNrxEnergyProjectAnalysis>(created);
    project->SetStartupDefaults();
    SetCurves(*project);
    for (int k = 1; k <= Systems; ++k)
        SetUpSystem(*project->System(k), k);
    project->SetSystemCount(Systems);
    project->SetIncentiveRebate(1000);
    // Runs only after the curves, all slots, the system count and the rebate are set, so it sees
    // the finished project.
    project->ApplyAllParameters();
    return project;
}

// One value of every family of one system, so that each family is computed once.
double ReadEveryFamily(const TNrxEnergySystemAnalysis &s)
{
    // The fixed arguments 3 and 2 pick one value per family. The sum only keeps the reads from
    // being discarded.
    double sum = s.AnnualHours() + s.TimeAt(3, 2) + s.HoursAt(3, 2) + s.FlowAt(3, 2) +
                 s.ShaftPowerAt(3, 2) + s.PowerAt(3, 2) + s.HourlyCostAt(3, 2) + s.CostAt(3, 2) +
                 s.EnergyAt(3, 2) + s.AnnualCost(3) + s.AnnualEnergy(3) + s.DemandReduction(3) +
                 s.DemandSavings(3) + s.DemandChargeRebateAmount(3) + s.CostSavings(3) +
                 s.EnergySavings(3) + s.TotalSavings(3) + s.NetDriveCost() + s.InstallationCost() +
                 s.MotorPowerRebateAmount() + s.Payback(3) + s.Co2Factor() + s.AnnualCo2(3) +
                 s.Co2Savings(3) + s.Co2At(3, 2) + s.EnergyDifferenceAt(3, 2);
    sum += s.EnergySavingsColumn(3, 2) + s.EquipmentCostColumn(3, 2) +
           s.InstallationCostColumn(3, 2) + s.DemandSavingsColumn(3, 2) + s.RebatesColumn(3, 2) +
           s.EquipmentAndInstallationColumn(3, 2) + s.TotalSavingsColumn(3, 2) +
           s.NetCashFlowColumn(3, 2);
    return sum;
}

double ReadEveryTotal(const TNrxEnergyProjectAnalysis &p)
{
    return p.AnnualCo2Total(3) + p.AnnualEnergyTotal(3) + p.Co2SavingsTotal(3) +
           p.TotalSavingsTotal(3) + p.CostSavingsTotal(3) + p.EnergySavingsTotal(3) +
           p.PaybackTotal(3) + p.EquipmentCostTotal(3, 2) + p.EquipmentAndInstallationTotal(3, 2) +
           p.InstallationCostTotal(3, 2) + p.EnergySavingsColumnTotal(3, 2) +
           p.DemandSavingsColumnTotal(3, 2) + p.IncentiveRebateColumn(3, 2) + p.RebatesTotal(3, 2) +
           p.NetCashFlowTotal(3, 2);
}

// A program-setup change (the power factor) reaches every system and drops every cache;
// then every family of every system and every total is computed again.
void BM_ColdFullProject(benchmark::State &state)
{
    auto project = MakeProject();
    // Alternating 0.97 and 0.98 makes every iteration set a value different from the last one, so
    // each iteration starts from a real setup change.
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        project->SetPowerFactor(flip ? 0.97 : 0.98);
        double sum = 0;
        for (int k = 1; k <= Systems; ++k)
            sum += ReadEveryFamily(*project->System(k));
        sum += ReadEveryTotal(*project);
        benchmark::DoNotOptimize(sum);
    }
    // Items are counted per system, so the reported rate is systems per second.
    state.SetItemsProcessed(state.iterations() * Systems);
}
BENCHMARK(BM_ColdFullProject)->Unit(benchmark::kMicrosecond);

// The totals alone pull every family they need from every system.
void BM_ColdTotalsOnly(benchmark::State &state)
{
    auto project = MakeProject();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        project->SetPowerFactor(flip ? 0.97 : 0.98);
        // No system is read directly here; the totals alone decide what is computed.
        benchmark::DoNotOptimize(ReadEveryTotal(*project));
    }
}
BENCHMARK(BM_ColdTotalsOnly)->Unit(benchmark::kMicrosecond);

void BM_WarmSystemValue(benchmark::State &state)
{
    auto project = MakeProject();
    const TNrxEnergySystemAnalysis &system = *project->System(17);
    // This first read outside the loop fills the cache, so the loop times only warm reads of the
    // same value.
    system.PowerAt(3, 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(system.PowerAt(3, 5));
}
BENCHMARK(BM_WarmSystemValue);

void BM_WarmProjectTotal(benchmark::State &state)
{
    auto project = MakeProject();
    // Warms the total once, so the loop measures a cached project total.
    project->NetCashFlowTotal(3, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(project->NetCashFlowTotal(3, 4));
}
BENCHMARK(BM_WarmProjectTotal);

} // namespace

// The system editor's save and the reader's item end: a record copied over another that
// differs in every field, compared, and set back to its defaults.
void BM_SystemAssignSameAsDefaults(benchmark::State &state)
{
    auto project = MakeProject();
    bool created = false;
    // A standalone record, not one of the project's slots, so copying into it leaves the project
    // untouched.
    TNrxEnergySystem scratch(created);
    for (auto _ : state) {
        bool same = true;
        for (int k = 1; k <= Systems; ++k) {
            scratch.Assign(project->System(k));
            bool compared = false;
            // SameAs is written before && same so that it still runs after an earlier mismatch.
            // same ends true only if every copy equals its source.
            same = scratch.SameAs(project->System(k), compared) && same;
            // The neighbour is 1 + k mod Systems, so the last system is compared with system 1.
            // The copy must differ from it.
            same = !scratch.SameAs(project->System(1 + k % Systems), compared) && same;
            // Resets the scratch so each Assign copies over defaults, not over the previous
            // system.
            scratch.SetDefaults();
        }
        benchmark::DoNotOptimize(same);
    }
    state.SetItemsProcessed(state.iterations() * Systems);
}
BENCHMARK(BM_SystemAssignSameAsDefaults)->Unit(benchmark::kMicrosecond);
