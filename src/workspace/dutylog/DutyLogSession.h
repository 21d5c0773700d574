#pragma once

#include "workspace/dutylog/DutyLogRule.h"

#include <memory>
#include <string>
#include <vector>

// One point of the plotted series: seconds since the first sample, flow in percent.
struct TDutyLogPlotPoint
{
    double seconds = 0;
    double flowPercent = 0;
    // The logger was away (a gap of the rule) since the point before: no line between.
    bool afterGap = false;
};

// A log as a window works with it: opened once, read again when the columns or the date
// order change (the slow part, fit for a worker thread), binned again at every change of
// the settings. Not safe to use from two threads at once.
class TDutyLogSession
{
public:
    // Detects the layout of `bytes`; the error when the log has none.
    std::string Open(std::string bytes, TDateOrder order);
    bool IsOpen() const { return text_ != nullptr && layout_.has_value(); }

    const TLogLayout &Layout() const { return *layout_; }
    // The first `count` non-blank lines as written; also after a refused Open.
    std::vector<TLogLine> Preview(std::size_t count) const;
    // Every column's label, for choosing.
    std::vector<std::string> ColumnLabels() const;

    // False when cancelled; the samples are then those of the last complete read.
    bool Read(std::size_t timeColumn, std::size_t valueColumn, TDateOrder order,
              const TLogProgress &progress = {});
    const TLogSamples &Samples() const { return samples_; }

    TDutyLogOutcome Bin(const TDutyLogSettings &settings) const;
    // The samples as flow percentages over time, thinned to about `maxPoints` points
    // that keep each stretch's lowest and highest value.
    std::vector<TDutyLogPlotPoint> Plot(const TDutyLogSettings &settings,
                                        std::size_t maxPoints) const;

private:
    std::unique_ptr<TLogText> text_;
    std::optional<TLogLayout> layout_;
    TLogSamples samples_;
};

// What the layout detection found, for the window: "Separator: semicolon, decimal mark:
// comma, header: line 3, data from line 4".
std::string DutyLogLayoutText(const TLogLayout &layout, const std::vector<TLogLine> &lines);

// The figures the window lists beside the charts, label and value.
struct TDutyLogFigure
{
    std::string label;
    std::string value;
};

std::vector<TDutyLogFigure> DutyLogFigures(const TDutyLogResult &result);
