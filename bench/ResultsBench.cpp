// Showing one system's results of a 250-system project: every result label and every
// result chart, without widgets.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/TextParameterFieldSource.h"
#include "workspace/model/Results.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

namespace {

constexpr int Systems = TNrxEnergyProjectAnalysis::SlotCount;
constexpr int Shown = 125;

// Fans with vanes or dampers, pumps with valves and across-the-line cooling towers.
void SetUpSystem(TNrxEnergySystemAnalysis &system, int k)
{
    system.SetDefaults();
    const int application = k % 3;
    const int flowType = application == 2 ? 4 : (application == 0 ? k % 2 : 0);
    system.SetApplicationType(application);
    system.SetFlowType(flowType);
    system.SetAcrossTheLine(flowType == 4);
    system.SetMotorPowerHp(static_cast<float>(5 + (k * 7) % 300));
    system.SetMotorEfficiency(static_cast<float>(88 + k % 8));
    system.SetNumberOfSystems(static_cast<std::int16_t>(1 + k % 4));
    system.SetHoursPerDay(static_cast<std::int16_t>(8 + k % 17));
    system.SetDaysPerWeek(static_cast<std::int16_t>(5 + k % 3));
    system.SetWeeksPerYear(52);
    system.SetUtilityRate(0.1f);
    system.SetUtilityAlternateRate(0.05f);
    system.SetDrivePrice(static_cast<float>(2000 + 37 * k));
    system.SetDriveInstallationCost(static_cast<float>(500 + 11 * k));
    system.SetMotorPowerRebate(static_cast<float>(k % 7) * 5);
    system.SetMotorPowerRebateInterval(static_cast<std::int16_t>(k % 5 == 0 ? 0 : 1));
}

struct TBenchProject
{
    TBenchProject()
    {
        FeatureSwitches() = TFeatureSwitches::RunTime();
        analysis.SetStartupDefaults();
        for (int point = 1; point <= 10; ++point) {
            const double flow = 1.1 - point / 10.0;
            for (int application = 1; application <= 3; ++application)
                analysis.SetCurveValue(application, 1, 97, point);
            analysis.SetCurveValue(1, 3, 0.5 + 0.5 * flow, point);
            analysis.SetCurveValue(1, 4, 0.4 + 0.6 * flow, point);
            analysis.SetCurveValue(2, 3, 0.3 + 0.7 * flow, point);
        }
        for (int k = 1; k <= Systems; ++k)
            SetUpSystem(*analysis.System(k), k);
        analysis.SetSystemCount(Systems);
        analysis.ApplyAllParameters();
        project.ProjectType = MultiSystemProject;
        fields = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
        parameters.Construct(fields.get(), nullptr);
        for (int id : {4, 5, 6, 7, 13}) {
            parameters.SetValue(id, static_cast<float>(parameters.Default(id)));
            parameters.ShowValue(id);
        }
        results = std::make_unique<TResults>(project, analysis, &parameters);
    }

    bool created = false;
    TNrxEnergyProjectAnalysis analysis{created};
    TProject project;
    std::unique_ptr<TTextParameterFieldSource> fields;
    TParameterTable parameters;
    std::unique_ptr<TResults> results;
};

// Showing a system again: its results and the project totals are cached.
void BM_ShowResultsWarm(benchmark::State &state)
{
    TBenchProject bench;
    bench.results->ShowResults(Shown);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.results->ShowResults(Shown));
}
BENCHMARK(BM_ShowResultsWarm)->Unit(benchmark::kMicrosecond);

// A step-2 rate that changed since the last showing: the shown system and the project
// totals over all 250 systems are computed again.
void BM_ShowResultsAfterRateChange(benchmark::State &state)
{
    TBenchProject bench;
    IParameterField *rate = bench.parameters.Field(4);
    bool high = false;
    for (auto _ : state) {
        high = !high;
        rate->SetText(high ? QStringLiteral("0.12") : QStringLiteral("0.10"));
        benchmark::DoNotOptimize(bench.results->ShowResults(Shown));
    }
}
BENCHMARK(BM_ShowResultsAfterRateChange)->Unit(benchmark::kMicrosecond);

// A program setting that changed (a CO2 factor): every system computes again for the
// project totals.
void BM_ShowResultsAfterSettingChange(benchmark::State &state)
{
    TBenchProject bench;
    bool high = false;
    for (auto _ : state) {
        high = !high;
        bench.analysis.SetCo2Factor(0, high ? 0.8 : 0.705);
        benchmark::DoNotOptimize(bench.results->ShowResults(Shown));
    }
}
BENCHMARK(BM_ShowResultsAfterSettingChange)->Unit(benchmark::kMicrosecond);

} // namespace
