/*
 * A session keeps one log between steps. Open reads its head and detects the layout, Read streams
 * the chosen columns into samples, and Bin and Plot work on those samples with any settings, so
 * the rule can be rerun without rereading the file. Read and ColumnLabels use the source and
 * layout that Open stored, so Open must come first. The free functions turn a layout and a result
 * into short texts for display.
 */
#include "workspace/dutylog/DutyLogSession.h"

#include "engine/NumberText.h"

#include <algorithm>

std::string TDutyLogSession::Open(const TLogSource &source)
{
    source_ = source;
    // A new Open drops the samples of the previous log, so Bin and Plot never mix two logs.
    samples_ = {};
    layout_.reset();
    head_ = ReadLogHead(source);
    if (!head_.error.empty())
        return head_.error;
    TLogLayoutOutcome detected = DetectLogLayout(head_);
    layout_ = detected.layout;
    return detected.error;
}

std::vector<TLogLine> TDutyLogSession::Preview(std::size_t count) const
{
    std::vector<TLogLine> lines;
    for (std::size_t i = 0; i < head_.lines.size() && i < count; ++i)
        lines.push_back({head_.lines[i].number, head_.lines[i].text});
    return lines;
}

std::vector<std::string> TDutyLogSession::ColumnLabels() const
{
    std::vector<std::string> labels;
    // Labels are numbered from 1, matching the column numbers a request may name; this needs a
    // layout from Open.
    for (std::size_t k = 0; k < layout_->columnCount; ++k)
        labels.push_back(std::to_string(k + 1) + ": " + LogColumnLabel(*layout_, k));
    return labels;
}

bool TDutyLogSession::Read(std::size_t timeColumn, std::size_t valueColumn, TDateOrder order,
                           const TLogProgress &progress)
{
    TLogSamples read = ReadLogSamples(*source_, *layout_, timeColumn, valueColumn, order, progress);
    // A cancelled read leaves the previous samples in place.
    if (read.cancelled)
        return false;
    samples_ = std::move(read);
    return true;
}

TDutyLogOutcome TDutyLogSession::Bin(const TDutyLogSettings &settings) const
{
    return BinDutyCycle(samples_, settings);
}

std::vector<TDutyLogPlotPoint> TDutyLogSession::Plot(const TDutyLogSettings &settings,
                                                     std::size_t maxPoints) const
{
    std::vector<TDutyLogPlotPoint> points;
    const TLogRows &rows = samples_.rows;
    const std::optional<TLogDecimal> fullScale = EffectiveFullScale(samples_, settings);
    if (rows.Empty() || !fullScale)
        return points;
    const std::int64_t twiceMedian = rows.TwiceMedianInterval();
    // A point follows a gap when a gap of the rule, beyond three medians, lies between it
    // and the point before; gaps are counted as the rows go by.
    struct TPick
    {
        TLogRow row;
        std::size_t index = 0;
        std::size_t gaps = 0;
        double value = 0;
    };
    std::optional<TLogSeconds> start;
    std::size_t lastPointGaps = 0;
    const auto add = [&](const TPick &pick) {
        points.push_back({static_cast<double>(pick.row.time - *start),
                          LogFlowPercent(pick.row.value, *fullScale, settings.quantity),
                          !points.empty() && pick.gaps > lastPointGaps});
        lastPointGaps = pick.gaps;
    };
    // Each bucket gives at most two points, so maxPoints / 2 buckets of per rows stay within
    // maxPoints. For example, 10 000 rows and 1000 points make 500 buckets of 20 rows.
    const std::size_t buckets = std::max<std::size_t>(1, maxPoints / 2);
    const std::size_t per = (rows.Size() + buckets - 1) / buckets;
    // The extremes of each stretch in the order they happened, so the line passes
    // through both.
    std::optional<TPick> low, high;
    const auto flush = [&] {
        if (!low)
            return;
        // Emitting the earlier extreme first keeps the points in time order; a single row that is
        // both low and high is added once.
        const bool lowFirst = low->index <= high->index;
        add(lowFirst ? *low : *high);
        if (low->index != high->index)
            add(lowFirst ? *high : *low);
        low.reset();
        high.reset();
    };
    TLogRows::TCursor cursor = rows.Rows();
    std::size_t index = 0, gaps = 0;
    TLogSeconds previous = 0;
    for (TLogRow row; cursor.Next(row); previous = row.time, ++index) {
        // This is the same gap rule as in BinDutyCycle, in half seconds: a step beyond three
        // medians adds a gap, and the count is cumulative and compared per point.
        if (!start)
            start = row.time;
        else if (2 * (row.time - previous) > 3 * twiceMedian)
            ++gaps;
        const TPick pick{row, index, gaps, row.value.Value()};
        // With buckets of one or two rows the extremes are the rows themselves, so every row is
        // added.
        if (per <= 2) {
            add(pick);
            continue;
        }
        // Strict comparisons keep the first of equal values. low and high are set together, so
        // flush may read high whenever low is present.
        if (!low || pick.value < low->value)
            low = pick;
        if (!high || pick.value > high->value)
            high = pick;
        // Buckets are cut by row count, not by time; the last, partial bucket is flushed after the
        // loop.
        if ((index + 1) % per == 0)
            flush();
    }
    flush();
    return points;
}

namespace {

std::string Hours(double hours)
{
    return FormatNumber(hours, 0, 1, 0) + " h";
}

std::string Count(std::size_t count)
{
    return FormatNumber(static_cast<double>(count), 0, 0, 0);
}

// How the values and dates were read, which the file decided: "decimal comma, dates day
// first (line 4)".
std::string ReadAsText(const TDutyLogResult &result)
{
    std::string text = result.decimalMark == TLogMark::Comma ? "decimal comma" : "decimal point";
    if (result.slashedOrder) {
        text += result.slashedOrder == TDateOrder::DayFirst ? ", dates day first"
                                                            : ", dates month first";
        // orderLine 0 means no date demanded an order and the requested one was used.
        text += result.orderLine > 0 ? " (line " + std::to_string(result.orderLine) + ")"
                                     : " (as chosen)";
    }
    return text;
}

} // namespace

std::string DutyLogLayoutText(const TLogLayout &layout)
{
    // Any separator other than semicolon or tab is named comma.
    std::string text = std::string("Separator: ") + (layout.separator == ';'    ? "semicolon"
                                                     : layout.separator == '\t' ? "tab"
                                                                                : "comma");
    if (layout.headerLine)
        text += ", header: line " + std::to_string(*layout.headerLine);
    else
        text += ", no header";
    return text + ", data from line " + std::to_string(layout.firstDataLine);
}

std::vector<TDutyLogFigure> DutyLogFigures(const TDutyLogResult &result)
{
    std::vector<TDutyLogFigure> figures;
    figures.push_back({"Samples read", Count(result.samples)});
    std::string skipped = Count(result.skipped);
    if (!result.firstSkipped.empty()) {
        skipped += " (" + SkippedLinesText(result.firstSkipped);
        // The ellipsis shows that more lines were skipped than are listed.
        skipped += result.skipped > result.firstSkipped.size() ? "; ...)" : ")";
    }
    figures.push_back({"Samples skipped", skipped});
    figures.push_back({"Read as", ReadAsText(result)});
    figures.push_back({"Above full scale", Count(result.aboveFullScale)});
    figures.push_back({"Logged span", Hours(result.spanHours) + " (" +
                                          FormatNumber(result.spanHours / 24, 0, 1, 0) + " days)"});
    figures.push_back({"Operating hours", Hours(result.operatingHours)});
    figures.push_back({"Off hours", Hours(result.offHours)});
    figures.push_back({"Gap hours", Hours(result.gapHours)});
    figures.push_back({"Operating hours per year",
                       FormatNumber(static_cast<std::int32_t>(result.hoursPerYear), 0, 0)});
    return figures;
}
