#include "workspace/dutylog/DutyLogSamples.h"

#include <algorithm>

namespace {

// Lines between two progress reports: often enough for a bar, rare enough to cost nothing.
constexpr std::size_t ProgressStride = 8192;

struct TReadRow
{
    TLogSample sample;
    std::size_t line = 0;
};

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

TLogSamples ReadLogSamples(const TLogText &text, const TLogLayout &layout, std::size_t timeColumn,
                           std::size_t valueColumn, TDateOrder order, const TLogProgress &progress)
{
    TLogSamples result;
    const std::vector<TLogLine> &lines = text.Lines();
    const std::size_t needed = std::max(timeColumn, valueColumn) + 1;
    std::vector<TReadRow> rows;
    rows.reserve(lines.size() - std::min(lines.size(), layout.firstDataLine));
    std::vector<TSkippedLine> skipped;
    std::vector<std::string_view> fields;
    for (std::size_t i = layout.firstDataLine; i < lines.size(); ++i) {
        if (progress && (i - layout.firstDataLine) % ProgressStride == 0 &&
            !progress(static_cast<double>(text.Offset(lines[i])) /
                      static_cast<double>(text.Size()))) {
            result.cancelled = true;
            return result;
        }
        const TLogLine &line = lines[i];
        SplitLogFields(line.text, layout.separator, needed, fields);
        if (fields.size() < needed) {
            skipped.push_back({line.number, TSkipReason::MissingField});
            continue;
        }
        const std::optional<TLogSeconds> time = ParseLogTime(fields[timeColumn], order);
        if (!time) {
            skipped.push_back({line.number, TSkipReason::NoTime});
            continue;
        }
        const std::optional<TLogDecimal> value =
            ParseLogDecimal(fields[valueColumn], layout.decimalMark);
        if (!value) {
            skipped.push_back({line.number, TSkipReason::NoValue});
            continue;
        }
        rows.push_back({{*time, *value}, line.number});
    }

    // Loggers write in order; sorting is for merged or hand-edited files. A stable sort
    // keeps the file's order among equal times, so the first of them stays.
    const auto earlier = [](const TReadRow &a, const TReadRow &b) {
        return a.sample.time < b.sample.time;
    };
    if (!std::is_sorted(rows.begin(), rows.end(), earlier))
        std::stable_sort(rows.begin(), rows.end(), earlier);
    result.samples.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].sample.time == rows[i - 1].sample.time) {
            skipped.push_back({rows[i].line, TSkipReason::RepeatedTime});
            continue;
        }
        result.samples.push_back(rows[i].sample);
    }
    result.skipped = skipped.size();
    const auto byLine = [](const TSkippedLine &a, const TSkippedLine &b) {
        return a.line < b.line;
    };
    const std::size_t shown = std::min(skipped.size(), ShownSkippedLines);
    std::partial_sort(skipped.begin(), skipped.begin() + static_cast<std::ptrdiff_t>(shown),
                      skipped.end(), byLine);
    result.firstSkipped.assign(skipped.begin(),
                               skipped.begin() + static_cast<std::ptrdiff_t>(shown));
    if (progress)
        progress(1.0);
    return result;
}
