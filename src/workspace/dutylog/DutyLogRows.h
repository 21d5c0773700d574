#pragma once

#include "workspace/dutylog/DutyLogNumber.h"
#include "workspace/dutylog/DutyLogTime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Why a data line was not used.
enum class TSkipReason
{
    MissingField, // the line ends before the time or the value column
    NoTime,       // the time column holds no date with a time
    NoValue,      // the value column holds no number, or one with the other decimal mark
    RepeatedTime, // an earlier line has the same time
};

std::string SkipReasonText(TSkipReason reason);

struct TSkippedLine
{
    std::size_t line = 0;
    TSkipReason reason = TSkipReason::NoTime;

    bool operator==(const TSkippedLine &) const = default;
};

// At most this many rows are kept: three years of one-second samples, 1.6 GB of rows.
// A larger log is refused before it takes the memory.
inline constexpr std::size_t MaxLogRows = 100'000'000;

// The rows of a log, 16 bytes each, kept in blocks so that no reallocation ever needs
// twice the memory. While the log is read a row holds its time as written, because
// which part of a slashed date is the day is settled by the whole column, and its value
// with the decimal mark it was written with, because the column's mark is settled the
// same way; Finish then turns them into the rows used: times in seconds, sorted, one
// per time.
class TLogRows
{
public:
    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    TLogSeconds Time(std::size_t i) const;
    TLogDecimal Value(std::size_t i) const;

    // Twice the median interval between neighbouring rows, exact in half seconds; at
    // least two rows.
    std::int64_t TwiceMedianInterval() const;

    // A row as written on line `line`; lines come in increasing order.
    void Append(const TLogTime &time, const TLogNumber &number, std::size_t line);
    // Slashed dates in `order`; values written with a mark other than `mark` dropped.
    // Rows sorted by time keep the first line of each time. `dropped` is told each line
    // left out.
    void Finish(TDateOrder order, TLogMark mark,
                const std::function<void(std::size_t, TSkipReason)> &dropped);
    void Clear();

private:
    struct TPacked
    {
        std::uint64_t time = 0;
        std::uint64_t value = 0;
    };

    std::size_t LineOf(std::size_t row) const;
    bool Dead(std::size_t row) const { return (rows_[row].time & 1) != 0; }
    void Reorder(std::vector<std::uint32_t> &order, std::size_t kept);
    std::uint64_t KthInterval(std::size_t k) const;

    std::deque<TPacked> rows_;
    // (row, line) wherever a row's line is not the one after the previous row's, so any
    // row's line can be found while the rows are in file order.
    std::vector<std::pair<std::size_t, std::size_t>> lines_;
    std::size_t lastLine_ = 0;
};
