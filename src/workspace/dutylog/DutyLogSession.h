#pragma once

#include "workspace/dutylog/DutyLogRule.h"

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
// the settings. Only the head of the file and the rows are kept, never the whole file.
// Not safe to use from two threads at once.
class TDutyLogSession
{
public:
    // Reads the head of the log and detects its layout; the error when it cannot be
    // read or has no layout.
    std::string Open(const TLogSource &source);
    bool IsOpen() const { return layout_.has_value(); }

    const TLogLayout &Layout() const { return *layout_; }
    // The first `count` non-blank lines as text; also after a refused Open.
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
    std::optional<TLogSource> source_;
    TLogHead head_;
    std::optional<TLogLayout> layout_;
    TLogSamples samples_;
};

// What the layout detection found, for the window: "Separator: semicolon, header:
// line 3, data from line 4".
std::string DutyLogLayoutText(const TLogLayout &layout);

// The figures the window lists beside the charts, label and value.
struct TDutyLogFigure
{
    std::string label;
    std::string value;
};

std::vector<TDutyLogFigure> DutyLogFigures(const TDutyLogResult &result);
