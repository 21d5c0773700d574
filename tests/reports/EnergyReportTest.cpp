/*
 * Tests the energy report: which pages are prepared for each layout choice, chart pictures written
 * as SVG files and painted into report objects, and the export action. The export action checks
 * for systems, asks for a file name, writes a PDF and confirms before replacing an existing file.
 * Each test opens a project through ReportModelFixture and reads the fixture's provider,
 * workspace, project, message recorder and store folder.
 */
#include "reports/EnergyReport.h"

#include "ReportModelFixture.h"
#include "reports/EnergyReportAction.h"

#include <QFile>
#include <QFileInfo>

namespace {

class EnergyReportTest : public ReportModelFixture
{
protected:
    // A test system with only its name set; everything else keeps its defaults.
    static TTestSystem Fan(const char *name)
    {
        TTestSystem system;
        system.name = name;
        return system;
    }

    // Collects the page names in report order, so the test can compare the whole sequence as one
    // string.
    static QStringList PageNames(const TPreparedReport &report)
    {
        QStringList names;
        for (const TPreparedPage &page : report.pages)
            names << page.pageName;
        return names;
    }

    // True only when the page has the object and a non-empty picture is in it.
    static bool ShowsPicture(const TPreparedPage &page, const char *object)
    {
        const TPreparedPicture *picture = page.Picture(QLatin1StringView(object));
        return picture != nullptr && !picture->picture.IsNull();
    }
};

// With two systems, the full layout has 1 + 2 × 4 = 9 pages. With charts 1 and 5 picked, each
// system gets only Page3 after its data page.
TEST_F(EnergyReportTest, PagesFollowThePageRulesOverEverySystem)
{
    OpenProject({Fan("F1"), Fan("F2")});
    TReportLayoutChoices summary;
    summary.estimationPage = true;
    summary.fullReport = false;
    TReportLayoutChoices noCharts;
    noCharts.chartPages = false;
    TReportLayoutChoices twoCharts;
    twoCharts.charts = {true, false, false, false, true, false};
    // The summary page once; per system the data page and the chart pages.
    const struct
    {
        const char *name;
        TReportLayoutChoices choices;
        const char *pages;
    } cases[] = {
        {"summary", summary, "Page1"},
        {"full", {}, "Page1 Page2 Page3 Page4 Page5 Page2 Page3 Page4 Page5"},
        {"no charts", noCharts, "Page1 Page2 Page2"},
        {"charts 1 and 5", twoCharts, "Page1 Page2 Page3 Page2 Page3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TReportRunResult result = PrepareEnergyReport(*provider, c.choices);
        ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
        EXPECT_EQ(PageNames(result.report).join(u' '), QLatin1StringView(c.pages));
    }
}

TEST_F(EnergyReportTest, ChartsAreWrittenAsFilesAndPaintedIntoTheirObjects)
{
    OpenProject({Fan("F1")});
    // Old chart files are removed first, so finding them afterwards proves this run wrote them.
    for (int number = 1; number <= ChartPictureCount; ++number)
        QFile::remove(ChartPictureFileName(number));
    const TReportRunResult result = PrepareEnergyReport(*provider, {});
    ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
    // One system in the full layout gives Page1 plus Page2 through Page5.
    ASSERT_EQ(result.report.pages.size(), 5u);

    for (int number = 1; number <= ChartPictureCount; ++number) {
        QFile file(ChartPictureFileName(number));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << number;
        EXPECT_TRUE(file.readAll().contains("<svg")) << number;
    }
    EXPECT_TRUE(ShowsPicture(result.report.pages[0], "fpvSummary_PaybackPerYear"));
    // The third page, Page3, carries the first two chart pictures.
    for (const char *object : {"ENERGY_PICTURE1", "ENERGY_PICTURE2"})
        EXPECT_TRUE(ShowsPicture(result.report.pages[2], object)) << object;
    // Without a company logo its object stays hidden.
    EXPECT_FALSE(result.report.pages[0].Printed(QStringLiteral("Company_Logo_Field")));
}

TEST_F(EnergyReportTest, ActionRefusesAProjectWithoutSystems)
{
    OpenProject({});
    bool asked = false;
    // With no systems the action must stop before asking for a file name, and show only the
    // NoSystems message.
    RunEnergyReportAction(TReportActionCode::Export, workspace->Parts(), nullptr,
                          [&asked](const QString &) {
                              asked = true;
                              return QString();
                          });
    EXPECT_FALSE(asked);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().text, ReportActionText::NoSystems);
}

TEST_F(EnergyReportTest, ExportWritesThePdfWhereTheUserChoseAndAsksBeforeReplacing)
{
    OpenProject({Fan("F1")});
    project.ProjectFileName = storeDir.filePath(QStringLiteral("Plant.KTRProj"));
    const QString chosen = storeDir.filePath(QStringLiteral("Report"));
    const QString pdf = chosen + QStringLiteral(".pdf");
    QString proposed;
    // The callback records the base name it was offered and returns the chosen path without an
    // extension. The action appends ".pdf".
    const auto ask = [&](const QString &baseName) {
        proposed = baseName;
        return chosen;
    };
    RunEnergyReportAction(TReportActionCode::Export, workspace->Parts(), nullptr, ask);
    // The offered base name is the project file's name without its folder or ".KTRProj".
    EXPECT_EQ(proposed, QStringLiteral("Plant"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first five bytes of a PDF file are its "%PDF-" header.
    EXPECT_TRUE(file.read(5) == "%PDF-");
    file.close();

    // Declining the replacement keeps the file as it was.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("kept");
    file.close();
    // The queued No answers the question about replacing the file.
    messages.QueueAnswer(TMessageAnswer::No);
    RunEnergyReportAction(TReportActionCode::Export, workspace->Parts(), nullptr, ask);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept"));
    // Only one message appears across both exports: the first export wrote a new file without
    // asking, and the second asked for confirmation.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().kind, TMessageKind::Confirmation);
}

} // namespace
