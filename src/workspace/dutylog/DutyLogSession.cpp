#include "workspace/dutylog/DutyLogSession.h"

#include "engine/NumberText.h"

#include <algorithm>

std::string TDutyLogSession::Open(std::string bytes, TDateOrder order)
{
    text_ = std::make_unique<TLogText>(std::move(bytes));
    samples_ = {};
    TLogLayoutOutcome detected = DetectLogLayout(*text_, order);
    layout_ = detected.layout;
    return detected.error;
}

std::vector<TLogLine> TDutyLogSession::Preview(std::size_t count) const
{
    if (!text_)
        return {};
    const std::vector<TLogLine> &lines = text_->Lines();
    return {lines.begin(),
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size()))};
}

std::vector<std::string> TDutyLogSession::ColumnLabels() const
{
    std::vector<std::string> labels;
    for (std::size_t k = 0; k < layout_->columnCount; ++k)
        labels.push_back(std::to_string(k + 1) + ": " + LogColumnLabel(*layout_, k));
    return labels;
}

bool TDutyLogSession::Read(std::size_t timeColumn, std::size_t valueColumn, TDateOrder order,
                           const TLogProgress &progress)
{
    TLogSamples read = ReadLogSamples(*text_, *layout_, timeColumn, valueColumn, order, progress);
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
    const std::vector<TLogSample> &rows = samples_.samples;
    const std::optional<TLogDecimal> fullScale = EffectiveFullScale(samples_, settings);
    if (rows.empty() || !fullScale)
        return points;
    // Gaps as the rule finds them, counted up to each row.
    std::vector<TLogSeconds> intervals;
    intervals.reserve(rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i)
        intervals.push_back(rows[i].time - rows[i - 1].time);
    std::vector<std::size_t> gapsUpTo(rows.size(), 0);
    if (!intervals.empty()) {
        std::vector<TLogSeconds> sorted = intervals;
        const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        // Twice the median against twice the interval: the lower middle for an even
        // count only makes the plot break a little more readily.
        const TLogSeconds median = *middle;
        for (std::size_t i = 1; i < rows.size(); ++i)
            gapsUpTo[i] = gapsUpTo[i - 1] + (intervals[i - 1] > 3 * median ? 1 : 0);
    }

    const TLogSeconds start = rows.front().time;
    std::optional<std::size_t> previous;
    const auto add = [&](std::size_t i) {
        points.push_back({static_cast<double>(rows[i].time - start),
                          LogFlowPercent(rows[i].value, *fullScale, settings.quantity),
                          previous && gapsUpTo[i] > gapsUpTo[*previous]});
        previous = i;
    };
    const std::size_t buckets = std::max<std::size_t>(1, maxPoints / 2);
    const std::size_t per = (rows.size() + buckets - 1) / buckets;
    for (std::size_t first = 0; first < rows.size(); first += per) {
        const std::size_t last = std::min(rows.size(), first + per);
        if (per <= 2) {
            for (std::size_t i = first; i < last; ++i)
                add(i);
            continue;
        }
        // The extremes in the order they happened, so the line passes through both.
        std::size_t low = first, high = first;
        for (std::size_t i = first; i < last; ++i) {
            if (rows[i].value.Value() < rows[low].value.Value())
                low = i;
            if (rows[i].value.Value() > rows[high].value.Value())
                high = i;
        }
        add(std::min(low, high));
        if (low != high)
            add(std::max(low, high));
    }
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

} // namespace

std::string DutyLogLayoutText(const TLogLayout &layout, const std::vector<TLogLine> &lines)
{
    std::string text = std::string("Separator: ") +
                       (layout.separator == ';' ? "semicolon" : "comma") +
                       ", decimal mark: " + (layout.decimalMark == ',' ? "comma" : "point");
    if (layout.headerLine)
        text += ", header: line " + std::to_string(lines[*layout.headerLine].number);
    else
        text += ", no header";
    return text + ", data from line " + std::to_string(lines[layout.firstDataLine].number);
}

std::vector<TDutyLogFigure> DutyLogFigures(const TDutyLogResult &result)
{
    std::vector<TDutyLogFigure> figures;
    figures.push_back({"Samples read", Count(result.samples)});
    std::string skipped = Count(result.skipped);
    if (!result.firstSkipped.empty()) {
        skipped += " (" + SkippedLinesText(result.firstSkipped);
        skipped += result.skipped > result.firstSkipped.size() ? "; ...)" : ")";
    }
    figures.push_back({"Samples skipped", skipped});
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
