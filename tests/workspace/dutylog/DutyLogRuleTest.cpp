/*
 * Checks AnalyseDutyLog from CSV text to a result or an error. Each case is read from bytes with a
 * request that may name the columns by name or number, set the date order, or change full scale,
 * quantity and off threshold. Each kept sample lasts to the next one. Long pauses become gap and
 * low values off time. Operating time is spread as whole percentages over rows of ten-percent
 * steps. Parameterised cases pin these figures and the refusal text; single tests cover reported
 * figures, column choice, the skipped-line warning and a wide log's column list.
 */
#include "workspace/dutylog/DutyLogRule.h"

#include <gtest/gtest.h>

namespace {

using TShares = std::array<int, DutyLogRowCount>;

// Shares with `percent` at the row of `flow` and the rest at 0.
TShares At(std::initializer_list<std::pair<int, int>> flowPercents)
{
    // Row 0 holds 100 % and each later row ten percent less, so flow 20 lands at index (100 - 20)
    // / 10 = 8. Flows given must be multiples of ten from 0 to 100.
    TShares shares{};
    for (const auto &[flow, percent] : flowPercents)
        shares[static_cast<std::size_t>((100 - flow) / 10)] = percent;
    return shares;
}

// A default request leaves the columns to be proposed and uses the default date order and
// settings.
TDutyLogOutcome Analyse(const std::string &csv, TDutyLogRequest request = {})
{
    return AnalyseDutyLog(TLogSource::Bytes(csv), request);
}

TLogDecimal Decimal(const char *text)
{
    return ParseLogDecimal(text, '.').value();
}

// samples counts the kept rows and skipped the lines left out. operatingHours adds each sample's
// duration; the last sample, and one before a gap, lasts one median. offHours holds the durations
// of samples below the off threshold, and gapHours the rest of each gap. hoursPerYear scales 8760
// by operating over operating plus off time, so gaps do not lower it.
struct RuleCase
{
    const char *name;
    std::string csv;
    TDutyLogRequest request;
    std::size_t samples;
    std::size_t skipped;
    double operatingHours;
    double offHours;
    double gapHours;
    int hoursPerYear;
    TShares shares;
};

class DutyLogRuleTest : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(DutyLogRuleTest, BinsTheLog)
{
    const RuleCase &c = GetParam();
    const TDutyLogOutcome outcome = Analyse(c.csv, c.request);
    // An outcome carries either a result or an error text; the error is printed when the result is
    // missing.
    ASSERT_TRUE(outcome.result) << outcome.error;
    const TDutyLogResult &r = *outcome.result;
    EXPECT_EQ(r.samples, c.samples);
    // In SkippedLines the n/a line, the line with a time only and the end-of-log line make 3
    // skipped, while the blank line counts nowhere. The two kept rows are 3 minutes apart with a
    // median of 3, which gives 3 + 3 = 6 minutes.
    EXPECT_EQ(r.skipped, c.skipped);
    // EXPECT_DOUBLE_EQ allows a few units of rounding, so sums such as 4 * Minute need not match
    // the analysis bit for bit.
    EXPECT_DOUBLE_EQ(r.operatingHours, c.operatingHours);
    // In Off, 4.99 is below 5 % of the default full scale of 100, so its minute is off time. In
    // OffThresholdItselfOperates, exactly 5 operates.
    EXPECT_DOUBLE_EQ(r.offHours, c.offHours);
    // In EvenMedian the intervals 1, 1, 2 and 6 minutes have a median of 1.5. The 6-minute pause
    // is above 4.5, so it keeps 1.5 and leaves 4.5 as gap.
    EXPECT_DOUBLE_EQ(r.gapHours, c.gapHours);
    EXPECT_EQ(r.hoursPerYear, c.hoursPerYear);
    // Shares use whole percents by largest remainder. In LargestRemainderBeatsEarlierRow, 1, 2 and
    // 4 minutes of 7 are 14.29, 28.57 and 57.14, and the floors sum to 99. The spare point goes to
    // the 50 % row, whose remainder .57 is largest, not to the earlier 100 % row.
    EXPECT_EQ(r.timePercent, c.shares);
}

constexpr double Minute = 1.0 / 60;

// Fixing the full scale stops the default, the largest value in the log, from setting the 100 %
// mark.
TDutyLogRequest WithFullScale(const char *fullScale, TLogQuantity quantity = TLogQuantity::Flow)
{
    TDutyLogRequest request;
    request.settings.fullScale = Decimal(fullScale);
    request.settings.quantity = quantity;
    return request;
}

// Asks for day-first reading of dates that could be read either way, such as 01/02.
TDutyLogRequest DayFirst()
{
    TDutyLogRequest request;
    request.dateOrder = TDateOrder::DayFirst;
    return request;
}

// In Gap the intervals are 1, 1 and 8 minutes with a median of 1, so the 8-minute pause is above
// 3, keeps 1 minute and leaves 7 as gap: 1 + 1 + 1 + 1 = 4. In ExactlyThreeMediansIsNoGap the
// 3-minute pause stays whole: 1 + 1 + 3 + 1 = 6. Percentages go to the nearest ten with halves up:
// 5 to 10, 14.9 to 10, 15 to 20, 0.35 of 1 to 40. Clamping gives 8760 x 3 / 4 = 6570.
// AmbiguousDayFirst reads 1 February and 1 March 2026, 28 days apart.
INSTANTIATE_TEST_SUITE_P(
    Rules, DutyLogRuleTest,
    ::testing::Values(
        // A pause beyond three medians: the sample keeps one median, the rest is gap.
        RuleCase{"Gap",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,100\n"
                 "2026-03-01 00:02,100\n2026-03-01 00:10,100\n",
                 {},
                 4,
                 0,
                 4 * Minute,
                 0,
                 7 * Minute,
                 8760,
                 At({{100, 100}})},
        RuleCase{"ExactlyThreeMediansIsNoGap",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,100\n"
                 "2026-03-01 00:02,100\n2026-03-01 00:05,100\n",
                 {},
                 4,
                 0,
                 6 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        // The median of an even count is the mean of the middle two: 1.5 minutes, so 6
        // minutes is a gap (above 4.5) and the last sample lasts 1.5 minutes.
        RuleCase{"EvenMedian",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,100\n"
                 "2026-03-01 00:02,100\n2026-03-01 00:04,100\n2026-03-01 00:10,100\n",
                 {},
                 5,
                 0,
                 7 * Minute,
                 0,
                 4.5 * Minute,
                 8760,
                 At({{100, 100}})},
        // Below 5 % of full flow is off; 8760 x 2 / 3 = 5840.
        RuleCase{"Off",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,4.99\n"
                 "2026-03-01 00:02,100\n",
                 {},
                 3,
                 0,
                 2 * Minute,
                 Minute,
                 0,
                 5840,
                 At({{100, 100}})},
        RuleCase{"OffThresholdItselfOperates",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,5\n",
                 {},
                 2,
                 0,
                 2 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 50}, {10, 50}})},
        // Power goes with the cube of flow: 72.9 % power is 90 % flow, and 61.4125 % is
        // exactly 85 % flow, half way, so it goes up.
        RuleCase{"PowerCubeRoot",
                 "Time,kW\n2026-03-01 00:00,72.9\n2026-03-01 00:01,61.4125\n"
                 "2026-03-01 00:02,12.5\n2026-03-01 00:03,100\n",
                 WithFullScale("100", TLogQuantity::Power), 4, 0, 4 * Minute, 0, 0, 8760,
                 At({{100, 25}, {90, 50}, {50, 25}})},
        RuleCase{"HalvesGoUp",
                 "Time,Flow\n2026-03-01 00:00,95\n2026-03-01 00:01,85\n"
                 "2026-03-01 00:02,14.9\n2026-03-01 00:03,15\n",
                 WithFullScale("100"), 4, 0, 4 * Minute, 0, 0, 8760,
                 At({{100, 25}, {90, 25}, {20, 25}, {10, 25}})},
        // The same halves with a full scale that is no power of ten: 0.95 of 1.
        RuleCase{"HalvesOfDecimalFullScale",
                 "Time,Flow\n2026-03-01 00:00,0.95\n2026-03-01 00:01,0.35\n", WithFullScale("1"), 2,
                 0, 2 * Minute, 0, 0, 8760, At({{100, 50}, {40, 50}})},
        // Above full scale counts as 100 %; a negative value is 0 and so off.
        RuleCase{"Clamping",
                 "Time,Flow\n2026-03-01 00:00,120\n2026-03-01 00:01,-3\n"
                 "2026-03-01 00:02,50\n2026-03-01 00:03,50\n",
                 WithFullScale("100"), 4, 0, 3 * Minute, Minute, 0, 6570,
                 At({{100, 33}, {50, 67}})},
        // Thirds: 33 each, the point left over goes to the earliest row of the tie.
        RuleCase{"LargestRemainder",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,50\n"
                 "2026-03-01 00:02,20\n",
                 {},
                 3,
                 0,
                 3 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 34}, {50, 33}, {20, 33}})},
        RuleCase{"LargestRemainderBeatsEarlierRow",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,50\n"
                 "2026-03-01 00:02,50\n2026-03-01 00:03,20\n2026-03-01 00:04,20\n"
                 "2026-03-01 00:05,20\n2026-03-01 00:06,20\n",
                 {},
                 7,
                 0,
                 7 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 14}, {50, 29}, {20, 57}})},
        RuleCase{"UnsortedRows",
                 "Time,Flow\n2026-03-01 00:02,20\n2026-03-01 00:00,100\n"
                 "2026-03-01 00:01,50\n",
                 {},
                 3,
                 0,
                 3 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 34}, {50, 33}, {20, 33}})},
        // The repeated time keeps the first row; the second is skipped.
        RuleCase{"RepeatedTime",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:00,10\n"
                 "2026-03-01 00:01,100\n",
                 {},
                 2,
                 1,
                 2 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        RuleCase{"TitleLinesAboveHeader",
                 "Pump 3 energy logger\nExported 2026-03-02 08:00;by station\n\n"
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,50\n",
                 {},
                 2,
                 0,
                 2 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 50}, {50, 50}})},
        RuleCase{"SemicolonWithDecimalComma",
                 "Zeit;Durchfluss\n01.03.2026 00:00;100,0\n01.03.2026 00:01;44,9\n"
                 "01.03.2026 00:02;45,0\n",
                 {},
                 3,
                 0,
                 3 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 34}, {40, 33}, {50, 33}})},
        RuleCase{"QuotesBomCrLfAndBlankLines",
                 "\xEF\xBB\xBF\"Time\",\"Flow, m3/h\"\r\n\r\n\"2026-03-01T00:00:00\",\"100\"\r\n"
                 "\r\n\"2026-03-01T00:00:30\",\"50\"\r\n",
                 {},
                 2,
                 0,
                 Minute,
                 0,
                 0,
                 8760,
                 At({{100, 50}, {50, 50}})},
        RuleCase{"IsoWithoutSeconds",
                 "t,v\n2026-03-01 23:59,100\n2026-03-02 00:00,100\n",
                 {},
                 2,
                 0,
                 2 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        // 02/28 to 03/01 is a day in a leap year when read month first.
        RuleCase{"MonthFirst",
                 "t,v\n02/28/2028 12:00,100\n02/29/2028 12:00,100\n03/01/2028 12:00,100\n",
                 {},
                 3,
                 0,
                 72,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        // The first part above 12 makes every date day-first whatever the order.
        RuleCase{"DayFirstByValue",
                 "t,v\n13/03/2026 12:00:00,100\n14/03/2026 12:00:00,100\n",
                 {},
                 2,
                 0,
                 48,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        // 01/02 and 01/03: a day apart month first, a month apart day first.
        RuleCase{"AmbiguousMonthFirst",
                 "t,v\n01/02/2026 00:00,100\n01/03/2026 00:00,100\n",
                 {},
                 2,
                 0,
                 2 * 24,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        RuleCase{"AmbiguousDayFirst", "t,v\n01/02/2026 00:00,100\n01/03/2026 00:00,100\n",
                 DayFirst(), 2, 0, 2 * 24 * 28, 0, 0, 8760, At({{100, 100}})},
        RuleCase{"DottedDayFirst",
                 "t;v\n28.02.2026 12:00:30;100\n01.03.2026 12:00:30;100\n",
                 {},
                 2,
                 0,
                 48,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        // 12/07 and 01/08 could be December and January, but 13/08 settles the column:
        // 12 July, 1 August, 13 August; 48 days with a median of 16.
        RuleCase{"DayFirstByALaterLine",
                 "t,v\n12/07/2026 00:00,100\n01/08/2026 00:00,100\n13/08/2026 00:00,100\n",
                 {},
                 3,
                 0,
                 48 * 24,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        // A spreadsheet quotes the decimal comma in a comma file.
        RuleCase{"QuotedDecimalComma",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,\"44,9\"\n"
                 "2026-03-01 00:02,\"45,0\"\n",
                 {},
                 3,
                 0,
                 3 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 34}, {40, 33}, {50, 33}})},
        // Most values write a comma, so 1.5 is no number of this column.
        RuleCase{"DecimalMarkOfMostValues",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,\"50,0\"\n"
                 "2026-03-01 00:02,\"50,0\"\n2026-03-01 00:03,1.5\n",
                 {},
                 3,
                 1,
                 3 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 33}, {50, 67}})},
        RuleCase{"BadRowsBeforeTheFirstGoodOne",
                 "Time,Flow\n2026-03-01 00:00,n/a\n2026-03-01 00:01,100\n"
                 "2026-03-01 00:02,100\n",
                 {},
                 2,
                 1,
                 2 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 100}})},
        // Lines without a time or a number are skipped; blank lines count nowhere.
        RuleCase{"SkippedLines",
                 "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,n/a\n\n"
                 "2026-03-01 00:02\nend of log\n2026-03-01 00:03,100\n",
                 {},
                 2,
                 3,
                 6 * Minute,
                 0,
                 0,
                 8760,
                 At({{100, 100}})}),
    [](const ::testing::TestParamInfo<RuleCase> &info) { return info.param.name; });

TEST(DutyLogRuleTest, ReportsFiguresBesideTheShares)
{
    TDutyLogRequest request;
    request.settings.quantity = TLogQuantity::Speed;
    // The title line comes before the header, and the request asks for speed. The shares match the
    // Speed column against the default full scale of 1500: 1450 and 1500 round to 100 %, and 725
    // is about 48 % and rounds to 50 %.
    const TDutyLogOutcome outcome = Analyse("Logged by unit 7\nTime,Speed,Power\n"
                                            "2026-03-01 00:00,1450,30\n"
                                            "2026-03-01 01:00,725,4\n"
                                            "2026-03-01 02:00,1500,31\n"
                                            "2026-03-01 03:00,1450,30\n",
                                            request);
    ASSERT_TRUE(outcome.result) << outcome.error;
    const TDutyLogResult &r = *outcome.result;
    // The default full scale is the largest value, so nothing is above it.
    EXPECT_EQ(LogDecimalText(r.fullScale), "1500");
    EXPECT_EQ(r.aboveFullScale, 0u);
    // spanHours is the last time minus the first, 00:00 to 03:00.
    EXPECT_DOUBLE_EQ(r.spanHours, 3);
    EXPECT_EQ(r.timePercent, At({{100, 75}, {50, 25}}));

    // With a full scale of 1450, only values above it count: 1500 and 1500.5 give 2, while 1450
    // itself does not.
    request.settings.fullScale = Decimal("1450");
    EXPECT_EQ(Analyse("t,v\n2026-03-01 00:00,1450\n2026-03-01 01:00,1500\n2026-03-01 "
                      "02:00,1500.5\n",
                      request)
                  .result->aboveFullScale,
              2u);
}

TEST(DutyLogRuleTest, ColumnsByNameOrNumber)
{
    const std::string csv = "Time,Speed,Power\n2026-03-01 00:00,100,100\n"
                            "2026-03-01 01:00,100,50\n";
    TDutyLogRequest request;
    // A name matches whatever its case, and a number counts columns from 1, so all three pick
    // Power. Its values 100 and 50 give even shares.
    for (const char *column : {"Power", "power", "3"}) {
        request.valueColumn = column;
        const TDutyLogOutcome outcome = Analyse(csv, request);
        ASSERT_TRUE(outcome.result) << column << ": " << outcome.error;
        EXPECT_EQ(outcome.result->timePercent, At({{100, 50}, {50, 50}})) << column;
    }
    // The time named by its number; the value column is proposed as before.
    request = {};
    request.timeColumn = "1";
    // Both Speed values are 100, so 100 % in a single row shows the Speed column was the one
    // proposed.
    EXPECT_EQ(Analyse(csv, request).result->timePercent, At({{100, 100}}));
}

struct RefusalCase
{
    const char *name;
    std::string csv;
    TDutyLogRequest request;
    // What the message says.
    std::string says;
};

class DutyLogRefusalTest : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(DutyLogRefusalTest, SaysWhichAndWhere)
{
    const RefusalCase &c = GetParam();
    const TDutyLogOutcome outcome = Analyse(c.csv, c.request);
    EXPECT_FALSE(outcome.result);
    // Only c.says is looked for inside the error, so the text around it may change freely.
    EXPECT_NE(outcome.error.find(c.says), std::string::npos) << outcome.error;
}

TDutyLogRequest Columns(const char *time, const char *value)
{
    TDutyLogRequest request;
    request.timeColumn = time;
    request.valueColumn = value;
    return request;
}

TDutyLogRequest OffBelow(const char *percent)
{
    TDutyLogRequest request;
    request.settings.offBelow = Decimal(percent);
    return request;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, DutyLogRefusalTest,
    ::testing::Values(
        RefusalCase{"NoTimeColumn", "Flow\n100\n50\n", {}, "No time column"},
        RefusalCase{
            "DateWithoutTime", "Day,Flow\n2026-03-01,100\n2026-03-02,50\n", {}, "No time column"},
        RefusalCase{"NoValueColumn",
                    "Title\nTime,State\n2026-03-01 00:00,on\n",
                    {},
                    "No value column: line 3"},
        RefusalCase{"OneUsableRow",
                    "Time,Flow\n2026-03-01 00:00,100\n2026-03-01 00:01,off\n",
                    {},
                    "Fewer than 2 usable rows: 1 read, 1 skipped (line 3: no number)"},
        RefusalCase{"AllOff", "Time,Flow\n2026-03-01 00:00,1\n2026-03-01 00:01,2\n",
                    WithFullScale("100"), "No operating time: every sample is below"},
        RefusalCase{"NothingAboveZero",
                    "Time,Flow\n2026-03-01 00:00,0\n2026-03-01 00:01,0\n",
                    {},
                    "No operating time"},
        RefusalCase{"UnknownColumnName", "Time,Flow\n2026-03-01 00:00,1\n2026-03-01 00:01,2\n",
                    Columns("", "Pressure"),
                    "Unknown value column \"Pressure\": the log has Time, Flow"},
        RefusalCase{"UnknownColumnNumber", "Time,Flow\n2026-03-01 00:00,1\n2026-03-01 00:01,2\n",
                    Columns("3", ""), "Unknown time column \"3\""},
        RefusalCase{"FullScaleZero", "Time,Flow\n2026-03-01 00:00,1\n2026-03-01 00:01,2\n",
                    WithFullScale("0"), "full scale must be above 0"},
        RefusalCase{"BothDateOrders",
                    "t,v\n13/03/2026 00:00,1\n03/04/2026 00:00,1\n03/14/2026 00:00,2\n",
                    {},
                    "The time column holds dates in both orders: line 2 (13/03/2026 00:00) can "
                    "only be day first, line 4 (03/14/2026 00:00) only month first."},
        RefusalCase{"OffAboveHundred", "Time,Flow\n2026-03-01 00:00,1\n2026-03-01 00:01,2\n",
                    OffBelow("100.5"), "between 0 and 100"}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

TEST(DutyLogRuleTest, WarnsWhenMoreThanOnePercentOfTheLinesIsSkipped)
{
    // 100 data lines, the first `bad` of them without a number.
    const auto log = [](int bad) {
        std::string text = "Time,Flow\n";
        for (int minute = 0; minute < 100; ++minute) {
            // Minutes 0 to 99 become 00:00 to 01:39, with a zero before single digits.
            text += "2026-03-01 " + std::string(minute < 60 ? "00:" : "01:") +
                    (minute % 60 < 10 ? "0" : "") + std::to_string(minute % 60) +
                    (minute < bad ? ",n/a\n" : ",100\n");
        }
        return text;
    };
    // One skipped line of 100 is exactly 1 %, not more, so no warning is given.
    const TDutyLogOutcome one = Analyse(log(1));
    ASSERT_TRUE(one.result) << one.error;
    EXPECT_EQ(one.result->skipped, 1u);
    EXPECT_TRUE(one.result->warnings.empty());

    const TDutyLogOutcome more = Analyse(log(7));
    ASSERT_TRUE(more.result) << more.error;
    EXPECT_EQ(more.result->warnings,
              std::vector<std::string>{
                  "7 of 100 data lines (7 %) were skipped: line 2: no number; line 3: no number; "
                  "line 4: no number; line 5: no number; line 6: no number; ..."});
}

// A log of thousands of columns is named by a few of them, not all.
TEST(DutyLogRuleTest, AnUnknownColumnOfAWideLogListsAFewNames)
{
    std::string header = "Time", row = "2026-03-01 00:00";
    // The header has Time and c2 to c5000, 5000 columns in all, and both data rows fill every one.
    for (int k = 2; k <= 5000; ++k) {
        header += ",c" + std::to_string(k);
        row += ",1";
    }
    const std::string csv = header + "\n" + row + "\n" + row + "\n";
    TDutyLogRequest request;
    request.valueColumn = "Pressure";
    const TDutyLogOutcome outcome = Analyse(csv, request);
    // The message names ten columns and counts 4086 more, 4096 in all, the same upper bound it
    // gives for a column number.
    EXPECT_EQ(outcome.error, "Unknown value column \"Pressure\": the log has Time, c2, c3, c4, "
                             "c5, c6, c7, c8, c9, c10 and 4086 more columns (or a number from 1 "
                             "to 4096).");
}

} // namespace
