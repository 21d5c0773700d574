#pragma once

#include "workspace/dutylog/DutyLogSamples.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the logged value measures. Flow and speed are proportional to flow; power goes
// with the cube of flow.
enum class TLogQuantity
{
    Flow,
    Speed,
    Power,
};

inline constexpr int DutyLogRowCount = 10;

struct TDutyLogSettings
{
    TLogQuantity quantity = TLogQuantity::Flow;
    // Nothing: the largest value of the rows used.
    std::optional<TLogDecimal> fullScale;
    // Samples below this percent of full flow are off.
    TLogDecimal offBelow{5, 0};
};

// The duty cycle a log gives, with the figures behind it. Hours are not rounded.
struct TDutyLogResult
{
    std::size_t samples = 0;
    std::size_t dataLines = 0;
    std::size_t skipped = 0;
    std::size_t aboveFullScale = 0;
    double spanHours = 0;
    double operatingHours = 0;
    double offHours = 0;
    double gapHours = 0;
    int hoursPerYear = 0;
    TLogDecimal fullScale;
    // Row k (0-based) is the flow 100 - 10k: its whole-percent share of the operating
    // time (they add up to 100) and its operating hours.
    std::array<int, DutyLogRowCount> timePercent{};
    std::array<double, DutyLogRowCount> levelHours{};
    std::vector<TSkippedLine> firstSkipped;
    // How the log was read (TLogSamples).
    TLogMark decimalMark = TLogMark::Point;
    std::optional<TDateOrder> slashedOrder;
    std::size_t orderLine = 0;
    // What the user should know before taking the rows: DutyLogWarnings.
    std::vector<std::string> warnings;
};

inline constexpr int DutyLogRowFlow(int row)
{
    return 100 - 10 * row;
}

struct TDutyLogOutcome
{
    std::optional<TDutyLogResult> result;
    // Why the log was refused, saying which and where.
    std::string error;
    bool cancelled = false;
};

// The limits of the settings: a full scale above 0, an off threshold of 0 to 100 percent
// with at most 6 digits. Empty when they hold, else what is wrong.
std::string CheckDutyLogSettings(const TDutyLogSettings &settings);

// The duty cycle of the samples. Each sample lasts until the next one, the last one the
// median interval; a duration beyond 3 x the median is a gap, of which the sample keeps
// one median interval. A sample below the off threshold is off time, every other one
// operating time at its flow rounded to a level of 10 (halves up, 10 to 100).
TDutyLogOutcome BinDutyCycle(const TLogSamples &samples, const TDutyLogSettings &settings);

// A sample's flow in percent of full flow, clamped to 0 to 100; for the plot.
double LogFlowPercent(const TLogDecimal &value, const TLogDecimal &fullScale,
                      TLogQuantity quantity);

// The full scale that settings give for these samples; nothing when none is above 0.
std::optional<TLogDecimal> EffectiveFullScale(const TLogSamples &samples,
                                              const TDutyLogSettings &settings);

// A log named by its columns (header text or 1-based number; empty: the proposed one).
struct TDutyLogRequest
{
    std::string timeColumn;
    std::string valueColumn;
    TDateOrder dateOrder = TDateOrder::MonthFirst;
    TDutyLogSettings settings;
};

// Everything at once: layout, reading and binning of a log.
TDutyLogOutcome AnalyseDutyLog(const TLogSource &source, const TDutyLogRequest &request,
                               const TLogProgress &progress = {});

// The first skipped lines and why: "line 4: no number; line 9: no date and time".
std::string SkippedLinesText(const std::vector<TSkippedLine> &lines);

// What a log that was read should not hide: more than 1 % of its data lines skipped,
// with the count and the first lines.
std::vector<std::string> DutyLogWarnings(const TLogSamples &samples);
