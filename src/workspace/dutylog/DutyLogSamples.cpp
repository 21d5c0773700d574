/*
 * Streams a log line by line into TLogRows, skipping lines that lack enough fields, a time or a
 * number. It also tallies what settles the column's reading: the first line demanding each date
 * order, and how many values use a point or a comma. Only after the last line are the mark and
 * order fixed and handed to Finish, which drops rows with the other mark and repeated times. Those
 * drops reach NoteSkipped too, so skipped lines arrive out of order. Any refusal clears the rows
 * and sets the error.
 */
#include "workspace/dutylog/DutyLogSamples.h"

#include <algorithm>
#include <array>

namespace {

// Lines between two progress reports: often enough for a bar, rare enough to cost nothing.
constexpr std::size_t ProgressStride = 8192;

// Keeps the count and the first lines by number; lines come in any order.
void NoteSkipped(TLogSamples &samples, std::size_t line, TSkipReason reason)
{
    ++samples.skipped;
    std::vector<TSkippedLine> &first = samples.firstSkipped;
    // When the list is full, a line later than the last kept one can only fall off the end, so it
    // is counted and dropped without a search.
    if (first.size() == ShownSkippedLines && line > first.back().line)
        return;
    // upper_bound keeps the list sorted by line and places a line after any equal one already
    // kept.
    const auto at = std::upper_bound(
        first.begin(), first.end(), line,
        [](std::size_t l, const TSkippedLine &skipped) { return l < skipped.line; });
    first.insert(at, {line, reason});
    if (first.size() > ShownSkippedLines)
        first.pop_back();
}

// The first date of the column that can only be read in one order, for the message when
// another one can only be read in the other.
struct TOrderWitness
{
    std::size_t line = 0;
    std::string text;
};

void Refuse(TLogSamples &samples, std::string error)
{
    samples.rows.Clear();
    samples.error = std::move(error);
}

} // namespace

TLogSamples ReadLogSamples(const TLogSource &source, const TLogLayout &layout,
                           std::size_t timeColumn, std::size_t valueColumn, TDateOrder order,
                           const TLogProgress &progress)
{
    TLogSamples result;
    TLogLineReader reader(source);
    const std::size_t needed = std::max(timeColumn, valueColumn) + 1;
    const auto size = static_cast<double>(source.Size());
    std::vector<std::string_view> fields;
    std::size_t points = 0, commas = 0, lines = 0;
    bool slashed = false;
    std::array<std::optional<TOrderWitness>, 2> witness;
    TLogLine line;
    while (reader.Next(line)) {
        // lines++ counts every line read, header included, so a report goes out at the first line
        // and then every 8192 lines; a false return cancels with no rows.
        if (progress && lines++ % ProgressStride == 0 &&
            !progress(size > 0 ? std::min(1.0, static_cast<double>(reader.BytesRead()) / size)
                               : 0.0)) {
            result.rows.Clear();
            result.cancelled = true;
            return result;
        }
        // Lines up to and including the header are not data lines and are neither counted nor
        // skipped.
        if (layout.headerLine && line.number <= *layout.headerLine)
            continue;
        ++result.dataLines;
        SplitLogFields(line.text, layout.separator, needed, fields);
        if (fields.size() < needed) {
            NoteSkipped(result, line.number, TSkipReason::MissingField);
            continue;
        }
        const std::optional<TLogTime> time = ReadLogTime(fields[timeColumn]);
        if (!time) {
            NoteSkipped(result, line.number, TSkipReason::NoTime);
            continue;
        }
        // The witness is taken before the value is parsed, so a line whose value is unusable can
        // still settle the date order.
        slashed = slashed || time->slashed;
        if (const std::optional<TDateOrder> demanded = DemandedOrder(*time)) {
            std::optional<TOrderWitness> &first = witness[static_cast<std::size_t>(*demanded)];
            if (!first)
                first = TOrderWitness{line.number, std::string(fields[timeColumn])};
        }
        const std::optional<TLogNumber> number = ParseLogNumber(fields[valueColumn]);
        if (!number) {
            NoteSkipped(result, line.number, TSkipReason::NoValue);
            continue;
        }
        points += number->mark == TLogMark::Point ? 1 : 0;
        commas += number->mark == TLogMark::Comma ? 1 : 0;
        // The limit is checked before Append, so the refusal comes at the row that would exceed
        // it.
        if (result.rows.Size() == MaxLogRows) {
            Refuse(result, "The log is too long: it has more than " + std::to_string(MaxLogRows) +
                               " rows with a time and a value (three years of one-second "
                               "samples); split it or thin it out.");
            return result;
        }
        result.rows.Append(*time, *number, line.number);
    }
    if (!reader.Error().empty()) {
        Refuse(result, reader.Error());
        return result;
    }

    const auto &dayFirst = witness[static_cast<std::size_t>(TDateOrder::DayFirst)];
    const auto &monthFirst = witness[static_cast<std::size_t>(TDateOrder::MonthFirst)];
    if (dayFirst && monthFirst) {
        Refuse(result, "The time column holds dates in both orders: line " +
                           std::to_string(dayFirst->line) + " (" + dayFirst->text +
                           ") can only be day first, line " + std::to_string(monthFirst->line) +
                           " (" + monthFirst->text + ") only month first.");
        return result;
    }
    if (slashed) {
        // Both witnesses cannot be present here, so a demanding date takes precedence and order
        // serves only when no date demanded one.
        result.slashedOrder = dayFirst     ? TDateOrder::DayFirst
                              : monthFirst ? TDateOrder::MonthFirst
                                           : order;
        result.orderLine = dayFirst ? dayFirst->line : monthFirst ? monthFirst->line : 0;
    }
    // A tie, including a column with neither mark, reads as point.
    result.decimalMark = commas > points ? TLogMark::Comma : TLogMark::Point;
    result.rows.Finish(result.slashedOrder.value_or(order), result.decimalMark,
                       [&result](std::size_t skippedLine, TSkipReason reason) {
                           NoteSkipped(result, skippedLine, reason);
                       });
    if (progress)
        progress(1.0);
    return result;
}
