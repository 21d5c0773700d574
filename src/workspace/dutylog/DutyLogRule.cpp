/*
 * Turns read samples into a duty cycle. Each row lasts, in half seconds, until the next one, and a
 * stretch beyond three median intervals becomes gap time. TLevelRule puts each value into off or
 * one of ten flow levels by exact whole-number comparisons. BinDutyCycle sums the durations per
 * level and derives hours, hours per year and whole-percent shares. AnalyseDutyLog chains the
 * steps: it checks the settings, opens a session, resolves the columns, reads the rows and bins
 * them.
 */
#include "workspace/dutylog/DutyLogRule.h"

#include "workspace/dutylog/DutyLogSession.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Durations are counted in half seconds: the median of an even count of whole-second
// intervals is then a whole number, and every sum stays exact.
using THalfSeconds = std::int64_t;
constexpr double HalfSecondsPerHour = 7200.0;
constexpr std::int64_t HoursPerYear = 8760;

TLogDecimal Cube(const TLogDecimal &x)
{
    // The mantissa is cubed and the exponent tripled, so the off threshold can be compared in the
    // power rule's cubed terms without taking roots.
    return {x.mantissa * x.mantissa * x.mantissa, 3 * x.exponent};
}

// Decides off and the level of each value exactly against the thresholds, in whole
// numbers: flow f = 100 v / s is at least level k + 1/2 when 20 v >= (2k + 1) s; for
// power f = 100 (v / s)^(1/3), when 8000 v >= (2k + 1)^3 s.
class TLevelRule
{
public:
    TLevelRule(const TDutyLogSettings &settings, const TLogDecimal &fullScale)
        : power_(settings.quantity == TLogQuantity::Power), fullScale_(fullScale),
          offFactor_(power_ ? Cube(settings.offBelow) : settings.offBelow)
    {
    }

    // Strictly above: a value equal to full scale is not counted.
    bool Above(const TLogDecimal &v) const { return CompareProducts(v, 1, fullScale_, 1) > 0; }

    // Nothing for off, else the level's row (0 for 100 %, 9 for 10 %).
    std::optional<int> Row(TLogDecimal v) const
    {
        // Negative values are cleared and values over full scale become full scale, so the tests
        // below never see more than full scale.
        if (v.mantissa < 0)
            v = {};
        if (Above(v))
            v = fullScale_;
        const TLogDecimal scale = power_ ? TLogDecimal{1, 6} : TLogDecimal{1, 2};
        // A value is off when f < offBelow. For flow that is v x 100 < s x off, and for power v x
        // 10^6 < s x off^3, the cube of the 100 in f.
        if (CompareProducts(v, scale, fullScale_, offFactor_) < 0)
            return std::nullopt;
        // Half 0 (at least 5 %) is taken as passed without a test, so any value that is not off
        // lands at least in the 10 % row, even when the off threshold is below 5.
        int lo = 0, hi = DutyLogRowCount - 1; // halves passed: lo passes, hi + 1 does not
        while (lo < hi) {
            const int k = (lo + hi + 1) / 2;
            if (PassesHalf(v, k))
                lo = k;
            else
                hi = k - 1;
        }
        // The number of halves passed maps to rows counted from the top. For example, f = 47
        // passes k = 4 (45) but not k = 5 (55), so lo = 4, the row is 5 and the flow is 50.
        return DutyLogRowCount - 1 - lo;
    }

private:
    bool PassesHalf(const TLogDecimal &v, int k) const
    {
        const std::uint64_t odd = static_cast<std::uint64_t>(2 * k + 1);
        if (power_)
            return CompareProducts(v, 8000, fullScale_, odd * odd * odd) >= 0;
        return CompareProducts(v, 20, fullScale_, odd) >= 0;
    }

    bool power_;
    TLogDecimal fullScale_;
    TLogDecimal offFactor_;
};

// Whole percents adding up to 100: rounded down, then one point each to the largest
// remainders, ties to the earlier row.
std::array<int, DutyLogRowCount> Shares(const std::array<THalfSeconds, DutyLogRowCount> &time,
                                        THalfSeconds total)
{
    std::array<int, DutyLogRowCount> shares{};
    std::array<THalfSeconds, DutyLogRowCount> remainders{};
    int given = 0;
    for (std::size_t k = 0; k < time.size(); ++k) {
        // total must be above 0; the floors fall short of 100 by less than the row count.
        shares[k] = static_cast<int>(100 * time[k] / total);
        remainders[k] = 100 * time[k] % total;
        given += shares[k];
    }
    std::array<std::size_t, DutyLogRowCount> order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    // stable_sort keeps equal remainders in row order, so the earlier row gets the point. For
    // example, three rows of equal time give 34, 33 and 33.
    std::stable_sort(order.begin(), order.end(), [&remainders](std::size_t a, std::size_t b) {
        return remainders[a] > remainders[b];
    });
    // The shortfall equals the sum of the fractional parts, so it never exceeds the number of rows
    // with a nonzero remainder, and i stays inside the array.
    for (std::size_t i = 0; given < 100; ++i, ++given)
        ++shares[order[i]];
    return shares;
}

std::string PercentText(const TLogDecimal &percent)
{
    return LogDecimalText(percent) + " %";
}

} // namespace

std::string CheckDutyLogSettings(const TDutyLogSettings &settings)
{
    if (settings.fullScale && settings.fullScale->mantissa <= 0)
        return "The full scale must be above 0.";
    const TLogDecimal &off = settings.offBelow;
    if (off.mantissa < 0 || CompareProducts(off, 1, TLogDecimal{100, 0}, 1) > 0)
        return "The off threshold must be between 0 and 100 percent of full flow.";
    // Six digits keep the mantissa below 10^6, so its cube, which is taken for power, stays below
    // 10^18.
    if (off.mantissa >= 1000000)
        return "The off threshold takes at most 6 digits.";
    return {};
}

std::optional<TLogDecimal> EffectiveFullScale(const TLogSamples &samples,
                                              const TDutyLogSettings &settings)
{
    if (settings.fullScale)
        return settings.fullScale->mantissa > 0 ? settings.fullScale : std::nullopt;
    // Values are compared exactly; no rows, or a largest value at or below 0, give nothing.
    std::optional<TLogDecimal> largest;
    TLogRows::TCursor cursor = samples.rows.Rows();
    for (TLogRow row; cursor.Next(row);) {
        if (!largest || CompareProducts(row.value, 1, *largest, 1) > 0)
            largest = row.value;
    }
    if (!largest || largest->mantissa <= 0)
        return std::nullopt;
    return largest;
}

double LogFlowPercent(const TLogDecimal &value, const TLogDecimal &fullScale, TLogQuantity quantity)
{
    const double ratio = std::clamp(value.Value() / fullScale.Value(), 0.0, 1.0);
    return 100.0 * (quantity == TLogQuantity::Power ? std::cbrt(ratio) : ratio);
}

TDutyLogOutcome BinDutyCycle(const TLogSamples &samples, const TDutyLogSettings &settings)
{
    if (const std::string problem = CheckDutyLogSettings(settings); !problem.empty())
        return {std::nullopt, problem};
    if (!samples.error.empty())
        return {std::nullopt, samples.error};
    const TLogRows &rows = samples.rows;
    if (rows.Size() < 2) {
        std::string text = "Fewer than 2 usable rows: " + std::to_string(rows.Size()) + " read, " +
                           std::to_string(samples.skipped) + " skipped";
        if (!samples.firstSkipped.empty())
            text += " (" + SkippedLinesText(samples.firstSkipped) + ")";
        return {std::nullopt, text + "."};
    }
    const std::optional<TLogDecimal> fullScale = EffectiveFullScale(samples, settings);
    if (!fullScale) {
        return {std::nullopt, "No operating time: no value of the log is above 0, so it has "
                              "no full scale."};
    }

    const THalfSeconds median = rows.TwiceMedianInterval();
    const TLevelRule rule(settings, *fullScale);
    std::array<THalfSeconds, DutyLogRowCount> levelTime{};
    THalfSeconds off = 0, gap = 0;
    TDutyLogResult result;
    TLogRows::TCursor cursor = rows.Rows();
    TLogRow row, next;
    cursor.Next(row);
    const TLogSeconds first = row.time;
    // row = next runs only when more was true, because the break below leaves the loop first; row
    // then still holds the last row for spanHours.
    for (bool more = true; more; row = next) {
        more = cursor.Next(next);
        THalfSeconds duration = median;
        if (more) {
            duration = 2 * (next.time - row.time);
            // Exactly three medians is still a sample; only beyond it is the logger away.
            if (duration > 3 * median) {
                // For example, a 60 s median is 120 half seconds. A next row 300 s later gives 600
                // > 360, so 480 go to gap and the sample keeps 120; a row exactly 180 s later
                // keeps its full 360.
                gap += duration - median;
                duration = median;
            }
        }
        if (rule.Above(row.value))
            ++result.aboveFullScale;
        if (const std::optional<int> level = rule.Row(row.value))
            levelTime[static_cast<std::size_t>(*level)] += duration;
        else
            off += duration;
        if (!more)
            break;
    }
    const THalfSeconds operating =
        std::accumulate(levelTime.begin(), levelTime.end(), THalfSeconds{0});
    if (operating == 0) {
        return {std::nullopt, "No operating time: every sample is below the off threshold of " +
                                  PercentText(settings.offBelow) + " of full flow."};
    }

    result.samples = rows.Size();
    result.dataLines = samples.dataLines;
    result.skipped = samples.skipped;
    result.firstSkipped = samples.firstSkipped;
    result.decimalMark = samples.decimalMark;
    result.slashedOrder = samples.slashedOrder;
    result.orderLine = samples.orderLine;
    result.warnings = DutyLogWarnings(samples);
    result.fullScale = *fullScale;
    result.spanHours = static_cast<double>(row.time - first) / 3600.0;
    result.operatingHours = static_cast<double>(operating) / HalfSecondsPerHour;
    result.offHours = static_cast<double>(off) / HalfSecondsPerHour;
    result.gapHours = static_cast<double>(gap) / HalfSecondsPerHour;
    // Rounded half up in whole numbers: floor((2 x 8760 x op + T) / 2T).
    const THalfSeconds counted = operating + off;
    result.hoursPerYear =
        static_cast<int>((2 * HoursPerYear * operating + counted) / (2 * counted));
    result.timePercent = Shares(levelTime, operating);
    for (std::size_t k = 0; k < levelTime.size(); ++k)
        result.levelHours[k] = static_cast<double>(levelTime[k]) / HalfSecondsPerHour;
    return {result, {}};
}

std::string SkippedLinesText(const std::vector<TSkippedLine> &lines)
{
    std::string text;
    for (const TSkippedLine &line : lines) {
        if (!text.empty())
            text += "; ";
        text += "line " + std::to_string(line.line) + ": " + SkipReasonText(line.reason);
    }
    return text;
}

std::vector<std::string> DutyLogWarnings(const TLogSamples &samples)
{
    std::vector<std::string> warnings;
    // A few bad lines are what loggers write at a restart; more means the log was
    // misread, or is mostly not what it seems, and the user should know before using it.
    if (100 * samples.skipped > samples.dataLines) {
        // Rounded half up: 3 of 200 is 1.5 %, and (600 + 200) / 400 gives 2.
        const std::size_t percent =
            (200 * samples.skipped + samples.dataLines) / (2 * samples.dataLines);
        std::string text = std::to_string(samples.skipped) + " of " +
                           std::to_string(samples.dataLines) + " data lines (" +
                           std::to_string(percent) +
                           " %) were skipped: " + SkippedLinesText(samples.firstSkipped);
        warnings.push_back(text + (samples.skipped > samples.firstSkipped.size() ? "; ..." : "."));
    }
    return warnings;
}

TDutyLogOutcome AnalyseDutyLog(const TLogSource &source, const TDutyLogRequest &request,
                               const TLogProgress &progress)
{
    // Settings are checked before the file is opened, so a bad setting is reported without reading
    // the log.
    if (const std::string problem = CheckDutyLogSettings(request.settings); !problem.empty())
        return {std::nullopt, problem};
    TDutyLogSession session;
    if (const std::string error = session.Open(source); !error.empty())
        return {std::nullopt, error};
    const TLogLayout &layout = session.Layout();
    const auto column =
        [&layout](const std::string &name, std::size_t proposed,
                  const char *what) -> std::pair<std::optional<std::size_t>, std::string> {
        if (name.empty())
            return {proposed, {}};
        if (const std::optional<std::size_t> found = FindLogColumn(layout, name))
            return {found, {}};
        return {std::nullopt, std::string("Unknown ") + what + " column \"" + name +
                                  "\": the log has " + LogColumnList(layout) +
                                  " (or a number from 1 to " + std::to_string(layout.columnCount) +
                                  ")."};
    };
    const auto [time, timeError] = column(request.timeColumn, layout.timeColumn, "time");
    if (!time)
        return {std::nullopt, timeError};
    const auto [value, valueError] = column(request.valueColumn, layout.valueColumn, "value");
    if (!value)
        return {std::nullopt, valueError};
    // A false Read means progress asked to cancel; the outcome is then flagged cancelled instead
    // of carrying an error about the log.
    if (!session.Read(*time, *value, request.dateOrder, progress))
        return {std::nullopt, "Cancelled.", true};
    return session.Bin(request.settings);
}
