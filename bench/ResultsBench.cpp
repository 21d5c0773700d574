// Showing one system's results of a 250-system project: every result label and every
// result chart, without widgets.
#include "ResultsBenchProject.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Shown = 125;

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
