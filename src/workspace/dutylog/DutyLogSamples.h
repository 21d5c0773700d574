#pragma once

#include "workspace/dutylog/DutyLogLayout.h"
#include "workspace/dutylog/DutyLogNumber.h"

#include <functional>
#include <string>
#include <vector>

// One usable row: its time and its value as written.
struct TLogSample
{
    TLogSeconds time = 0;
    TLogDecimal value;
};

// Why a data line was not used.
enum class TSkipReason
{
    MissingField, // the line ends before the time or the value column
    NoTime,       // the time column holds no date with a time
    NoValue,      // the value column holds no number
    RepeatedTime, // an earlier line has the same time
};

std::string SkipReasonText(TSkipReason reason);

struct TSkippedLine
{
    std::size_t line = 0;
    TSkipReason reason = TSkipReason::NoTime;
};

// The usable rows sorted by time, one per time (the first in the file), and what was
// skipped: every other data line from the first data row on.
struct TLogSamples
{
    std::vector<TLogSample> samples;
    std::size_t skipped = 0;
    // The first skipped lines by line number.
    std::vector<TSkippedLine> firstSkipped;
    bool cancelled = false;
};

// How many skipped lines are kept for the message.
inline constexpr std::size_t ShownSkippedLines = 5;

// Told the share of the file read (0 to 1) now and then; returns false to cancel.
using TLogProgress = std::function<bool(double)>;

TLogSamples ReadLogSamples(const TLogText &text, const TLogLayout &layout, std::size_t timeColumn,
                           std::size_t valueColumn, TDateOrder order,
                           const TLogProgress &progress = {});
