/*
 * Tests that SetUpReportPrinter and PrintReport print only the chosen page range of the demo
 * report. Text extracts a PDF's text as UTF-8 with pdftotext, and Pages reads the page count from
 * pdfinfo.
 */
#include "reports/windows/ReportPrint.h"

#include "ReportDemo.h"
#include "common/TestEnvironment.h"

#include <QPageRanges>
#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The printer prints to a PDF file here, read back with poppler's tools.
class ReportPrintTest : public DemoReportTest
{
protected:
    static QString Text(const QString &path)
    {
        return Poppler(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    }
    static int Pages(const QString &path)
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                .match(Poppler(QStringLiteral("pdfinfo"), {path}));
        // -1 when pdfinfo's output has no Pages line.
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
};

TEST_F(ReportPrintTest, ThePrinterPrintsTheChosenPagesFromThePapersCorner)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpReportPrinter(printer, *demo, QStringLiteral("Energy Project"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("printed.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    // Pages 2, 3 and 10 of ten, so three printed pages, and page 1's footer must be absent.
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3,10")));
    QString error;
    ASSERT_TRUE(PrintReport(*demo, printer, {}, &error)) << error.toStdString();
    EXPECT_EQ(Pages(Path("printed.pdf")), 3);
    const QString text = Text(Path("printed.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2 of 10")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 10 of 10")));
    EXPECT_FALSE(text.contains(QStringLiteral("Page 1 of 10")));
}

} // namespace
