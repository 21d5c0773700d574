/*
 * Tests which of the report's pages each layout choice hides and whether the run ends after its
 * first record. It also tests how energy pictures map to the chosen charts and how page names and
 * numbers convert.
 */
#include "reports/model/ReportPageRules.h"

#include "reports/model/ReportLayoutChoices.h"

#include <gtest/gtest.h>

namespace {

// Builds a full-report layout with the estimation page off; the rows below vary only system data,
// chart pages and the six chart options.
TReportLayoutChoices Full(bool systemData, bool chartPages, std::array<bool, 6> charts)
{
    TReportLayoutChoices choices;
    choices.estimationPage = false;
    choices.fullReport = true;
    choices.systemData = systemData;
    choices.chartPages = chartPages;
    choices.charts = charts;
    return choices;
}

constexpr std::array<bool, 6> AllCharts{true, true, true, true, true, true};
constexpr std::array<bool, 6> NoCharts{};

TEST(ReportPageRulesTest, PagesThatEachLayoutHides)
{
    struct TCase
    {
        const char *what;
        TReportLayoutChoices choices;
        // Pages 1 to 5: 'x' hidden, '-' visible.
        const char *hidden;
        bool endAfterFirstRecord;
    };
    TReportLayoutChoices summary;
    summary.estimationPage = true;
    summary.fullReport = false;
    TReportLayoutChoices neither = summary;
    neither.estimationPage = false;
    // Read from the rows: a full report always hides page 1 and page 2 needs system data. With
    // chart pages on, page 3 takes up to two chosen charts, page 4 appears from three and page 5
    // only at five or more. Only the summary layout ends after the first record.
    const TCase cases[] = {
        {"summary page", summary, "-xxxx", true},
        {"neither layout", neither, "-----", false},
        {"full, everything", Full(true, true, AllCharts), "x----", false},
        {"five charts", Full(true, true, {true, true, true, true, true, false}), "x----", false},
        {"four charts", Full(true, true, {true, true, false, true, true, false}), "x---x", false},
        {"three charts", Full(true, true, {false, true, false, true, true, false}), "x---x", false},
        {"two charts", Full(true, true, {true, false, false, false, false, true}), "x--xx", false},
        {"one chart", Full(true, true, {false, false, false, false, true, false}), "x--xx", false},
        {"no chart chosen", Full(true, true, NoCharts), "x-xxx", false},
        {"system data only", Full(true, false, AllCharts), "x-xxx", false},
        {"chart pages only", Full(false, true, AllCharts), "xx---", false},
        {"chart pages only, no chart", Full(false, true, NoCharts), "xxxxx", false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.what);
        const TPageRuleEffect effect = PageRules(c.choices);
        QString hidden;
        for (int page = 1; page <= ReportPageCount; ++page)
            hidden += effect.Hidden(page) ? u'x' : u'-';
        EXPECT_EQ(hidden, QLatin1StringView(c.hidden));
        EXPECT_EQ(effect.endAfterFirstRecord, c.endAfterFirstRecord);
    }
}

TEST(ReportPageRulesTest, EnergyPicturesShowTheChosenChartsInOptionOrder)
{
    const TReportLayoutChoices choices = Full(true, true, {false, true, false, true, true, false});
    // Options 2, 4 and 5 are chosen, so pictures 1 to 3 show charts 2, 4 and 5, and every other
    // picture number, 0 included, shows none.
    const int expected[] = {0, 2, 4, 5, 0, 0, 0, 0};
    for (int n = 0; n <= 7; ++n)
        EXPECT_EQ(EnergyPictureChart(n, choices), expected[n]) << n;
    EXPECT_EQ(choices.ChosenCharts(), (std::vector<int>{2, 4, 5}));
}

TEST(ReportPageRulesTest, PageNamesWithoutRegardToCase)
{
    EXPECT_EQ(ReportPageNumber(QStringLiteral("Page1")), 1);
    EXPECT_EQ(ReportPageNumber(QStringLiteral("PAGE5")), 5);
    EXPECT_EQ(ReportPageNumber(QStringLiteral("page3")), 3);
    // Numbers outside 1 to 5, or a missing number, give 0; page 0 has no name.
    EXPECT_EQ(ReportPageNumber(QStringLiteral("Page6")), 0);
    EXPECT_EQ(ReportPageNumber(QStringLiteral("Page")), 0);
    EXPECT_EQ(ReportPageName(2), QStringLiteral("Page2"));
    EXPECT_EQ(ReportPageName(0), QString());
}

} // namespace
