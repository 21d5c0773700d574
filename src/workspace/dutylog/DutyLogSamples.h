#pragma once

#include "workspace/dutylog/DutyLogLayout.h"
#include "workspace/dutylog/DutyLogRows.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The usable rows sorted by time, one per time (the first in the file), and what was
// skipped: every other data line (those after the header).
struct TLogSamples
{
    TLogRows rows;
    std::size_t dataLines = 0;
    std::size_t skipped = 0;
    // The first skipped lines by line number.
    std::vector<TSkippedLine> firstSkipped;
    // The value column's decimal mark, as most of its values write it.
    TLogMark decimalMark = TLogMark::Point;
    // How slashed dates were read, when the column has them, and the line whose date
    // demanded it (0: none did, the order asked for was taken).
    std::optional<TDateOrder> slashedOrder;
    std::size_t orderLine = 0;
    // Why the log was refused while being read; the rows are then empty.
    std::string error;
    bool cancelled = false;
};

// How many skipped lines are kept for the message.
inline constexpr std::size_t ShownSkippedLines = 5;

// Told the share of the file read (0 to 1) now and then; returns false to cancel.
using TLogProgress = std::function<bool(double)>;

// Reads the log as a stream: only its rows are kept. The decimal mark is that of most of
// the column's values; a slashed date with a part above 12 settles the order of the
// whole column (a column with both orders is refused), and `order` serves only when no
// date does.
TLogSamples ReadLogSamples(const TLogSource &source, const TLogLayout &layout,
                           std::size_t timeColumn, std::size_t valueColumn, TDateOrder order,
                           const TLogProgress &progress = {});
