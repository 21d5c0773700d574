// A year of one-minute samples (525,600 rows, about 20 MB) read and binned into the
// duty cycle: the whole command, and its reading and binning apart.
#include "workspace/dutylog/DutyLogRule.h"
#include "workspace/dutylog/DutyLogSession.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int Minutes = 365 * 24 * 60;

// A building-management trend: title lines, a header, the time, the flow with a daily
// and weekly pattern and its night shutdowns, the drive's speed and a status column.
const std::string &YearLog()
{
    static const std::string log = [] {
        std::string text = "AHU-2 supply fan trend export\nSite: Building 4, plant room\n"
                           "Timestamp,Flow (m3/h),Speed (rpm),Status\n";
        text.reserve(static_cast<std::size_t>(Minutes) * 40);
        char line[96];
        int day = 1, month = 1;
        static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int minute = 0; minute < Minutes; ++minute) {
            const int ofDay = minute % 1440;
            if (minute > 0 && ofDay == 0 && ++day > days[month - 1]) {
                day = 1;
                ++month;
            }
            const bool running = ofDay >= 6 * 60 && ofDay < 22 * 60;
            const double flow =
                running ? 4200 + 2600 * std::sin(ofDay * 0.0043) + (minute % 97) * 3.1 : 0;
            std::snprintf(line, sizeof line, "2026-%02d-%02d %02d:%02d:00,%.2f,%d,%d\n", month, day,
                          ofDay / 60, ofDay % 60, flow, static_cast<int>(flow / 5), running);
            text += line;
        }
        return text;
    }();
    return log;
}

void BM_DutyLogYearReadAndBinned(benchmark::State &state)
{
    const std::string &log = YearLog();
    const TLogSource source = TLogSource::Bytes(log);
    for (auto _ : state) {
        TDutyLogOutcome outcome = AnalyseDutyLog(source, {});
        benchmark::DoNotOptimize(outcome);
        if (!outcome.result || outcome.result->samples != Minutes)
            state.SkipWithError("the log was not read whole");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(log.size()));
}
BENCHMARK(BM_DutyLogYearReadAndBinned)->Unit(benchmark::kMillisecond);

// What a change of quantity, full scale or threshold costs in the window.
void BM_DutyLogYearBinnedAgain(benchmark::State &state)
{
    TDutyLogSession session;
    session.Open(TLogSource::Bytes(YearLog()));
    session.Read(session.Layout().timeColumn, session.Layout().valueColumn, TDateOrder::MonthFirst);
    TDutyLogSettings settings;
    settings.quantity = TLogQuantity::Power;
    for (auto _ : state) {
        TDutyLogOutcome outcome = session.Bin(settings);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_DutyLogYearBinnedAgain)->Unit(benchmark::kMillisecond);

} // namespace
