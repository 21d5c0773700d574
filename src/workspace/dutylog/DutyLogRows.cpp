#include "workspace/dutylog/DutyLogRows.h"

#include <algorithm>
#include <array>

namespace {

// A time as written: year 14 bits, first and second part 5 bits each, second of the day
// 17 bits, slashed 1 bit, the value's decimal mark 2 bits.
constexpr int MarkBits = 2;
constexpr int SlashedShift = MarkBits;
constexpr int SecondOfDayShift = SlashedShift + 1;
constexpr int SecondShift = SecondOfDayShift + 17;
constexpr int FirstShift = SecondShift + 5;
constexpr int YearShift = FirstShift + 5;

std::uint64_t Field(std::uint64_t word, int shift, int bits)
{
    return (word >> shift) & ((std::uint64_t{1} << bits) - 1);
}

std::uint64_t PackWritten(const TLogTime &time, TLogMark mark)
{
    return static_cast<std::uint64_t>(time.year) << YearShift |
           static_cast<std::uint64_t>(time.first) << FirstShift |
           static_cast<std::uint64_t>(time.second) << SecondShift |
           static_cast<std::uint64_t>(time.secondOfDay) << SecondOfDayShift |
           static_cast<std::uint64_t>(time.slashed ? 1 : 0) << SlashedShift |
           static_cast<std::uint64_t>(mark);
}

TLogTime UnpackWritten(std::uint64_t word)
{
    TLogTime time;
    time.year = static_cast<int>(Field(word, YearShift, 14));
    time.first = static_cast<int>(Field(word, FirstShift, 5));
    time.second = static_cast<int>(Field(word, SecondShift, 5));
    time.secondOfDay = static_cast<int>(Field(word, SecondOfDayShift, 17));
    time.slashed = Field(word, SlashedShift, 1) != 0;
    return time;
}

TLogMark MarkOf(std::uint64_t word)
{
    return static_cast<TLogMark>(Field(word, 0, MarkBits));
}

// Once finished: the seconds above a flag for rows to drop.
std::uint64_t PackSeconds(TLogSeconds seconds, bool dead)
{
    return static_cast<std::uint64_t>(seconds) << 1 | (dead ? 1 : 0);
}

// A value: the mantissa (16 digits and a sign fit 55 bits) above the exponent + 256.
constexpr int ExponentBits = 9;

std::uint64_t PackValue(const TLogDecimal &value)
{
    return static_cast<std::uint64_t>(value.mantissa) << ExponentBits |
           static_cast<std::uint64_t>(value.exponent - LogDecimalMinExponent);
}

constexpr std::uint32_t Placed = 0x80000000U;

} // namespace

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

TLogSeconds TLogRows::Time(std::size_t i) const
{
    return static_cast<std::int64_t>(rows_[i].time) >> 1;
}

TLogDecimal TLogRows::Value(std::size_t i) const
{
    const std::uint64_t word = rows_[i].value;
    return {static_cast<std::int64_t>(word) >> ExponentBits,
            static_cast<int>(Field(word, 0, ExponentBits)) + LogDecimalMinExponent};
}

void TLogRows::Append(const TLogTime &time, const TLogNumber &number, std::size_t line)
{
    if (rows_.empty() || line != lastLine_ + 1)
        lines_.emplace_back(rows_.size(), line);
    lastLine_ = line;
    rows_.push_back({PackWritten(time, number.mark), PackValue(number.value)});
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

void TLogRows::Finish(TDateOrder order, TLogMark mark,
                      const std::function<void(std::size_t, TSkipReason)> &dropped)
{
    bool sorted = true;
    std::optional<TLogSeconds> previous;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::uint64_t word = rows_[i].time;
        const TLogMark written = MarkOf(word);
        const bool dead = written != TLogMark::None && written != mark;
        const TLogSeconds seconds = LogSeconds(UnpackWritten(word), order);
        rows_[i].time = PackSeconds(seconds, dead);
        if (dead)
            continue;
        sorted = sorted && (!previous || *previous <= seconds);
        previous = seconds;
    }

    if (sorted) {
        // Loggers write in order: the rows stay where they are and only close up.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (Dead(i)) {
                dropped(LineOf(i), TSkipReason::NoValue);
            } else if (kept > 0 && Time(i) == Time(kept - 1)) {
                dropped(LineOf(i), TSkipReason::RepeatedTime);
            } else {
                rows_[kept++] = rows_[i];
            }
        }
        rows_.resize(kept);
    } else {
        // Merged or hand-edited logs: sorted through their indexes, 4 bytes a row, equal
        // times in file order so that the first of them stays.
        std::vector<std::uint32_t> byTime;
        byTime.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (Dead(i))
                dropped(LineOf(i), TSkipReason::NoValue);
            else
                byTime.push_back(static_cast<std::uint32_t>(i));
        }
        std::sort(byTime.begin(), byTime.end(), [this](std::uint32_t a, std::uint32_t b) {
            const TLogSeconds ta = Time(a), tb = Time(b);
            return ta < tb || (ta == tb && a < b);
        });
        std::size_t kept = 0;
        for (std::size_t k = 0; k < byTime.size(); ++k) {
            if (kept > 0 && Time(byTime[k]) == Time(byTime[kept - 1])) {
                dropped(LineOf(byTime[k]), TSkipReason::RepeatedTime);
                rows_[byTime[k]].time |= 1;
            } else {
                byTime[kept++] = byTime[k];
            }
        }
        Reorder(byTime, kept);
    }
    lines_.clear();
    lines_.shrink_to_fit();
}

// Moves row order[k] to place k for every k below `kept`, in place: the other rows fill
// the remaining places, which are then cut off.
void TLogRows::Reorder(std::vector<std::uint32_t> &order, std::size_t kept)
{
    order.resize(kept);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (Dead(i))
            order.push_back(static_cast<std::uint32_t>(i));
    }
    for (std::size_t start = 0; start < order.size(); ++start) {
        if ((order[start] & Placed) != 0)
            continue;
        const TPacked first = rows_[start];
        std::size_t place = start;
        for (;;) {
            const std::size_t from = order[place] & ~Placed;
            order[place] |= Placed;
            if (from == start) {
                rows_[place] = first;
                break;
            }
            rows_[place] = rows_[from];
            place = from;
        }
    }
    rows_.resize(kept);
}

void TLogRows::Clear()
{
    rows_ = {};
    lines_ = {};
    lastLine_ = 0;
}

std::uint64_t TLogRows::KthInterval(std::size_t k) const
{
    const auto interval = [this](std::size_t i) {
        return static_cast<std::uint64_t>(Time(i + 1) - Time(i));
    };
    const std::size_t count = rows_.size() - 1;
    std::uint64_t largest = 0;
    for (std::size_t i = 0; i < count; ++i)
        largest = std::max(largest, interval(i));
    // The intervals are narrowed down a byte at a time from the largest's top byte, so
    // the median needs no copy of them.
    int shift = 0;
    while (shift < 56 && (largest >> (shift + 8)) != 0)
        shift += 8;
    std::uint64_t prefix = 0;
    for (;;) {
        const std::uint64_t fixed = shift + 8 >= 64 ? 0 : ~((std::uint64_t{1} << (shift + 8)) - 1);
        std::array<std::size_t, 256> counts{};
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t v = interval(i);
            if ((v & fixed) == prefix)
                ++counts[(v >> shift) & 0xFF];
        }
        std::size_t digit = 0;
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

std::int64_t TLogRows::TwiceMedianInterval() const
{
    const std::size_t count = rows_.size() - 1;
    const std::size_t middle = count / 2;
    if (count % 2 == 1)
        return static_cast<std::int64_t>(2 * KthInterval(middle));
    return static_cast<std::int64_t>(KthInterval(middle - 1) + KthInterval(middle));
}
