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
    const TLogSeconds start = rows.front().time;
    const auto point = [&](const TLogSample &s) {
        return TDutyLogPlotPoint{static_cast<double>(s.time - start),
                                 LogFlowPercent(s.value, *fullScale, settings.quantity)};
    };
    const std::size_t buckets = std::max<std::size_t>(1, maxPoints / 2);
    const std::size_t per = (rows.size() + buckets - 1) / buckets;
    for (std::size_t first = 0; first < rows.size(); first += per) {
        const std::size_t last = std::min(rows.size(), first + per);
        if (per <= 2) {
            for (std::size_t i = first; i < last; ++i)
                points.push_back(point(rows[i]));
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
        points.push_back(point(rows[std::min(low, high)]));
        if (low != high)
            points.push_back(point(rows[std::max(low, high)]));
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
