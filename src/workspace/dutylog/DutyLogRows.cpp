/*
 * Holds a log's rows compactly and then puts them in time order. Append encodes each row as three
 * varints (time step with flags, mantissa, exponent step) into 64 KiB blocks, and notes which file
 * line the row came from. Finish, called once after the last Append, applies the chosen date order
 * and mark and drops conflicting and repeated rows. It then rebuilds the rows in ascending order
 * with flags cleared and takes the median interval. Steps run on across blocks, and each block
 * also keeps its own start state.
 */
#include "workspace/dutylog/DutyLogRows.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

constexpr std::size_t BlockBytes = std::size_t{64} << 10;
// A row's three numbers take at most 10 bytes each.
constexpr std::size_t MaxRowBytes = 30;

// The low two flag bits hold the mark a value was written with, and the third flags a slashed date
// whose order is not settled. The flags sit under the time step in the row's first varint.
constexpr unsigned MarkFlags = 3;
constexpr unsigned EitherOrderFlag = 4;
constexpr int FlagBits = 3;

// Small values of either sign get small codes, with 0, -1, 1 and -2 becoming 0, 1, 2 and 3, so a
// backward step stays short.
std::uint64_t Zigzag(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t Unzigzag(std::uint64_t value)
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// Writes seven bits per byte, lowest first, with the high bit set on every byte but the last: 300
// is written as 0xAC 0x02.
std::size_t PutVarint(std::uint8_t *out, std::uint64_t value)
{
    std::size_t n = 0;
    while (value >= 0x80) {
        out[n++] = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    out[n++] = static_cast<std::uint8_t>(value);
    return n;
}

// Advances in past the value. It reads until a byte below 0x80, so it must be given bytes that
// PutVarint wrote.
std::uint64_t GetVarint(const std::uint8_t *&in)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *in++;
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return value;
    }
}

// A row laid out flat for sorting, 16 bytes: the mantissa (16 digits and a sign fit 55
// bits) above the exponent's 9 bits.
struct TFlatRow
{
    TLogSeconds time = 0;
    std::uint64_t value = 0;
};

constexpr int ExponentBits = 9;

// The exponent, shifted from -256..255 to 0..511, fills the low 9 bits, and the signed mantissa
// sits above them.
std::uint64_t PackValue(const TLogDecimal &value)
{
    return static_cast<std::uint64_t>(value.mantissa) << ExponentBits |
           static_cast<std::uint64_t>(value.exponent - LogDecimalMinExponent);
}

TLogDecimal UnpackValue(std::uint64_t value)
{
    return {static_cast<std::int64_t>(value) >> ExponentBits,
            static_cast<int>(value & ((1U << ExponentBits) - 1)) + LogDecimalMinExponent};
}

} // namespace

// A row never straddles two blocks. firstRow is the overall index of the block's first row, and
// used is the number of bytes filled.
struct TLogRows::TBlock
{
    // Where the steps of the first row start from, so a block can be read on its own.
    TLogSeconds startTime = 0;
    int startExponent = 0;
    std::size_t firstRow = 0;
    std::size_t used = 0;
    std::uint8_t bytes[BlockBytes];
};

std::string SkipReasonText(TSkipReason reason)
{
    switch (reason) {
    case TSkipReason::MissingField:
        return "too few fields";
    case TSkipReason::NoTime:
        return "no date and time";
    case TSkipReason::NoValue:
        return "no number";
    case TSkipReason::RepeatedTime:
        return "repeated time";
    }
    return {};
}

TLogRows::TLogRows() = default;
TLogRows::~TLogRows() = default;
TLogRows::TLogRows(TLogRows &&) noexcept = default;
TLogRows &TLogRows::operator=(TLogRows &&) noexcept = default;

// Advances the caller's running time and exponent by the row's stored steps, so rows decode only
// in order from a known state. Returns where the next row starts.
const std::uint8_t *TLogRows::Decode(const std::uint8_t *in, TLogSeconds &time, int &exponent,
                                     TStored &row)
{
    const std::uint64_t head = GetVarint(in);
    const std::int64_t mantissa = Unzigzag(GetVarint(in));
    exponent += static_cast<int>(Unzigzag(GetVarint(in)));
    time += Unzigzag(head >> FlagBits);
    row.time = time;
    row.value = {mantissa, exponent};
    row.flags = static_cast<unsigned>(head & ((1U << FlagBits) - 1));
    return in;
}

bool TLogRows::TCursor::NextStored(TStored &row)
{
    const auto &blocks = rows_->blocks_;
    // time_ and exponent_ run on across blocks unchanged, since Put encodes a block's first row
    // against the previous block's last one.
    while (block_ < blocks.size() && pos_ == blocks[block_]->used) {
        ++block_;
        pos_ = 0;
    }
    if (block_ == blocks.size())
        return false;
    const std::uint8_t *start = blocks[block_]->bytes;
    pos_ = static_cast<std::size_t>(Decode(start + pos_, time_, exponent_, row) - start);
    return true;
}

bool TLogRows::TCursor::Next(TLogRow &row)
{
    TStored stored;
    if (!NextStored(stored))
        return false;
    row = {stored.time, stored.value};
    return true;
}

std::size_t TLogRows::Bytes() const
{
    return blocks_.size() * sizeof(TBlock) + lines_.capacity() * sizeof(lines_.front());
}

void TLogRows::Put(const TStored &row)
{
    // The row is encoded into a scratch buffer first, so its length is known before a block is
    // chosen. A row that does not fit opens a new block that starts from the state just before it.
    std::array<std::uint8_t, MaxRowBytes> bytes{};
    std::size_t n = PutVarint(bytes.data(), Zigzag(row.time - lastTime_) << FlagBits | row.flags);
    n += PutVarint(bytes.data() + n, Zigzag(row.value.mantissa));
    n += PutVarint(bytes.data() + n, Zigzag(row.value.exponent - lastExponent_));
    if (blocks_.empty() || blocks_.back()->used + n > BlockBytes) {
        blocks_.push_back(std::make_unique<TBlock>());
        blocks_.back()->startTime = lastTime_;
        blocks_.back()->startExponent = lastExponent_;
        blocks_.back()->firstRow = size_;
    }
    TBlock &block = *blocks_.back();
    std::memcpy(block.bytes + block.used, bytes.data(), n);
    block.used += n;
    lastTime_ = row.time;
    lastExponent_ = row.value.exponent;
    ++size_;
}

void TLogRows::Append(const TLogTime &time, const TLogNumber &number, std::size_t line)
{
    if (size_ == 0 || line != lastLine_ + 1)
        lines_.emplace_back(size_, line);
    lastLine_ = line;
    // A slashed date that gets no order from DemandedOrder is stored month-first and flagged, so
    // Finish can swap it if day-first is chosen.
    const std::optional<TDateOrder> demanded = DemandedOrder(time);
    const bool eitherOrder = time.slashed && !demanded;
    Put({LogSeconds(time, demanded.value_or(TDateOrder::MonthFirst)), number.value,
         static_cast<unsigned>(number.mark) | (eitherOrder ? EitherOrderFlag : 0)});
}

std::size_t TLogRows::LineOf(std::size_t row) const
{
    const auto after =
        std::upper_bound(lines_.begin(), lines_.end(), row,
                         [](std::size_t r, const std::pair<std::size_t, std::size_t> &anchor) {
                             return r < anchor.first;
                         });
    const auto &anchor = *(after - 1);
    return anchor.second + (row - anchor.first);
}

void TLogRows::Drain(const std::function<void(std::size_t, const TStored &)> &take)
{
    // Frees each block once it is read, so the rows being rebuilt and the rows still left are not
    // both held in full.
    TLogSeconds time = 0;
    int exponent = 0;
    std::size_t index = 0;
    for (std::unique_ptr<TBlock> &block : blocks_) {
        const std::uint8_t *in = block->bytes;
        const std::uint8_t *end = in + block->used;
        TStored row;
        while (in < end) {
            in = Decode(in, time, exponent, row);
            take(index++, row);
        }
        block.reset();
    }
    blocks_.clear();
}

void TLogRows::DrainBackwards(const std::function<void(std::size_t, const TStored &)> &take)
{
    std::vector<TStored> block;
    // Blocks are taken last first. Each is decoded on its own from its start state into a scratch
    // vector, then handed over in reverse with its overall indexes, so only one block is expanded
    // at a time.
    for (std::size_t k = blocks_.size(); k-- > 0;) {
        TLogSeconds time = blocks_[k]->startTime;
        int exponent = blocks_[k]->startExponent;
        const std::uint8_t *in = blocks_[k]->bytes;
        const std::uint8_t *end = in + blocks_[k]->used;
        block.clear();
        while (in < end) {
            block.emplace_back();
            in = Decode(in, time, exponent, block.back());
        }
        for (std::size_t j = block.size(); j-- > 0;)
            take(blocks_[k]->firstRow + j, block[j]);
        blocks_[k].reset();
    }
    blocks_.clear();
}

void TLogRows::Finish(TDateOrder order, TLogMark mark,
                      const std::function<void(std::size_t, TSkipReason)> &dropped)
{
    // Gives the time a row keeps under the chosen order, or nothing when the row was written with
    // the other mark. A row with no mark fits either.
    const auto used = [order, mark](const TStored &row) -> std::optional<TLogSeconds> {
        const auto written = static_cast<TLogMark>(row.flags & MarkFlags);
        if (written != TLogMark::None && written != mark)
            return std::nullopt;
        const bool swap = (row.flags & EitherOrderFlag) != 0 && order == TDateOrder::DayFirst;
        return swap ? SwapMonthAndDay(row.time) : row.time;
    };

    // Rows that will be dropped are passed over. Equal neighbours count as both ascending and
    // descending, and the scan stops once neither holds; a single time, or no rows at all, takes
    // the ascending path.
    bool ascending = true, descending = true;
    {
        std::optional<TLogSeconds> previous;
        TCursor cursor = Rows();
        TStored row;
        while ((ascending || descending) && cursor.NextStored(row)) {
            const std::optional<TLogSeconds> time = used(row);
            if (!time)
                continue;
            ascending = ascending && (!previous || *previous <= *time);
            descending = descending && (!previous || *previous >= *time);
            previous = time;
        }
    }

    TLogRows out;
    if (ascending) {
        // Loggers write in order: each row is taken or left as it comes, and every block
        // read is freed before the next is written, so the rows are held once.
        std::optional<TLogSeconds> last;
        Drain([&](std::size_t index, const TStored &row) {
            const std::optional<TLogSeconds> time = used(row);
            if (!time) {
                dropped(LineOf(index), TSkipReason::NoValue);
            } else if (last && *time == *last) {
                dropped(LineOf(index), TSkipReason::RepeatedTime);
            } else {
                out.Put({*time, row.value, 0});
                last = time;
            }
        });
    } else if (descending) {
        // Exports that list the newest row first are read from their end, block by block.
        // Of equal times the row read last came first in the file, so each one waits
        // until the next time differs.
        std::optional<std::pair<std::size_t, TStored>> waiting;
        // Drops here are reported from the last line first. As in the ascending path, the file's
        // first of equal times is kept.
        DrainBackwards([&](std::size_t index, const TStored &row) {
            const std::optional<TLogSeconds> time = used(row);
            if (!time) {
                dropped(LineOf(index), TSkipReason::NoValue);
                return;
            }
            if (waiting && waiting->second.time != *time)
                out.Put(waiting->second);
            else if (waiting)
                dropped(LineOf(waiting->first), TSkipReason::RepeatedTime);
            waiting = {index, {*time, row.value, 0}};
        });
        if (waiting)
            out.Put(waiting->second);
    } else {
        // Merged or hand-edited logs: the rows are laid out flat and sorted through their
        // indexes, equal times in file order so that the first of them stays.
        std::vector<TFlatRow> flat;
        // flat keeps every row at its own index, dropped ones as well, so the indexes in byTime
        // address it. byTime holds only the rows kept.
        flat.reserve(size_);
        std::vector<std::uint32_t> byTime;
        byTime.reserve(size_);
        Drain([&](std::size_t index, const TStored &row) {
            const std::optional<TLogSeconds> time = used(row);
            if (!time)
                dropped(LineOf(index), TSkipReason::NoValue);
            else
                byTime.push_back(static_cast<std::uint32_t>(index));
            flat.push_back({time.value_or(0), PackValue(row.value)});
        });
        std::sort(byTime.begin(), byTime.end(), [&flat](std::uint32_t a, std::uint32_t b) {
            return flat[a].time < flat[b].time || (flat[a].time == flat[b].time && a < b);
        });
        // Mark conflicts were reported as they were read, in line order; repeats are reported
        // here, in time order.
        for (std::size_t k = 0; k < byTime.size(); ++k) {
            const TFlatRow &row = flat[byTime[k]];
            if (k > 0 && row.time == flat[byTime[k - 1]].time)
                dropped(LineOf(byTime[k]), TSkipReason::RepeatedTime);
            else
                out.Put({row.time, UnpackValue(row.value), 0});
        }
    }
    *this = std::move(out);
    // The rows now ascend strictly, so every interval is positive.
    FindMedian();
}

void TLogRows::Clear()
{
    *this = TLogRows();
}

// Finds the k-th smallest interval between neighbouring rows, counting from 0, by radix selection.
// After finding the largest interval, each pass counts the intervals that agree with the bytes
// fixed so far, grouped by their next byte. It then walks those counts to the byte that holds the
// k-th. k must be below the number of intervals.
std::uint64_t TLogRows::KthInterval(std::size_t k) const
{
    // Each pass reads the intervals afresh from the rows, so none is copied.
    const auto forEachInterval = [this](const auto &take) {
        TCursor cursor = Rows();
        TLogRow row, next;
        cursor.Next(row);
        while (cursor.Next(next)) {
            take(static_cast<std::uint64_t>(next.time - row.time));
            row = next;
        }
    };
    std::uint64_t largest = 0;
    forEachInterval([&largest](std::uint64_t v) { largest = std::max(largest, v); });
    // Narrowed down a byte at a time from the largest's top byte.
    int shift = 0;
    // Starts at the largest interval's top byte: a largest of 300 starts at shift 8.
    while (shift < 56 && (largest >> (shift + 8)) != 0)
        shift += 8;
    std::uint64_t prefix = 0;
    for (;;) {
        // fixed masks the bytes above the one being counted. At shift 56 there are none, and
        // shifting by 64 bits is avoided.
        const std::uint64_t fixed = shift + 8 >= 64 ? 0 : ~((std::uint64_t{1} << (shift + 8)) - 1);
        std::array<std::size_t, 256> counts{};
        forEachInterval([&](std::uint64_t v) {
            if ((v & fixed) == prefix)
                ++counts[(v >> shift) & 0xFF];
        });
        std::size_t digit = 0;
        // With intervals 60, 60 and 120 and k = 1, the walk passes the empty counts and stops at
        // byte 60, since 1 < 2, returning 60.
        while (k >= counts[digit]) {
            k -= counts[digit];
            ++digit;
        }
        prefix |= static_cast<std::uint64_t>(digit) << shift;
        if (shift == 0)
            return prefix;
        shift -= 8;
    }
}

void TLogRows::FindMedian()
{
    // Keeping twice the median keeps an even count whole: intervals 60, 60, 120 and 120 give 60 +
    // 120 = 180. Fewer than two rows leave it at 0.
    twiceMedian_ = 0;
    if (size_ < 2)
        return;
    const std::size_t count = size_ - 1;
    const std::size_t middle = count / 2;
    if (count % 2 == 1)
        twiceMedian_ = static_cast<std::int64_t>(2 * KthInterval(middle));
    else
        twiceMedian_ = static_cast<std::int64_t>(KthInterval(middle - 1) + KthInterval(middle));
}
