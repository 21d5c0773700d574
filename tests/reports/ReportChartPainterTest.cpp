/*
 * Tests the report chart painter on a chart with fixed axes. It checks that the layout leaves room
 * for titles, tick labels and legend, and that bars land where BarRects and the layout's Map place
 * them in a raster image. Labels must come out as real text in a PDF, empty or broken data must
 * not stop painting, and WriteReportChartSvg must write an SVG that TReportGraphic reads back. A
 * failed SVG write leaves any existing file unchanged.
 */
#include "reports/ReportChartPainter.h"

#include "ReportDemo.h"
#include "common/TestEnvironment.h"
#include "reports/ReportChartSvg.h"
#include "reports/ReportGraphic.h"
#include "workspace/charts/ChartRenderingGeometry.h"
#include "workspace/charts/ResultCharts.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Fixed axes, so that every value has a known place.
TChartDescription FixedChart()
{
    // Starts from the energy usage design, then fixes both axes to 0..100 in steps of 20.
    TChartDescription chart = DesignResultCharts().energyUsage;
    chart.title = QStringLiteral("Annual Energy Usage: Fan 1");
    for (TChartAxis *axis : {&chart.leftAxis, &chart.bottomAxis}) {
        axis->automaticMinimum = false;
        axis->automaticMaximum = false;
        axis->minimum = 0;
        axis->maximum = 100;
        axis->increment = 20;
    }
    chart.series[0].title = QStringLiteral("Outlet Damper");
    chart.series[0].barWidthPercent = 50;
    chart.series[1].barWidthPercent = 50;
    // Two bars per series, at x = 30 and x = 70. Series 1 labels its bar of height 40 as "1,040",
    // so the PDF test can tell that labels are printed as given, not derived from the value.
    chart.series[0].points = {{30, 80, QStringLiteral("80")}, {70, 20, QStringLiteral("20")}};
    chart.series[1].points = {{30, 40, QStringLiteral("1,040")}, {70, 10, QStringLiteral("10")}};
    chart.series[1].marksVisible = true;
    return chart;
}

QImage Render(const TChartDescription &chart, const QSize &size)
{
    // The image starts black. Any pixel the chart leaves unpainted stays black, which lets the
    // white checks prove that the background was painted.
    QImage image(size, QImage::Format_RGB32);
    // 96 dpi: one layout pixel is one image pixel.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintReportChart(chart, painter, QRectF(QPointF(0, 0), size));
    return image;
}

TEST(ReportChartPainterTest, TheLayoutLeavesRoomForTitlesLabelsAndLegend)
{
    const TChartDescription chart = FixedChart();
    const TReportChartLayout layout = LayOutReportChart(chart, QSizeF(700, 400));
    EXPECT_TRUE(QRectF(0, 0, 700, 400).contains(layout.plot));
    EXPECT_GT(layout.plot.left(), layout.leftTitle.right());
    EXPECT_LT(layout.title.bottom(), layout.plot.top());
    EXPECT_LT(layout.plot.bottom(), layout.bottomTitle.top());
    // The 0.01 tolerance lets the legend start exactly where the bottom title ends.
    EXPECT_LT(layout.bottomTitle.bottom(), layout.legend.top() + 0.01);
    EXPECT_GT(layout.plot.width(), 500);
    EXPECT_GT(layout.plot.height(), 250);
    // An increment of 20 over 0..100 gives six ticks, both ends included.
    EXPECT_EQ(layout.leftTicks, (std::vector<double>{0, 20, 40, 60, 80, 100}));
    // Map turns data values into layout pixels: (0, 0) lands on the plot's bottom-left corner and
    // (100, 100) on its top-right corner.
    EXPECT_EQ(layout.Map(0, 0), layout.plot.bottomLeft());
    EXPECT_EQ(layout.Map(100, 100), layout.plot.topRight());
}

TEST(ReportChartPainterTest, BarsStandWhereTheChartGeometryPutsThem)
{
    const TChartDescription chart = FixedChart();
    const QSize size(700, 400);
    const QImage image = Render(chart, size);
    const TReportChartLayout layout = LayOutReportChart(chart, size);
    const TResolvedAxis bottom = ResolveBottomAxis(chart);
    const auto colour = [](const TChartColour &c) { return QColor(c.red, c.green, c.blue); };
    const QColor present = colour(SeriesColour(chart.series[0]));
    const QColor drive = colour(SeriesColour(chart.series[1]));
    // Maps a data point to the nearest pixel and reads its colour.
    const auto colourAt = [&](double x, double y) {
        const QPointF at = layout.Map(x, y);
        return image.pixelColor(qRound(at.x()), qRound(at.y()));
    };
    const std::vector<TBarRect> presentBars = BarRects(chart, 0, bottom);
    const std::vector<TBarRect> driveBars = BarRects(chart, 1, bottom);
    // BarRects gives bar edges in data units, so the middle of the first bar is a point that both
    // series' checks can hit.
    const double presentMiddle = (presentBars[0].left + presentBars[0].right) / 2;
    const double driveMiddle = (driveBars[0].left + driveBars[0].right) / 2;
    // The first present bar is 80 high, so y = 70 lies inside it and y = 90 lies above it.
    EXPECT_EQ(colourAt(presentMiddle, 70), present);
    EXPECT_NE(colourAt(presentMiddle, 90), present);
    // The first drive bar is 40 high, so y = 30 lies inside it, while y = 60 lies above both the
    // bar and the mark drawn on it.
    EXPECT_EQ(colourAt(driveMiddle, 30), drive);
    EXPECT_NE(colourAt(driveMiddle, 60), drive) << "above the bar and its mark";
    EXPECT_EQ(colourAt(50, 50), QColor(Qt::white)) << "the chart paints its background";
}

TEST(ReportChartPainterTest, ChartTextsAreRealTextInAPdf)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.pdf"));
    {
        // The block closes the painter and the writer, which finishes the PDF before pdftotext
        // reads it.
        QPdfWriter writer(path);
        QPainter painter(&writer);
        PaintReportChart(FixedChart(), painter, QRectF(0, 0, writer.width(), writer.height() / 2));
    }
    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Besides the chart title, the axis titles and the series title from the design, the "1,040"
    // label and the "100" tick label must also be readable as text.
    for (const char *expected : {"Annual Energy Usage: Fan 1", "Power (kWh)", "Flow (%)", "1,040",
                                 "Adjustable Frequency Drive", "100"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST(ReportChartPainterTest, EmptyOrBrokenChartsPaintWithoutFailing)
{
    TChartDescription empty;
    TChartDescription broken = DesignResultCharts().payback;
    // A NaN value, an infinite value and one ordinary point must all be drawn or skipped without
    // stopping the painting.
    broken.series[0].points = {{0, std::numeric_limits<double>::quiet_NaN(), {}},
                               {1, std::numeric_limits<double>::infinity(), QStringLiteral("x")},
                               {2, 5, QStringLiteral("5")}};
    broken.series[0].marksVisible = true;
    for (const TChartDescription *chart : {&empty, &broken}) {
        const QImage image = Render(*chart, QSize(300, 200));
        EXPECT_EQ(image.pixelColor(150, 100), QColor(Qt::white));
        // A 2 × 2 image leaves no room for the layout. The call only has to return.
        Render(*chart, QSize(2, 2));
    }
}

TEST(ReportChartPainterTest, AChartPictureFileIsAnSvgWithTextThatTheReportReadsBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("004WMR.svg"));
    ASSERT_TRUE(WriteReportChartSvg(FixedChart(), path, QSizeF(195.9, 109)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("Annual Energy Usage: Fan 1"));
    const TReportGraphic picture = TReportGraphic::FromFile(path);
    ASSERT_FALSE(picture.IsNull());
    // The SVG keeps the aspect ratio it was written with: 195.9 / 109 ≈ 1.797, within 0.01.
    EXPECT_NEAR(picture.NaturalSize().width() / picture.NaturalSize().height(), 195.9 / 109, 0.01);

    // A picture that cannot be written leaves the old file alone.
    EXPECT_FALSE(WriteReportChartSvg(FixedChart(), folder.filePath(QStringLiteral("no/001WMR.svg")),
                                     QSizeF(100, 50)));
    // A zero width must also fail, and the existing file at the same path must stay byte for byte
    // as it was.
    EXPECT_FALSE(WriteReportChartSvg(FixedChart(), path, QSizeF(0, 50)));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), svg);
}

} // namespace
