/*
 * Prints charts of the result panels to PDF and reads the files back with the poppler command-line
 * tools to check titles, value marks and page count. The fixture replaces the print dialog with a
 * hook that counts each time it is asked, points the printer at a PDF in a temporary folder and
 * answers with the confirm flag. Charts can also be drawn directly into any paint device, a
 * high-resolution PDF writer or an image, without drawing outside their target.
 */
#include "ResultPanelsFixture.h"
#include "workspace/charts/ChartRendering.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The text of a PDF as poppler reads it, or its page count; empty when it cannot be read.
QString Poppler(const char *tool, const QString &path)
{
    // A missing tool gives the same empty result as an unreadable file, so callers only see text
    // or nothing.
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return QString();
    // pdftotext writes to standard output only when given "-" as its output file; pdfinfo takes
    // the path alone.
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path};
    if (QString::fromLatin1(tool) == QStringLiteral("pdftotext"))
        arguments << QStringLiteral("-");
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 seconds; a timeout or a non-zero exit gives empty text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class ChartPrintingTest : public ResultPanelsFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Without pdftotext every text check would fail, so the fixture stops here with a plain
        // message.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext (poppler-utils) is needed";
        // The system name holds angle brackets, and the checks expect them verbatim in the printed
        // titles.
        AddSystem(10, 1000, TenLevels()).SetSystemName("Supply Fan <2>");
        ASSERT_TRUE(results->ShowResults(1));
        // Stands in for the printer dialog. Every call is counted, and returning false acts as the
        // user cancelling.
        panels->ConfirmPrinter = [this](QPrinter &printer) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(PdfPath());
            return confirm;
        };
    }

    QString PdfPath() const { return folder.filePath(QStringLiteral("page.pdf")); }

    QTemporaryDir folder;
    int asked = 0;
    bool confirm = true;
};

TEST_F(ChartPrintingTest, PrintPagePrintsTheActiveChartOnOnePage)
{
    results->SelectValues(QStringLiteral("PowerChart1"), 1);
    ShowChartView(false, QStringLiteral("PowerChart1"));
    panels->PrintPage();
    EXPECT_EQ(asked, 1);
    const QString text = Poppler("pdftotext", PdfPath());
    EXPECT_TRUE(text.contains(QStringLiteral("Power Required: Supply Fan <2>")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Adjustable Frequency Drive")));
    // The value marks of the drive, as the description writes them.
    for (const TChartPoint &point : results->Charts().powerRequired.series[1].points)
        EXPECT_TRUE(text.contains(point.mark)) << point.mark.toStdString();
    // pdfinfo's "Pages:" line must read exactly 1; the multiline option lets ^ and $ match at each
    // line.
    EXPECT_TRUE(Poppler("pdfinfo", PdfPath())
                    .contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                                 QRegularExpression::MultilineOption)));

    // The second print writes over the same file, so the check sees only the payback chart.
    ShowChartView(true, QStringLiteral("PaybackChart2"));
    panels->PrintPage();
    EXPECT_TRUE(
        Poppler("pdftotext", PdfPath()).contains(QStringLiteral("Simple Payback: Plant <North>")));
}

TEST_F(ChartPrintingTest, NothingIsPrintedWithoutAChartViewOrWhenCancelled)
{
    // These indices bring up a view without a chart, where printing must not even ask.
    form->TopView()->setCurrentIndex(1);
    form->WorkView()->setCurrentIndex(0);
    panels->PrintPage();
    EXPECT_EQ(asked, 0);

    // The file was never written in this test, so its absence shows that a cancelled print writes
    // nothing.
    confirm = false;
    ShowChartView(false, QStringLiteral("SaveChart"));
    panels->PrintPage();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(PdfPath()));
}

// The report paints charts into its own pages: the same picture at any resolution.
TEST_F(ChartPrintingTest, ChartsPaintIntoAnyDevice)
{
    const TChartDescription &chart = results->Charts().co2Emissions;
    QPdfWriter pdf(PdfPath());
    // 1200 dpi is far above screen resolution; the title text must still come through.
    pdf.setResolution(1200);
    ASSERT_TRUE(PrintChart(chart, pdf));
    EXPECT_TRUE(
        Poppler("pdftotext", PdfPath()).contains(QStringLiteral("CO2 Emissions: Supply Fan <2>")));

    // A white RGB32 canvas, so untouched pixels compare equal to pure white.
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintChart(chart, painter, QRectF(50, 50, 700, 500));
    painter.end();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Saturation above 100 counts a pixel as clearly coloured, which leaves grey axes and
            // black text out.
            coloured += c.saturation() > 100 ? 1 : 0;
            // Nothing is painted outside the target.
            if (x < 50 || y < 50 || x >= 750 || y >= 550) {
                // The first stray pixel stops the test and reports its position.
                ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
            }
        }
    }
    // More than 1000 coloured pixels shows the series were actually drawn.
    EXPECT_GT(coloured, 1000);
}

} // namespace
