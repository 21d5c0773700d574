// The full report of projects with the data customers really have (long names in wide
// letters, a five-line signature, a long fuel title, a long address, amounts in the
// billions, many systems), read back from the PDF by poppler: every word stays on the
// paper's printable area and no two words overlap.
#include "ReportModelFixture.h"
#include "reports/EnergyReport.h"
#include "reports/ReportPdf.h"
#include "reports/model/ReportLayoutChoices.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>

namespace {

// 72 points per inch divided by 25.4 millimetres per inch gives about 2.835 points per millimetre.
constexpr double PointsPerMm = 72 / 25.4;
// The standard layout's margins.
constexpr double MarginMm = 10;
// Poppler's boxes are rounded a little; glyphs of neighbouring words may touch.
constexpr double TolerancePt = 0.3;

// A word that pdftotext found, with its bounding box in PDF points and y counting down from the
// top of the page.
struct TWord
{
    QRectF box;
    QString text;
};

// One PDF page: its size in points and its words in the order pdftotext lists them.
struct TPdfPage
{
    QSizeF size;
    std::vector<TWord> words;
};

// The words of every page with their boxes in points, as `pdftotext -bbox` reads them.
std::vector<TPdfPage> ReadWordBoxes(const QString &pdf)
{
    // "-bbox" writes an HTML document with page and word boxes. The final "-" sends it to standard
    // output instead of a file.
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                   QStringLiteral("-")});
    // Waits up to five minutes, which leaves time for large cases such as the one with 250
    // systems. A timeout or a nonzero exit gives no pages, and the page count assertion then
    // fails.
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Matches either a page element, captures 1–2, or a word element, captures 3–7. Being static,
    // the pattern is compiled once for all calls.
    static const QRegularExpression element(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.-]+)\" "
        "yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    std::vector<TPdfPage> pages;
    for (const QRegularExpressionMatch &match : element.globalMatch(html)) {
        // A page match starts a new page. A word that appears before any page is dropped.
        if (!match.captured(1).isEmpty()) {
            pages.push_back(
                {QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
        } else if (!pages.empty()) {
            const QPointF from(match.captured(3).toDouble(), match.captured(4).toDouble());
            const QPointF to(match.captured(5).toDouble(), match.captured(6).toDouble());
            // The box is built from its two corners, the minimum and the maximum.
            pages.back().words.push_back({QRectF(from, to), match.captured(7)});
        }
    }
    return pages;
}

// What is wrong with the words of `page`: a word past the printable area or two words
// over each other; empty when nothing is.
QStringList Faults(const TPdfPage &page)
{
    QStringList faults;
    // 10 mm × 2.835 = 28.35 pt, less the 0.3 pt tolerance, gives 28.05 pt on each side. On a page
    // 595 pt wide, words must therefore stay between x = 28.05 and x = 566.95.
    const double margin = MarginMm * PointsPerMm - TolerancePt;
    const QRectF printable(QPointF(margin, margin),
                           QPointF(page.size.width() - margin, page.size.height() - margin));
    for (const TWord &word : page.words) {
        // A word fails if any part of its box lies outside the printable area, not only its
        // origin.
        if (!printable.contains(word.box))
            faults << QStringLiteral("\"%1\" leaves the printable area").arg(word.text);
    }
    // Each unordered pair of words is compared once, so the cost grows with the square of the word
    // count per page.
    for (std::size_t a = 0; a < page.words.size(); ++a) {
        for (std::size_t b = a + 1; b < page.words.size(); ++b) {
            const QRectF overlap = page.words[a].box.intersected(page.words[b].box);
            // An overlap counts only when it exceeds the tolerance in both width and height. Words
            // that touch along an edge or share a thin sliver still pass.
            if (overlap.width() > TolerancePt && overlap.height() > TolerancePt)
                faults << QStringLiteral("\"%1\" overlaps \"%2\"")
                              .arg(page.words[a].text, page.words[b].text);
        }
    }
    return faults;
}

class ReportAwkwardDataTest : public ReportModelFixture
{
protected:
    void SetUp() override
    {
        ReportModelFixture::SetUp();
        // Calling GTEST_SKIP in SetUp skips the test body, so machines without the tool report the
        // test as skipped, not as failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils is not installed";
    }

    // A test system with a name and a power rating, 10 by default.
    static TTestSystem Fan(const QString &name, float hp = 10)
    {
        TTestSystem system;
        system.name = name.toStdString();
        system.hp = hp;
        return system;
    }
};

TEST_F(ReportAwkwardDataTest, EveryWordStaysOnThePaperAndClearOfEveryOther)
{
    // The 45 'W' letters form one unbroken word with no place to break it, and the four-word
    // string checks wrapping of wide words.
    const QString wide45 = QString(45, u'W');
    const QString wideWords = QStringLiteral("WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWWWW");
    const QString fuel60 =
        QStringLiteral("Regional Grid Mix With Imported Hydro And Gas Peaker Plants");
    TReportLayoutChoices noCharts;
    noCharts.chartPages = false;
    const struct
    {
        const char *name;
        std::function<void()> arrange;
        std::vector<TTestSystem> systems;
        TReportLayoutChoices choices;
    } cases[] = {
        {"45 wide letters in the project's and the systems' names",
         [&] { project.Customer.ProjectName = wide45; },
         {Fan(wide45), Fan(wideWords)},
         {}},
        {"a five-line signature, company block and customer address",
         [this] {
             setup->Controls.PrBy = QStringLiteral(
                 "Jonathan Q. Whitfield-Barrington\nSenior Energy Application Engineer\n"
                 "Corvane Industrial Drives Division\nPhone +1 (555) 010-2030 ext. 4455\n"
                 "jonathan.whitfield-barrington@corvane.example");
             setup->Controls.CompanyInfo = QStringLiteral(
                 "Corvane Industrial Drives Division\n4400 Commerce Parkway, Building C\n"
                 "Suite 1200, North Industrial Estate\nSpringfield Heights, IL 62704-1234\n"
                 "United States of America");
             TCustomerInfo &customer = project.Customer;
             customer.Contact = QStringLiteral("Maximilian Alexander Fitzgerald-Montgomery");
             customer.Title = QStringLiteral("Director of Facilities and Energy Management");
             customer.Company = QStringLiteral("Consolidated Municipal Water Treatment Authority");
             customer.Address = QStringLiteral("Northern Regional Treatment Plant, Gate 4\n"
                                               "12500 Riverside Industrial Boulevard West");
             customer.City = QStringLiteral("Fort Lauderdale Lakes");
             customer.StateCode = QStringLiteral("FL");
             customer.Zip = QStringLiteral("33319-4421");
             customer.Country = QStringLiteral("United States of America");
             customer.TelArea = QStringLiteral("954");
             customer.TelNum = QStringLiteral("555-0199 ext. 2231");
             customer.Email = QStringLiteral("m.fitzgerald-montgomery@water-authority.example");
         },
         {Fan(QStringLiteral("Supply Fan 1"))},
         {}},
        {"a fuel title of 60 characters",
         [&] {
             analysis.SetCarbonMode(3);
             project.Globals.CarbonFootprintTitle = fuel60;
         },
         {Fan(QStringLiteral("Supply Fan 1")), Fan(QStringLiteral("Supply Fan 2"))},
         {}},
        {"amounts in the billions of a three-letter currency",
         [this] {
             project.Globals.CurrencyMode = 3;
             project.Globals.CustomCurrency = QStringLiteral("CHF");
         },
         {Fan(QStringLiteral("Main Cooling Tower Fan"), 900000),
          Fan(QStringLiteral("Raw Water Pump"), 750000)},
         {}},
        {"250 systems", [] {},
         std::vector<TTestSystem>(250, Fan(QStringLiteral("Condenser Water Pump 117"))), noCharts},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The arrangement runs before OpenProject, so the project opens with the changed names,
        // settings or customer data.
        c.arrange();
        OpenProject(c.systems);
        const TReportRunResult result = PrepareEnergyReport(*provider, c.choices);
        ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
        // Every case writes to the same file name, replacing the PDF from the previous case.
        const QString pdf = storeDir.filePath(QStringLiteral("awkward.pdf"));
        QString error;
        ASSERT_TRUE(WriteReportPdfFile(result.report, pdf, {}, {}, &error)) << error.toStdString();

        const std::vector<TPdfPage> pages = ReadWordBoxes(pdf);
        // Every prepared page must come out as one PDF page. An empty result from a failed
        // pdftotext run fails here as well.
        ASSERT_EQ(pages.size(), result.report.pages.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // A page without words would pass the fault check without testing anything, so each
            // page must carry text.
            ASSERT_FALSE(pages[p].words.empty()) << "page " << p + 1;
            const QStringList faults = Faults(pages[p]);
            EXPECT_TRUE(faults.isEmpty())
                << "page " << p + 1 << ": " << faults.join(QStringLiteral("; ")).toStdString();
        }
    }
}

// Figures shrink to fit their cells but keep every digit; the summary page shows the
// project's chart alone.
TEST_F(ReportAwkwardDataTest, LargeAmountsKeepEveryDigitAndTheSummaryHasOneChart)
{
    // The currency is set before the project opens, the same way as in the billions case above.
    project.Globals.CurrencyMode = 3;
    project.Globals.CustomCurrency = QStringLiteral("CHF");
    OpenProject({Fan(QStringLiteral("Main Cooling Tower Fan"), 900000),
                 Fan(QStringLiteral("Raw Water Pump"), 750000)});
    const TReportRunResult result = PrepareEnergyReport(*provider, {});
    ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
    const QString pdf = storeDir.filePath(QStringLiteral("amounts.pdf"));
    QString error;
    ASSERT_TRUE(WriteReportPdfFile(result.report, pdf, {}, {}, &error)) << error.toStdString();

    QProcess process;
    // "-layout" keeps each page's text in its printed arrangement. Pages are separated by form
    // feed characters, which is what the split below relies on.
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                   QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList pageTexts = text.split(u'\f');
    ASSERT_GE(pageTexts.size(), 2);
    int billions = 0;
    for (const char *object :
         {"SUMMARY_PAGE_YEARLY_SAVINGS_LABEL", "SUMMARY_PAGE_PRESENT_SYSTEM_LABEL",
          "SUMMARY_PAGE_ENERGY_SAVED_PER_YEAR_LABEL"}) {
        const TPreparedText *value = result.report.pages[0].Text(QLatin1StringView(object));
        ASSERT_NE(value, nullptr) << object;
        // Three or more thousands separators mean at least 1,000,000,000, for example
        // "1,234,567,890".
        billions += value->text.count(u',') >= 3 ? 1 : 0;
        // The prepared text must appear unchanged in the PDF, so shrinking a figure to fit may not
        // drop any digit.
        EXPECT_TRUE(pageTexts[0].contains(value->text)) << value->text.toStdString();
    }
    EXPECT_GT(billions, 0) << "the case must reach the billions";
    for (const char *object : {"memField_TotalPaybackYT04", "memField_TotalPaybackTTotal01",
                               "memField_EstimationTotal03", "memField_SavingsTotalTotal"}) {
        const TPreparedText *value = result.report.pages[1].Text(QLatin1StringView(object));
        ASSERT_NE(value, nullptr) << object;
        EXPECT_TRUE(pageTexts[1].contains(value->text)) << value->text.toStdString();
    }

    // One chart title on the summary page, not the project's over a system's.
    const QString summary = pageTexts[0];
    // Exactly one "Simple Payback" title may appear. "Simple Simple" would show up if two titles
    // were drawn over each other and read back as one run.
    EXPECT_EQ(summary.count(QStringLiteral("Simple Payback")), 1) << summary.toStdString();
    EXPECT_FALSE(summary.contains(QStringLiteral("Simple Simple")));
    EXPECT_FALSE(
        result.report.pages[0].Printed(QStringLiteral("Summary_Page_Total_Payback_Chart")));
}

} // namespace
