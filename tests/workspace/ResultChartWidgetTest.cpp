/*
 * Tests the chart sheets of the results pages. Each TResultChartWidget holds a TResultChart laid
 * out from a TChartDescription that the results produce, plus value and year lists that choose
 * which point marks are drawn and how far the payback axis runs. Bars are read back from the area
 * series the chart draws, so the drawn geometry can be compared with the description's points.
 * Systems come from ResultPanelsFixture, and ShowResults(n) lays out the results of system n.
 */
#include "workspace/charts/ResultChartWidget.h"

#include "ResultPanelsFixture.h"
#include "workspace/charts/ChartRendering.h"
#include "workspace/charts/ChartRenderingGeometry.h"

#include <QAreaSeries>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

namespace {

// A bar as the chart draws it: from the outline of its area series, four points a bar.
struct TDrawnBar
{
    // Horizontal edges in axis units, and the bar's top taken from the outline.
    double left;
    double right;
    double height;
};

// For each group of four outline points, the x of the first gives the left edge, the y of the
// second gives the height, and the x of the third gives the right edge.
std::vector<TDrawnBar> DrawnBars(const TResultChart &chart, int series)
{
    auto *area = qobject_cast<QAreaSeries *>(chart.SeriesAt(series));
    EXPECT_NE(area, nullptr);
    std::vector<TDrawnBar> bars;
    if (area == nullptr)
        return bars;
    const QList<QPointF> outline = area->upperSeries()->points();
    // A point count that is not a multiple of four is reported, and the loop leaves out the
    // leftover points.
    EXPECT_EQ(outline.size() % 4, 0);
    for (qsizetype i = 0; i + 3 < outline.size(); i += 4)
        bars.push_back({outline[i].x(), outline[i + 2].x(), outline[i + 1].y()});
    return bars;
}

class ResultChartWidgetTest : public ResultPanelsFixture
{
protected:
    // Qt's setCurrentIndex does not emit activated, so it is emitted by hand to act like a choice
    // made by the user.
    void Choose(QComboBox *list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};

// With axis snapping off (its run-time state) ten bars are 33 % of their space; the two
// series of a chart share it side by side.
TEST_F(ResultChartWidgetTest, BarsStandAtTheirFlowsWithTheDescribedWidth)
{
    // A name containing <, > and & must appear escaped in the chart title.
    AddSystem(10, 1000, TenLevels()).SetSystemName("Fan <A> & B");
    ASSERT_TRUE(results->ShowResults(1));
    TResultChart *chart = Chart(QStringLiteral("PowerChart1"))->Chart();
    const TChartDescription &description = chart->Description();
    ASSERT_EQ(description, *results->Charts().Chart(QStringLiteral("PowerChart1")));
    ASSERT_EQ(description.BarWidthPercent(), 33);

    EXPECT_EQ(chart->title(), QStringLiteral("Power Required: Fan &lt;A&gt; &amp; B"));
    EXPECT_EQ(chart->LeftAxis()->titleText(), QStringLiteral("Power (kW)"));
    EXPECT_EQ(chart->BottomAxis()->titleText(), QStringLiteral("Flow (%)"));
    // Ten flow levels from 10 to 100 in steps of 10, with half a step of room on each side: 5 to
    // 105.
    EXPECT_EQ(chart->BottomAxis()->min(), 5);
    EXPECT_EQ(chart->BottomAxis()->max(), 105);
    EXPECT_EQ(chart->SeriesAt(1)->name(), QStringLiteral("Adjustable Frequency Drive"));
    EXPECT_TRUE(chart->legend()->isVisible());

    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const std::vector<TDrawnBar> bars = DrawnBars(*chart, s);
        const std::vector<TChartPoint> &points =
            description.series[static_cast<std::size_t>(s)].points;
        ASSERT_EQ(bars.size(), 10u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // Drawn left to right: the flows run from 10 % up.
            const TChartPoint &point = points[points.size() - 1 - i];
            // Each bar takes 10 × 0.33 / 2 = 1.65 units, because two series share one 3.3-unit
            // slot.
            EXPECT_NEAR(bars[i].right - bars[i].left, 10 * 0.33 / 2, 1e-9);
            // Series 0 ends at the point's flow and series 1 starts there, so the pair meets at x.
            EXPECT_NEAR(s == 0 ? bars[i].right : bars[i].left, point.x, 1e-9);
            EXPECT_DOUBLE_EQ(bars[i].height, point.y);
        }
    }
    EXPECT_LE(chart->LeftAxis()->min(), 0);
    // The value axis spans from zero up to at least the first point's height.
    EXPECT_GE(chart->LeftAxis()->max(), description.series[0].points.front().y);
}

TEST_F(ResultChartWidgetTest, LevelsWithoutTimeDrawNoBar)
{
    // Times are given from 100 % flow down in steps of 10: 50 at 100 %, 25 at 70 % and 25 at 20 %.
    // Levels with zero time draw nothing.
    AddSystem(10, 1000, {50, 0, 0, 25, 0, 0, 0, 0, 25, 0});
    ASSERT_TRUE(results->ShowResults(1));
    const TResultChart *chart = Chart(QStringLiteral("DutyChart3"))->Chart();
    const std::vector<TDrawnBar> bars = DrawnBars(*chart, 0);
    ASSERT_EQ(bars.size(), 3u);
    const double centres[] = {20, 70, 100};
    const double heights[] = {25, 25, 50};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR((bars[i].left + bars[i].right) / 2, centres[i], 1e-9);
        EXPECT_EQ(bars[i].height, heights[i]);
    }
    // Three bars are 12 % of their space: 40 each on an axis from 0 to 120, which keeps
    // half the mean gap between the positions beside the outer bars.
    EXPECT_EQ(chart->Description().BarWidthPercent(), 12);
    EXPECT_EQ(chart->BottomAxis()->min(), 0);
    EXPECT_EQ(chart->BottomAxis()->max(), 120);
    EXPECT_NEAR(bars[0].right - bars[0].left, 40 * 0.12, 1e-9);
    EXPECT_FALSE(chart->legend()->isVisible());
}

TEST_F(ResultChartWidgetTest, PaybackStartsBelowTheInvestmentAndEndsAtTheChosenYear)
{
    // A drive price of 5000 puts the year-0 point at minus the investment.
    AddSystem(0.72f, 1000, FullFlowOnly()).SetDrivePrice(5000);
    ASSERT_TRUE(results->ShowResults(1));
    TResultChartWidget *sheet = Chart(QStringLiteral("PaybackChart1"));
    const TResultChart *chart = sheet->Chart();
    auto *line = qobject_cast<QLineSeries *>(chart->SeriesAt(0));
    ASSERT_NE(line, nullptr);
    const std::vector<TChartPoint> &points = chart->Description().series[0].points;
    // Six points for years 0 to 5, drawn exactly as the description gives them.
    ASSERT_EQ(line->count(), 6);
    for (int i = 0; i < line->count(); ++i)
        EXPECT_EQ(line->at(i), QPointF(points[static_cast<std::size_t>(i)].x,
                                       points[static_cast<std::size_t>(i)].y));
    EXPECT_EQ(points[0].y, -5000);
    // The axis starts 500 below the investment: -5000 - 500 = -5500.
    EXPECT_DOUBLE_EQ(chart->LeftAxis()->min(), -5500);
    EXPECT_EQ(chart->LeftAxis()->titleText(), QStringLiteral("Savings ($)"));
    EXPECT_EQ(chart->BottomAxis()->max(), 5);

    QComboBox *years = sheet->YearsList();
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(years->objectName(), QStringLiteral("YearsCombo"));
    EXPECT_EQ(years->currentText(), QStringLiteral("5 Years"));
    // Entry 2 of the years list is stored in the description and shortens the axis to 3 years.
    Choose(years, 2);
    EXPECT_EQ(results->Charts().payback.yearsIndex, 2);
    EXPECT_EQ(sheet->Chart()->BottomAxis()->max(), 3);
    // Only the years on the axis carry marks.
    Choose(sheet->ValuesList(), 1);
    QStringList shownMarks;
    for (std::size_t year = 0; year <= 3; ++year)
        shownMarks << points[year].mark;
    EXPECT_EQ(sheet->Chart()->VisibleMarks(), shownMarks);
    // The project payback sheet has its own years list under its own name.
    EXPECT_EQ(Chart(QStringLiteral("PaybackChart2"))->YearsList()->objectName(),
              QStringLiteral("YearsCombo2"));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("CmLabel"))->text(),
              results->Texts().Text(QStringLiteral("CmLabel")));
    EXPECT_EQ(Control<QLabel>(QStringLiteral("CmLabel2"))->toolTip(),
              QStringLiteral("Select Cumulative/Non-Cumulative in program setup"));
}

TEST_F(ResultChartWidgetTest, ShowValuesChoosesWhichMarksAreDrawn)
{
    project.Globals.AutoPowerUnit = false;
    AddSystem(1000, 1000, TenLevels(), 1);
    ASSERT_TRUE(results->ShowResults(1));
    TResultChartWidget *sheet = Chart(QStringLiteral("PowerChart1"));
    QComboBox *values = sheet->ValuesList();
    EXPECT_EQ(values->objectName(), QStringLiteral("PowerRequiredValues"));
    // The values list is filled from the description's entries, three of them here.
    const QStringList entries = results->Charts().powerRequired.valuesList;
    ASSERT_EQ(entries.size(), 3);
    ASSERT_EQ(values->count(), 3);
    EXPECT_EQ(values->itemText(2), entries.at(2));
    EXPECT_TRUE(sheet->Chart()->VisibleMarks().isEmpty());

    auto marksOf = [&](int series) {
        QStringList marks;
        for (const TChartPoint &p : results->Charts().powerRequired.series[series].points)
            marks << p.mark;
        return marks;
    };
    // Entry 1 shows series 1's marks, whose first mark contains a comma. Entry 2 shows series 0's
    // marks, and entry 0 shows none.
    Choose(values, 1);
    EXPECT_EQ(sheet->Chart()->VisibleMarks(), marksOf(1));
    EXPECT_TRUE(sheet->Chart()->VisibleMarks().front().contains(u','));
    Choose(values, 2);
    EXPECT_EQ(sheet->Chart()->VisibleMarks(), marksOf(0));
    Choose(values, 0);
    EXPECT_TRUE(sheet->Chart()->VisibleMarks().isEmpty());

    // A new system rebuilds the list with "None" chosen.
    Choose(values, 1);
    ASSERT_TRUE(results->ShowResults(1));
    EXPECT_EQ(values->currentIndex(), 0);
    EXPECT_TRUE(sheet->Chart()->VisibleMarks().isEmpty());
}

// Laying a chart out is the dear part of showing results: the shown chart follows at
// once, hidden ones when their sheet is shown.
TEST_F(ResultChartWidgetTest, HiddenChartsCatchUpWhenShown)
{
    AddSystem(10, 1000, TenLevels());
    AddSystem(20, 1000, TenLevels());
    // The power sheet is shown before results arrive, so it is the chart laid out at once.
    ShowChartView(false, QStringLiteral("PowerChart1"));
    form->show();
    ASSERT_TRUE(results->ShowResults(1));
    ASSERT_TRUE(results->ShowResults(2));
    auto shownDescription = [this](const QString &name) {
        // The view's chart is cast to read the description it was last laid out with.
        auto *chart = static_cast<TResultChart *>(Chart(name)->View()->chart());
        return chart->Description();
    };
    EXPECT_EQ(shownDescription(QStringLiteral("PowerChart1")), results->Charts().powerRequired);
    // The hidden CO2 chart still holds an older description after system 2 is shown.
    EXPECT_NE(shownDescription(QStringLiteral("Co2Chart")), results->Charts().co2Emissions);

    // Showing the CO2 sheet lays it out from the current description.
    ShowChartView(false, QStringLiteral("Co2Chart"));
    EXPECT_EQ(shownDescription(QStringLiteral("Co2Chart")), results->Charts().co2Emissions);
}

TEST_F(ResultChartWidgetTest, EverySheetHoldsItsChart)
{
    struct TCase
    {
        const char16_t *sheet;
        const char16_t *chart;
        const char16_t *values;
    };
    // Each row gives a sheet, the name of its chart widget and view, and the name of its values
    // list. The last row is the project payback sheet.
    const TCase cases[] = {
        {u"tasGrph_Syst_DutyCycl", u"DutyChart3", u"DutyCycleValue"},
        {u"tasGrph_Syst_Payb", u"PaybackChart1", u"PaybackValues"},
        {u"tasGrph_Syst_PowrRequ", u"PowerChart1", u"PowerRequiredValues"},
        {u"tasGrph_Syst_AnnuEnrgUsge", u"PowerChart2", u"AnnualEnergyValues"},
        {u"tasGrph_Syst_EnrgSvng", u"SaveChart", u"EnergySavingsValues"},
        {u"tasGrph_Syst_AnnuCo2Emis", u"Co2Chart", u"AnnualCo2Values"},
        {u"tasGrph_Proj_Payb", u"PaybackChart2", u"PaybackVal2"},
    };
    for (const TCase &c : cases) {
        const QString name = QString::fromUtf16(c.sheet);
        SCOPED_TRACE(name.toStdString());
        auto *sheet = Control<QWidget>(name);
        ASSERT_NE(sheet, nullptr);
        // The first chart widget found under the sheet. Its chart view carries the same object
        // name as the widget.
        auto *chart = sheet->findChild<TResultChartWidget *>();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->ChartName(), QString::fromUtf16(c.chart));
        EXPECT_EQ(chart->ValuesList()->objectName(), QString::fromUtf16(c.values));
        EXPECT_EQ(chart->View()->objectName(), QString::fromUtf16(c.chart));
    }
}

} // namespace
