/*
 * Writes the demo report and small made-up reports to PDF through WriteReportPdfFile, then checks
 * the files with poppler's command-line tools, whose output the Poppler helper returns as text.
 * Info, Text and Pages wrap pdfinfo and pdftotext, so each test can look for page counts, paper
 * size, metadata and drawn words. pdffonts is called directly to see that every font is embedded.
 * Other tests cover a stop asked for by the progress callback, writes that fail, and the smaller
 * file made when print optimisation is off.
 */
#include "reports/ReportPdf.h"

#include "ReportDemo.h"
#include "common/TestEnvironment.h"
#include "reports/ReportLayoutReader.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportPdfTest : public DemoReportTest
{
protected:
    void SetUp() override
    {
        DemoReportTest::SetUp();
        // Every check below runs poppler-utils, so a machine without pdfinfo fails here once
        // instead of in each assertion.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            << "poppler-utils is needed";
    }

    // Options go before the path, so Info(path, {"-meta"}) runs pdfinfo -meta on the file and
    // returns its XMP metadata instead of the summary.
    static QString Info(const QString &path, const QStringList &options = {})
    {
        return Poppler(QStringLiteral("pdfinfo"), options + QStringList{path});
    }
    static QString Text(const QString &path)
    {
        // The final "-" sends the text to standard output, which Poppler returns; UTF-8 keeps
        // non-ASCII words comparable.
        return Poppler(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    }
    static int Pages(const QString &path)
    {
        // Reads the number from pdfinfo's Pages: line, so "Pages:    10" gives 10; -1 when there
        // is no such line, for example when pdfinfo printed nothing.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Info(path));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
};

TEST_F(ReportPdfTest, TheDemoReportIsAPdfOfRealTextInEmbeddedFonts)
{
    const QString path = Path("demo.pdf");
    QString error;
    // Empty settings and an empty progress callback take the defaults and write without stopping.
    ASSERT_TRUE(WriteReportPdfFile(*demo, path, {}, {}, &error)) << error.toStdString();

    const QString info = Info(path);
    EXPECT_EQ(Pages(path), 10);
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts (letter)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("Title:\\s+Energy Savings Estimation Report"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Corvane Wattmere"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+no"))))
        << "no permission is restricted";
    const QString meta = Info(path, {QStringLiteral("-meta")});
    // The XMP packet must carry the creator and the description each as a single space, checked
    // against the exact markup pdfinfo -meta prints.
    EXPECT_TRUE(meta.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li> </rdf:li>")));
    EXPECT_TRUE(meta.contains(QStringLiteral("x-default\"> </rdf:li></rdf:Alt></dc:description>")));

    const QString text = Text(path);
    for (const char *expected :
         {"Energy Savings Estimation Report", "Page 1 of 10", "Page 10 of 10", "3/5/24",
          "Customer [Page#] Inc.", "Supply Fan 3", "Weeks per Year of Operation:", "1,752",
          "Estimated Carbon Dioxide Emissions", "Corvane Wattmere",
          "Corvane Corporation assumes no", "Power Required 4 - Supply Fan 2",
          "Adjustable Frequency Drive"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Power Required 5"))) << "Page5 was hidden";
    EXPECT_FALSE(text.contains(QStringLiteral("[ArrayDS")));

    const QString fonts = Poppler(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
    // The first two lines of pdffonts are its column heading and ruler; each later non-blank line
    // is one font, and its embedded column must read yes.
    for (const QString &line : fonts.split(u'\n').mid(2)) {
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(
                line.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+"))))
                << "not embedded: " << line.toStdString();
        }
    }
}

TEST_F(ReportPdfTest, AStoppedOrFailedWriteLeavesTheOldFileAsItWas)
{
    const QString path = Path("old.pdf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the previous report");
    old.close();
    QString error = QStringLiteral("unchanged");
    // The callback gets the count of pages done and returns whether to go on: pages < 2 says yes
    // after the first page and no after the second, so the write stops and returns false.
    EXPECT_FALSE(WriteReportPdfFile(
        *demo, path, {}, [](int pages) { return pages < 2; }, &error));
    EXPECT_TRUE(error.isEmpty()) << "a stop is no failure";
    // The stopped write must neither replace nor truncate the file that was already there.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the previous report"));
    old.close();

    // A folder that does not exist makes the write fail, and the message names the file.
    EXPECT_FALSE(WriteReportPdfFile(*demo, Path("missing/folder/report.pdf"), {}, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot write report.pdf")));
    // A report without pages is a failure with a message, and no file is left behind.
    EXPECT_FALSE(WriteReportPdfFile(TPreparedReport{}, Path("empty.pdf"), {}, {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(Path("empty.pdf")));
}

TEST_F(ReportPdfTest, TheEmailPdfKeepsLargePicturesSmaller)
{
    // Colours change from pixel to pixel, so the picture compresses poorly and its size in the
    // file depends on how it is stored.
    QImage photo(1600, 1600, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * 7 + y) % 256, (x ^ y) % 256, (x * y) % 256));
    }
    TPreparedReport report;
    report.pages.push_back({QStringLiteral("Page1"), 0, QSizeF(215.9, 279.4), {}});
    // A 1600-pixel picture drawn in a 40 mm square holds far more pixels than the box needs, so a
    // writer that scales pictures down has room to save.
    report.pages[0].items.emplace_back(TPreparedPicture{QStringLiteral("Company_Logo_Field"),
                                                        QRectF(20, 20, 40, 40),
                                                        TReportGraphic::FromImage(photo),
                                                        false,
                                                        {}});
    TReportPdfSettings email;
    email.printOptimised = false;
    QString error;
    ASSERT_TRUE(WriteReportPdfFile(report, Path("print.pdf"), {}, {}, &error));
    ASSERT_TRUE(WriteReportPdfFile(report, Path("email.pdf"), email, {}, &error));
    // Without print optimisation, the email file must be under a quarter of the size of the file
    // written with default settings.
    EXPECT_LT(QFile(Path("email.pdf")).size() * 4, QFile(Path("print.pdf")).size());
}

} // namespace
