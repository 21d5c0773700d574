#pragma once

#include "workspace/dutylog/DutyLogNumber.h"
#include "workspace/dutylog/DutyLogTime.h"

#include <cstdint>
#include <functional>
#include <memory>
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

// One usable row: its time and its value as written.
struct TLogRow
{
    TLogSeconds time = 0;
    TLogDecimal value;

    bool operator==(const TLogRow &) const = default;
};

// At most this many rows are kept: three years of one-second samples, some 400 MB of
// rows. A larger log is refused before it takes more memory.
inline constexpr std::size_t MaxLogRows = 100'000'000;

// The rows of a log, compressed: each row is the step from the row before in time and
// exponent and its mantissa, as variable-length numbers, 4 to 6 bytes for a logger's
// row; kept in blocks, so no reallocation ever needs twice the memory. They are read in
// order with a cursor, which is all the rule needs.
//
// While the log is read, a row holds its time with a slashed date that could be either
// order read month first, because the whole column settles the order, and the decimal
// mark of its value, because the column's mark is settled the same way; Finish then
// turns them into the rows used: times in the column's order, sorted, one per time.
class TLogRows
{
    // A row as stored: with the flags of a row as written (the mark, and whether a
    // slashed date could be either order), none once finished.
    struct TStored
    {
        TLogSeconds time = 0;
        TLogDecimal value;
        unsigned flags = 0;
    };

public:
    class TCursor
    {
    public:
        // The next row; false after the last.
        bool Next(TLogRow &row);

    private:
        friend class TLogRows;
        explicit TCursor(const TLogRows &rows) : rows_(&rows) {}
        bool NextStored(TStored &row);

        const TLogRows *rows_;
        std::size_t block_ = 0;
        std::size_t pos_ = 0;
        TLogSeconds time_ = 0;
        int exponent_ = 0;
    };

    TLogRows();
    ~TLogRows();
    TLogRows(TLogRows &&) noexcept;
    TLogRows &operator=(TLogRows &&) noexcept;
    TLogRows(const TLogRows &) = delete;
    TLogRows &operator=(const TLogRows &) = delete;

    TCursor Rows() const { return TCursor(*this); }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // The memory the rows hold, in bytes.
    std::size_t Bytes() const;
    // Twice the median interval between neighbouring rows, exact in half seconds; 0
    // with fewer than two rows. Found once, by Finish.
    std::int64_t TwiceMedianInterval() const { return twiceMedian_; }

    // A row as written on line `line`; lines come in increasing order.
    void Append(const TLogTime &time, const TLogNumber &number, std::size_t line);
    // Slashed dates in `order`; values written with a mark other than `mark` dropped.
    // Rows sorted by time keep the first line of each time. `dropped` is told each line
    // left out.
    void Finish(TDateOrder order, TLogMark mark,
                const std::function<void(std::size_t, TSkipReason)> &dropped);
    void Clear();

private:
    struct TBlock;

    static const std::uint8_t *Decode(const std::uint8_t *in, TLogSeconds &time, int &exponent,
                                      TStored &row);
    void Put(const TStored &row);
    // Reads the rows in order, or from the last to the first, with their index; each
    // block is freed once read.
    void Drain(const std::function<void(std::size_t, const TStored &)> &take);
    void DrainBackwards(const std::function<void(std::size_t, const TStored &)> &take);
    std::size_t LineOf(std::size_t row) const;
    std::uint64_t KthInterval(std::size_t k) const;
    void FindMedian();

    std::vector<std::unique_ptr<TBlock>> blocks_;
    std::size_t size_ = 0;
    TLogSeconds lastTime_ = 0;
    int lastExponent_ = 0;
    std::int64_t twiceMedian_ = 0;
    // (row, line) wherever a row's line is not the one after the previous row's, so any
    // row's line can be found while the rows are in file order.
    std::vector<std::pair<std::size_t, std::size_t>> lines_;
    std::size_t lastLine_ = 0;
};
