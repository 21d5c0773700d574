/*
 * Writes reports to RTF with WriteReportRtfFile and checks both the raw control words and how
 * outside readers see the file: unrtf as text or HTML, and LibreOffice's soffice where it is
 * installed. LayOutRtfPage is tested on its own, to see which texts of the demo's second page are
 * grouped into table blocks and where their cells start. Helpers run the tools, read files, find
 * texts in order and cut table rows out of the RTF; the fixture writes into the test folder given
 * by Path. Small reports built in the tests cover landscape pages, pictures, rows too wide for a
 * table, non-ASCII text and stopped or failed writes.
 */
#include "reports/ReportRtf.h"

#include "ReportDemo.h"
#include "common/TestEnvironment.h"
#include "reports/ReportLayoutReader.h"
#include "reports/ReportRtfLayout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The output of a reader of RTF files (unrtf, soffice); empty when it failed.
QString RunTool(const QString &tool, const QStringList &arguments, const QString &folder = {})
{
    // A missing tool, a run longer than two minutes or a non-zero exit all give an empty string,
    // as does a tool that prints nothing. Callers that read a converted file ignore this result.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where each of `texts` first occurs after the previous one; -1 from the first one missing.
qsizetype InOrder(const QString &haystack, const QStringList &texts, QString *missing)
{
    // Each search starts just past the previous match. For example, "b" then "a" in "a b a" finds
    // b at 2, then a at 4, and returns 5, the index after the last match.
    qsizetype at = 0;
    for (const QString &text : texts) {
        at = haystack.indexOf(text, at);
        if (at < 0) {
            *missing = text;
            return -1;
        }
        at += text.size();
    }
    return at;
}

// The tables of an RTF as the texts of their rows ("\trowd" to "\row").
QStringList TableRows(const QByteArray &rtf)
{
    QStringList rows;
    // The lazy .*? with dot matching newlines stops each row at its own \row and newline, so
    // consecutive rows are not merged into one match; Latin-1 keeps each byte as one character.
    const QRegularExpression row(QStringLiteral("\\\\trowd(.*?)\\\\row\\n"),
                                 QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch &match : row.globalMatch(QString::fromLatin1(rtf)))
        rows << match.captured(1);
    return rows;
}

TPreparedText Text(const QString &name, const QRectF &rect, const QString &body)
{
    TPreparedText text;
    text.objectName = name;
    text.rect = rect;
    text.text = body;
    // Every test text gets 8.5 pt Liberation Sans with all three flags off, so only the fields a
    // test sets differ.
    text.font = {QStringLiteral("Liberation Sans"), 8.5, false, false, false};
    return text;
}

class ReportRtfTest : public DemoReportTest
{
protected:
    void SetUp() override
    {
        DemoReportTest::SetUp();
        // The reading-order checks all need unrtf, so without it each test fails at set-up.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
            << "unrtf is needed";
    }

    // The file written, or empty after a failure.
    QByteArray Written(const TPreparedReport &report, const char *name) const
    {
        QString error;
        // A failed write is recorded as a test failure, but the helper still returns whatever is
        // at the path, which is empty if there is no file.
        EXPECT_TRUE(WriteReportRtfFile(report, Path(name), {}, &error)) << error.toStdString();
        return Contents(Path(name));
    }
    // unrtf's reading of the file; pictures are not saved next to it.
    QString Unrtf(const char *name, const char *format) const
    {
        return RunTool(QStringLiteral("unrtf"),
                       {QStringLiteral("--nopict"), QString::fromLatin1(format), Path(name)});
    }
    // unrtf's HTML reading as plain text, entities decoded.
    QString UnrtfHtmlText(const char *name) const
    {
        QTextDocument document;
        document.setHtml(Unrtf(name, "--html"));
        return document.toPlainText();
    }
};

TEST_F(ReportRtfTest, TheDemoReadsBackAsItsTextsInReadingOrderOnePageASection)
{
    const QByteArray rtf = Written(*demo, "demo.rtf");
    // The output must open with the RTF header and close with the group brace.
    ASSERT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.trimmed().endsWith('}'));
    EXPECT_TRUE(std::all_of(rtf.cbegin(), rtf.cend(), [](char c) { return c > 0; }))
        << "plain ASCII whatever the reader's code page";

    // Letter paper with the layout's 10 mm margins, 2 mm at the foot for a word processor's
    // taller lines, a section for each of the ten pages.
    const QRegularExpression section(QStringLiteral(
        "\\\\sectd\\\\sbkpage\\\\pgwsxn12240\\\\pghsxn15840\\\\marglsxn567\\\\margrsxn567"
        "\\\\margtsxn567\\\\margbsxn113\\n"));
    const QString text = QString::fromLatin1(rtf);
    // In twips (1/1440 inch), 12240 x 15840 is 8.5 x 11 inches, 567 is 10 mm (10 / 25.4 x 1440 =
    // 566.9) and 113 is 2 mm. Each of the ten \sectd must carry exactly this page set-up.
    EXPECT_EQ(text.count(section), 10);
    EXPECT_EQ(text.count(QStringLiteral("\\sectd")), 10);
    // \sect separates sections, so ten pages need nine of them.
    EXPECT_EQ(text.count(QStringLiteral("\\sect\n")), 9) << "no empty page after the last";

    const QString read = Unrtf("demo.rtf", "--text");
    QStringList expected = {// The summary page: header, addresses, the two boxes, the footer.
                            u"Energy Savings Estimation Report"_s,
                            u"Demo Engineering Ltd."_s,
                            u"Date:"_s,
                            u"3/5/24"_s,
                            u"Prepared by:"_s,
                            u"A. Engineer"_s,
                            u"To:"_s,
                            u"Customer [Page#] Inc."_s,
                            u"Plant 7"_s,
                            u"Project:"_s,
                            u"Demo Retrofit"_s,
                            u"Utility:"_s,
                            u"City Power"_s,
                            u"Estimated Energy Savings"_s,
                            u"Estimated Carbon Dioxide Emissions"_s,
                            u"System"_s,
                            u"Energy Usage"_s,
                            u"Outlet Damper"_s,
                            u"612,000 kWh"_s,
                            u"Energy Saved:"_s,
                            u"311,000 kWh"_s,
                            u"0.9 Years"_s,
                            u"Yearly Savings:"_s,
                            u"$ 41,870"_s,
                            u"Weights in Lbs"_s,
                            u"Corvane Corporation assumes no"_s,
                            u"Corvane Wattmere"_s,
                            u"Page 1 of 10"_s};
    // Each of the three systems has a data page and two chart pages, so the systems start on pages
    // 2, 5 and 8. Motor power is 25 HP times the system number, and the payback time is the system
    // number followed by .4 years.
    for (int system = 1, page = 2; system <= 3; ++system, page += 3) {
        const QString fan = u"Supply Fan %1"_s.arg(system);
        expected << fan << u"System Data"_s << u"System Identification:"_s << fan
                 << u"Motor Power:"_s << u"%1 HP"_s.arg(25 * system) << u"Duty Cycle Information"_s
                 << u"Operation"_s << u"Flow"_s << u"Time"_s << u"Time"_s << u"(Hours)"_s
                 << u"100 %"_s << u"5 %"_s << u"438"_s << u"90 %"_s << u"10 %"_s << u"876"_s
                 << u"10 %"_s << u"5 %"_s << u"438"_s << u"Payback Analysis"_s << u"Year 1"_s
                 << u"Year 5"_s << u"Total"_s << u"Equipment Cost:"_s << u"Total:"_s
                 << u"Estimated Energy Savings"_s << u"Operating Info:"_s
                 << u"Estimated Payback Time:"_s << u"%1.4 Years"_s.arg(system)
                 << u"Carbon Footprint Single"_s << u"Savings:"_s << u"Page %1 of 10"_s.arg(page)
                 << fan << u"Chart(s)"_s << u"Page %1 of 10"_s.arg(page + 1) << fan << u"Chart(s)"_s
                 << u"Page %1 of 10"_s.arg(page + 2);
    }
    QString missing;
    // One ordered search over unrtf's text checks both that every expected text is present and
    // that texts come out in the listed order.
    EXPECT_GE(InOrder(read, expected, &missing), 0)
        << "not in reading order: " << missing.toStdString() << "\n"
        << read.toStdString();
    EXPECT_FALSE(read.contains(QStringLiteral("[ArrayDS")));
    EXPECT_FALSE(read.contains(QStringLiteral("Power Required")))
        << "chart titles are part of the chart pictures";
    // The summary's payback chart and logo, two charts on each of six chart pages.
    EXPECT_EQ(text.count(QStringLiteral("\\pngblip")), 14);
}

TEST_F(ReportRtfTest, TheGridsOfTheStandardLayoutAreTablesWithTheirColumnsInLine)
{
    const TPreparedPage &page = demo->pages.at(1);
    ASSERT_EQ(page.pageName, QStringLiteral("Page2"));
    // The layout is computed directly for the demo's system data page, without writing a file.
    const TRtfPageLayout layout = LayOutRtfPage(page);
    EXPECT_NEAR(layout.margins.left(), 10, 1e-9);
    EXPECT_NEAR(layout.margins.top(), 10, 1e-9);
    EXPECT_NEAR(layout.margins.right(), 10, 1e-6);

    struct TFound
    {
        std::size_t block = 0;
        double left = 0;
    };
    // Finds a named text either as a paragraph block or as a cell of a table block, and returns
    // its block index and left edge. Cells marked Continued are skipped, so a text spanning merged
    // cells is found at its first cell's left.
    const auto find = [&layout](const QString &name) -> std::optional<TFound> {
        for (std::size_t b = 0; b < layout.blocks.size(); ++b) {
            const TRtfBlock &block = layout.blocks[b];
            if (!block.IsTable()) {
                const auto *text = std::get_if<TPreparedText>(block.item);
                if (text != nullptr && text->objectName == name)
                    return TFound{b, text->rect.left()};
            }
            for (const TRtfRow &row : block.rows) {
                for (const TRtfCell &cell : row.cells) {
                    const auto *text = cell.item ? std::get_if<TPreparedText>(cell.item) : nullptr;
                    if (text != nullptr && text->objectName == name &&
                        cell.merge != TRtfCell::TMerge::Continued)
                        return TFound{b, cell.left};
                }
            }
        }
        return std::nullopt;
    };
    struct TGrid
    {
        const char *corner;
        std::vector<const char *> cells;
    };
    // Each grid names a corner text and the texts that must fall in the same table block as the
    // corner: first the duty cycle grid, then the payback grid.
    const std::vector<TGrid> grids = {
        {"lblDutyHead1",
         {"lblDutyHead3", "lblDutyUnit2", "memField_Flow100", "memField_TimeHFlow50",
          "memField_Flow10", "memField_TimeFlow10", "memField_TimeHFlow10"}},
        {"lblPaybackColumn1",
         {"lblPaybackColumn6", "lblEquipmentCost", "memField_TotalPaybackY101",
          "memField_TotalPaybackYT01", "memField_TotalPaybackY303", "lblPaybackTotalRow",
          "memField_TotalPaybackTotal05", "memField_TotalPaybackTTotal01"}},
    };
    for (const TGrid &grid : grids) {
        const auto corner = find(QString::fromLatin1(grid.corner));
        ASSERT_TRUE(corner) << grid.corner;
        EXPECT_TRUE(layout.blocks[corner->block].IsTable()) << grid.corner;
        for (const char *name : grid.cells) {
            const auto cell = find(QString::fromLatin1(name));
            ASSERT_TRUE(cell) << name;
            EXPECT_EQ(cell->block, corner->block) << name;
        }
    }
    // A column keeps its place from the head of the grid to its foot.
    const auto head = find(QStringLiteral("lblPaybackColumn1"));
    for (const char *name : {"memField_TotalPaybackY101", "memField_TotalPaybackY104",
                             "memField_TotalPaybackTotal01"}) {
        const auto cell = find(QString::fromLatin1(name));
        ASSERT_TRUE(cell) << name;
        EXPECT_NEAR(cell->left, head->left, 1e-6) << name;
    }
    // These texts must not be pulled into any table block.
    for (const char *name : {"lblSystemDataHeading", "lblPaybackAnalysis", "lblDisclaimer2"}) {
        const auto lone = find(QString::fromLatin1(name));
        ASSERT_TRUE(lone) << name;
        EXPECT_FALSE(layout.blocks[lone->block].IsTable()) << name << " is a paragraph";
    }
}

TEST_F(ReportRtfTest, AnotherLayoutsGridIsATableAndItsLoneTextsAndPicturesParagraphs)
{
    TPreparedReport report;
    // A landscape page of 297 x 210 mm, which must be written as \pgwsxn16838\pghsxn11906 (297 and
    // 210 mm in twips) together with \lndscpsxn.
    report.pages.push_back({QStringLiteral("Page1"), 0, QSizeF(297, 210), {}});
    std::vector<TPreparedItem> &items = report.pages[0].items;
    TPreparedText title = Text(QStringLiteral("Title"), QRectF(20, 15, 150, 8), u"Plant Survey"_s);
    title.font.pointSize = 14;
    title.font.bold = true;
    title.colour = QColor(200, 0, 0);
    items.emplace_back(title);
    // A grid of three columns with room between them, written out of order.
    for (int row = 3; row >= 0; --row) {
        for (int column = 0; column < 3; ++column) {
            TPreparedText cell = Text(QStringLiteral("Cell%1%2").arg(row).arg(column),
                                      QRectF(30 + 40 * column, 40 + 6 * row, 35, 6),
                                      QStringLiteral("%1%2").arg(QChar(u'A' + column)).arg(row));
            // Column 0 is left-aligned and the others right-aligned, which must show as \qr inside
            // the table.
            cell.alignment = column == 0 ? int(Qt::AlignLeft) : int(Qt::AlignRight);
            items.emplace_back(cell);
        }
    }
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    // Painted over by the logo, so never seen on paper: not written either.
    QImage green(40, 20, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    // Underneath covers 30..70 x 90..110 mm, inside the logo's 20..100 x 80..120 mm; the logo is
    // added later and so is drawn over it.
    items.emplace_back(TPreparedPicture{QStringLiteral("Underneath"),
                                        QRectF(30, 90, 40, 20),
                                        TReportGraphic::FromImage(green),
                                        true,
                                        {}});
    items.emplace_back(TPreparedPicture{
        QStringLiteral("Logo"), QRectF(20, 80, 80, 40), TReportGraphic::FromImage(red), true, {}});
    // A picture without a graphic must produce no \pict.
    items.emplace_back(
        TPreparedPicture{QStringLiteral("NoLogo"), QRectF(120, 80, 40, 40), {}, false, {}});
    items.emplace_back(Text(QStringLiteral("Empty"), QRectF(20, 130, 50, 5), QStringLiteral(" ")));
    items.emplace_back(Text(QStringLiteral("Note"), QRectF(20, 190, 200, 5), u"The end."_s));
    // A stamp across two cells of the grid cannot be a cell of it.
    items.emplace_back(Text(QStringLiteral("Stamp"), QRectF(60, 48, 30, 5), u"APPROVED"_s));
    // More items side by side than a row of a table can have.
    report.pages.push_back({QStringLiteral("Page2"), 0, QSizeF(297, 210), {}});
    // Seventy texts, each 3.5 mm wide and 4 mm apart on one line; each must come out as its own
    // paragraph, with no table on that page.
    for (int i = 0; i < 70; ++i) {
        report.pages[1].items.emplace_back(Text(QStringLiteral("N%1").arg(i),
                                                QRectF(5 + 4 * i, 20, 3.5, 5),
                                                QStringLiteral("n%1").arg(i)));
    }

    const QByteArray rtf = Written(report, "survey.rtf");
    const QString text = QString::fromLatin1(rtf);
    EXPECT_TRUE(text.contains(QStringLiteral("\\pgwsxn16838\\pghsxn11906")));
    EXPECT_TRUE(text.contains(QStringLiteral("\\lndscpsxn")));

    // Splitting at \sect gives one piece for each of the two pages.
    const QStringList sections = text.split(QStringLiteral("\\sect\n"));
    ASSERT_EQ(sections.size(), 2);
    EXPECT_FALSE(sections[1].contains(QStringLiteral("\\trowd")));
    for (int i = 0; i < 70; ++i)
        EXPECT_TRUE(sections[1].contains(QStringLiteral(" n%1}\\par").arg(i))) << i;

    const QStringList rows = TableRows(sections[0].toLatin1());
    ASSERT_EQ(rows.size(), 4) << text.toStdString();
    for (int row = 0; row < 4; ++row) {
        // Text, a gap, text, a gap, text: the cells sit where the items sat.
        EXPECT_EQ(rows[row].count(QStringLiteral("\\cellx")), 5) << row;
        // Taking the left margin as 20 mm, \trleft567 is the grid's 30 mm left edge (10 mm) and
        // \cellx2551 is the first cell's 65 mm right edge (45 mm = 2551 twips).
        EXPECT_TRUE(rows[row].contains(QStringLiteral("\\trleft567")));
        EXPECT_TRUE(rows[row].contains(QStringLiteral("\\cellx2551")));
        for (int column = 0; column < 3; ++column) {
            EXPECT_TRUE(rows[row].contains(
                QStringLiteral("%1%2}\\cell").arg(QChar(u'A' + column)).arg(row)));
        }
        EXPECT_TRUE(rows[row].contains(QStringLiteral("\\intbl\\qr")));
    }
    for (const QString &row : rows) {
        EXPECT_FALSE(row.contains(QStringLiteral("Plant Survey")));
        EXPECT_FALSE(row.contains(QStringLiteral("The end.")));
        EXPECT_FALSE(row.contains(QStringLiteral("APPROVED")));
    }
    // \fs counts half points, so \fs28 is the title's 14 pt; \b is bold and \cf1 is the first
    // entry of the colour table, the 200,0,0 red checked below.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("\\\\pard\\\\plain\\\\ql\\\\li28\\\\ri[0-9]+\\\\sb0\\\\sa0\\\\sl-[0-9]+"
                       "\\\\slmult0 \\{\\\\f0\\\\fs28\\\\b\\\\cf1 Plant Survey\\}\\\\par"))))
        << "a paragraph at the top margin, in its font, size and colour";
    // The logo ends at 120 mm and the note starts at 190 mm: 70 / 25.4 x 1440 = 3968.5, written as
    // 3969 twips.
    EXPECT_TRUE(text.contains(QStringLiteral("\\sb3969\\sa0"))) << "70 mm below the picture";
    EXPECT_TRUE(text.contains(QStringLiteral("{\\colortbl;\\red200\\green0\\blue0;")));
    EXPECT_TRUE(text.contains(QStringLiteral("\\f0\\fswiss\\fcharset0 Liberation Sans")));

    const QString read = Unrtf("survey.rtf", "--text");
    QString missing;
    // Row 2 is not in the list, so only the order of rows 0, 1 and 3 and of the texts after them
    // is fixed.
    EXPECT_GE(InOrder(read,
                      {u"Plant Survey"_s, u"A0"_s, u"B0"_s, u"C0"_s, u"A1"_s, u"B1"_s, u"C1"_s,
                       u"A3"_s, u"B3"_s, u"C3"_s, u"APPROVED"_s, u"The end."_s},
                      &missing),
              0)
        << missing.toStdString() << "\n"
        << read.toStdString();
    // unrtf's HTML shows RTF tables as <table>, so this proves the rows are read as a real table.
    EXPECT_TRUE(Unrtf("survey.rtf", "--html").contains(QStringLiteral("<table")));

    // The picture that has one, at its size on paper at a screen's 96 dpi; the null one and
    // the one underneath are left out.
    EXPECT_EQ(text.count(QStringLiteral("{\\pict")), 1);
    // Captures the pixel width and height, the size on paper in twips, and the hex-encoded PNG,
    // which may run over several lines.
    const QRegularExpressionMatch pict =
        QRegularExpression(
            QStringLiteral("\\{\\\\pict\\\\pngblip\\\\picw(\\d+)\\\\pich(\\d+)"
                           "\\\\picwgoal(\\d+)\\\\pichgoal(\\d+)\\n([0-9a-f\\n]+)\\}"))
            .match(text);
    ASSERT_TRUE(pict.hasMatch());
    // The logo is 80 x 40 mm. At 96 dpi, 80 / 25.4 x 96 = 302.4 and 40 / 25.4 x 96 = 151.2 pixels;
    // in twips, 80 / 25.4 x 1440 = 4535 and 40 mm gives 2268.
    EXPECT_EQ(pict.captured(1).toInt(), 302);
    EXPECT_EQ(pict.captured(2).toInt(), 151);
    EXPECT_EQ(pict.captured(3).toInt(), 4535);
    EXPECT_EQ(pict.captured(4).toInt(), 2268);
    const QImage png =
        QImage::fromData(QByteArray::fromHex(pict.captured(5).remove(u'\n').toLatin1()), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(302, 151));
    // A red centre pixel shows it is the logo, not the green picture beneath it, that was written.
    EXPECT_EQ(png.pixelColor(151, 75), QColor(255, 0, 0));
}

TEST_F(ReportRtfTest, EveryCharacterOfTheTextSurvives)
{
    TPreparedReport report = *demo;
    // Changes the first page's CUSTOMER_INFO_FIELD in a copy of the demo, so the shared demo stays
    // as it is.
    auto &customer = std::get<TPreparedText>(*std::find_if(
        report.pages[0].items.begin(), report.pages[0].items.end(), [](const TPreparedItem &item) {
            const auto *text = std::get_if<TPreparedText>(&item);
            return text != nullptr && text->objectName == QStringLiteral("CUSTOMER_INFO_FIELD");
        }));
    // Mixes Latin-1 letters, a dash, CJK, a character outside the BMP, a CR LF break and RTF's
    // special characters {, } and backslash.
    customer.text = QString::fromUtf8("Müller & Søn – 東京 😀\r\nBraces {x} and back\\slash");

    const QByteArray rtf = Written(report, "customer.rtf");
    EXPECT_TRUE(std::all_of(rtf.cbegin(), rtf.cend(), [](char c) { return c > 0; }));
    EXPECT_TRUE(rtf.contains("\\u26481?\\u20140?")) << "東京 as its UTF-16 numbers";
    // U+1F600 is the pair D83D DE00, which as signed 16-bit numbers is 55357 - 65536 = -10179 and
    // 56832 - 65536 = -8704.
    EXPECT_TRUE(rtf.contains("\\u-10179?\\u-8704?")) << "the emoji as a surrogate pair";
    // The CR LF became a single \line, and the braces and backslash are escaped.
    EXPECT_TRUE(rtf.contains("\\line Braces \\{x\\} and back\\\\slash"));

    const QString read = UnrtfHtmlText("customer.rtf");
    // Read through unrtf's HTML and decoded by QTextDocument, the characters must come back as
    // written.
    EXPECT_TRUE(read.contains(QString::fromUtf8("Müller & Søn – 東京"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("Braces {x} and back\\slash")));
}

TEST_F(ReportRtfTest, AStoppedOrFailedWriteLeavesTheOldFileAsItWas)
{
    const QString path = Path("old.rtf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the previous report");
    old.close();
    QString error = QStringLiteral("unchanged");
    std::vector<int> calls;
    EXPECT_FALSE(WriteReportRtfFile(
        *demo, path,
        [&calls](int pages) {
            calls.push_back(pages);
            return pages < 2;
        },
        &error));
    EXPECT_TRUE(error.isEmpty()) << "a stop is no failure";
    // Exactly two calls: after being told to stop, the writer must not go on to a third page.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(Contents(path), QByteArray("the previous report"));

    EXPECT_FALSE(WriteReportRtfFile(*demo, Path("missing/folder/report.rtf"), {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot write report.rtf"))) << error.toStdString();
    // An empty report also fails, and the existing file at the same path stays as it was.
    EXPECT_FALSE(WriteReportRtfFile(TPreparedReport{}, path, {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Contents(path), QByteArray("the previous report"));
}

TEST_F(ReportRtfTest, LibreOfficeReadsTheTextsWhereItIsInstalled)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    ASSERT_FALSE(Written(*demo, "demo.rtf").isEmpty());
    // A profile folder inside the test folder keeps soffice's settings apart from the user's own
    // profile.
    const QString profile =
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    RunTool(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
             QStringLiteral("--outdir"), folder.path(), Path("demo.rtf")});
    // soffice writes demo.txt into the output folder; its standard output is not used.
    const QString read = QString::fromUtf8(Contents(Path("demo.txt")));
    QString missing;
    EXPECT_GE(InOrder(read,
                      {u"Energy Savings Estimation Report"_s, u"Customer [Page#] Inc."_s,
                       u"Page 1 of 10"_s, u"Supply Fan 1"_s, u"Duty Cycle Information"_s,
                       u"Payback Analysis"_s, u"Supply Fan 3"_s, u"Page 10 of 10"_s},
                      &missing),
              0)
        << missing.toStdString() << "\n"
        << read.toStdString();
}

// The frames and ruled lines of a page are drawing objects placed where the page has them:
// opened in a word processor, the system data page shows the header and footer rules, the
// frame of the duty cycle and the rules of the payback table.
TEST_F(ReportRtfTest, LibreOfficeDrawsTheFramesAndRulesWhereItIsInstalled)
{
    const QByteArray rtf = Written(*demo, "rules.rtf");
    const TPreparedPage &page = demo->pages.at(1);
    ASSERT_EQ(page.pageName, QStringLiteral("Page2"));
    int drawn = 0;
    for (const TPreparedItem &item : page.items)
        drawn += std::holds_alternative<TPreparedShape>(item) ||
                 std::holds_alternative<TPreparedLine>(item);
    // The second page's section runs from the second \sectd to the third, and it must hold one
    // shape group for each shape and line on that page.
    const qsizetype second = rtf.indexOf("\\sectd", rtf.indexOf("\\sectd") + 1);
    const qsizetype third = rtf.indexOf("\\sectd", second + 1);
    EXPECT_EQ(rtf.mid(second, third - second).count("{\\shp{\\*\\shpinst"), drawn);

    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "soffice or poppler-utils is not installed";
    const QString profile =
        QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    RunTool(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
             folder.path(), Path("rules.rtf")});
    // Renders only page 2, in grey at 150 dpi, read back as rules-02.png.
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QStringLiteral("2"),
             QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-gray"),
             QStringLiteral("-png"), Path("rules.pdf"), Path("rules")});
    const QImage sheet(Path("rules-02.png"));
    ASSERT_FALSE(sheet.isNull());
    // Converts millimetres to pixels at 150 dpi (25.4 mm gives 150) and looks for any pixel darker
    // than grey 160 in the 7 x 7 box around the point, clamped to the image, so rounding and thin
    // lines still count.
    const auto dark = [&sheet](double xMm, double yMm) {
        const int x = qRound(xMm / 25.4 * 150);
        const int y = qRound(yMm / 25.4 * 150);
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                if (qGray(sheet.pixel(std::clamp(x + dx, 0, sheet.width() - 1),
                                      std::clamp(y + dy, 0, sheet.height() - 1))) < 160)
                    return true;
            }
        }
        return false;
    };
    for (const TPreparedItem &item : page.items) {
        const auto *line = std::get_if<TPreparedLine>(&item);
        const auto *shape = std::get_if<TPreparedShape>(&item);
        if (line == nullptr && shape == nullptr)
            continue;
        const QString name = line != nullptr ? line->objectName : shape->objectName;
        // Points along the line, or along the shape's left side and its bottom.
        std::vector<QPointF> along;
        // f takes 0.1, 0.3, 0.5, 0.7 and 0.9, giving five points on a line and ten on a shape, all
        // away from ends and corners.
        for (double f = 0.1; f < 0.95; f += 0.2) {
            if (line != nullptr) {
                along.push_back(line->from + (line->to - line->from) * f);
            } else {
                const QRectF r = shape->rect;
                along.push_back({r.left(), r.top() + r.height() * f});
                along.push_back({r.left() + r.width() * f, r.bottom()});
            }
        }
        for (const QPointF &point : along)
            EXPECT_TRUE(dark(point.x(), point.y()))
                << name.toStdString() << " at " << point.x() << "," << point.y() << " mm";
    }
}

} // namespace
