/*
 * Runs wattmere-cli's report command on projects the tests write into a temporary folder, then
 * checks the output with separate programs: poppler's pdfinfo and pdftotext, and, where installed,
 * the file command and unrtf. SetUp skips every test when either poppler tool is missing. Run puts
 * "report" in front of the arguments, appends --defaults and returns the exit status, so the cases
 * compare 0 for success against 1 or 2 for a refusal. The tests cover page counts per layout
 * option, the report's text, the optional economics page, one file per project, each output
 * format, clashing output names and refused arguments.
 */
#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A pump in slot 1 and a fan in slot 2, in a project named "Plant".
const QString TwoSystems = QStringLiteral(
    "[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nPlant\n[POWER]\nHP\n"
    "[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
    "[SYSTEM ITEM START]\nAPP=Pump One\nATP=1\nFLW=0\nMHP=20.0\nMEF=90.0\nSPR=2000\nHPD=8\n"
    "DPW=5\nWPY=50\nURT=0.10\nCHU=0\n[SYSTEM ITEM END]\n"
    "[SYSTEM ITEM START]\nAPP=Fan Two\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\nSPR=3000\nHPD=24\n"
    "DPW=7\nWPY=52\nURT=0.10\nCHU=0\n[SYSTEM ITEM END]\n");

// Runs "wattmere-cli report" on projects written by the test and reads the PDFs back
// with poppler's tools.
class ReportCommandTest : public ::testing::Test
{
protected:
    QString WriteProject(const QString &name, const QString &text) const
    {
        return WriteProjectText(dir_, name, text);
    }

    // The error text is copied out only when err is given. Callers that only check the status pass
    // nothing, while callers that stream stderr on failure pass a string.
    int Run(const QStringList &arguments, QString *err = nullptr) const
    {
        const TCliRun run = RunCli(dir_,
                                   QStringList{QStringLiteral("report")} + arguments +
                                       QStringList{QStringLiteral("--defaults")},
                                   QStringLiteral("en_US.UTF-8"));
        if (err != nullptr)
            *err = run.err;
        return run.exitCode;
    }

    // pdftotext gets the PDF and "-" so that its text goes to standard output; for pdfinfo the
    // list is cut to the PDF alone. Each tool gets up to 60 seconds, and whatever it wrote is
    // returned even if it failed or timed out, which then shows up in the assertions as an empty
    // or partial string.
    static QString Tool(const QString &program, const QString &pdf)
    {
        QProcess process;
        process.start(program, QStringList{pdf, QStringLiteral("-")}.mid(
                                   0, program == QStringLiteral("pdfinfo") ? 1 : 2));
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // mid(6) skips the six characters of "Pages:", so "Pages:          9" gives 9. When no such
    // line exists, for instance because the PDF is missing, -1 comes back, which matches no
    // expected count.
    static int PageCount(const QString &pdf)
    {
        for (const QString &line : Tool(QStringLiteral("pdfinfo"), pdf).split(u'\n')) {
            if (line.startsWith(QStringLiteral("Pages:")))
                return line.mid(6).trimmed().toInt();
        }
        return -1;
    }

    // GTEST_SKIP in SetUp marks the test as skipped, and its body is not run.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils is not installed";
    }

    QTemporaryDir dir_;
};

TEST_F(ReportCommandTest, PagesFollowTheLayoutChoices)
{
    // Each expected count is the summary page plus the number of systems, 2, times the pages per
    // system: 4 with all charts, 1 with --no-charts and 2 with charts 1 and 3. --economics adds
    // one page, so the last case gives 2 + 2 × 1 = 4.
    const QString project = WriteProject(QStringLiteral("Plant A.KTRProj"), TwoSystems);
    // The summary page once; per system the data page and two pages of two charts each.
    const struct
    {
        QStringList options;
        int pages;
    } cases[] = {
        {{QStringLiteral("--summary")}, 1},
        {{QStringLiteral("--full")}, 1 + 2 * 4},
        {{QStringLiteral("--full"), QStringLiteral("--no-charts")}, 1 + 2 * 1},
        {{QStringLiteral("--full"), QStringLiteral("--charts"), QStringLiteral("1,3")}, 1 + 2 * 2},
        // The economics page once, after the summary page.
        {{QStringLiteral("--summary"), QStringLiteral("--economics")}, 2},
        {{QStringLiteral("--full"), QStringLiteral("--no-charts"), QStringLiteral("--economics")},
         2 + 2 * 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const QString pdf = dir_.filePath(QStringLiteral("out.pdf"));
        QString err;
        ASSERT_EQ(Run(QStringList{project, QStringLiteral("-o"), pdf} + c.options, &err), 0)
            << err.toStdString();
        EXPECT_EQ(PageCount(pdf), c.pages);
    }
}

TEST_F(ReportCommandTest, PdfHoldsTheProjectAndItsResults)
{
    const QString project = WriteProject(QStringLiteral("Plant A.KTRProj"), TwoSystems);
    const QString pdf = dir_.filePath(QStringLiteral("full.pdf"));
    ASSERT_EQ(Run({project, QStringLiteral("-o"), pdf, QStringLiteral("--full")}), 0);
    // pdftotext reads the whole full report, so these strings may come from any of its pages.
    const QString text = Tool(QStringLiteral("pdftotext"), pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Energy Savings Estimation Report")));
    EXPECT_TRUE(text.contains(QStringLiteral("Plant")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fan Two")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pump One")));
    // The project's yearly energy figures as the results show them.
    EXPECT_TRUE(text.contains(QStringLiteral("398,612 kWh")));
    EXPECT_TRUE(text.contains(QStringLiteral("239,726 kWh")));
}

TEST_F(ReportCommandTest, EconomicsPageFollowsTheSummaryPageOnlyWhenAskedFor)
{
    const QString project = WriteProject(QStringLiteral("Plant A.KTRProj"), TwoSystems);
    const QString with = dir_.filePath(QStringLiteral("with.pdf"));
    const QString without = dir_.filePath(QStringLiteral("without.pdf"));
    ASSERT_EQ(Run({project, QStringLiteral("-o"), with, QStringLiteral("--economics")}), 0);
    ASSERT_EQ(Run({project, QStringLiteral("-o"), without}), 0);

    QProcess secondPage;
    // -f 2 -l 2 limits extraction to the second page, so the economics text must sit on the page
    // right after the summary, not just anywhere in the file.
    secondPage.start(QStringLiteral("pdftotext"),
                     {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                      QStringLiteral("2"), with, QStringLiteral("-")});
    secondPage.waitForFinished(60000);
    const QString page = QString::fromUtf8(secondPage.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QStringLiteral("Life-Cycle Economics"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Net present value:")));
    // Matches a line with "$ ", an optional minus sign and a figure with thousands commas, such as
    // "$ -1,234", so a negative value passes.
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("\\$ -?[0-9,]+\\n"))));
    EXPECT_TRUE(page.contains(QStringLiteral("discount rate 5.0 %")));
    EXPECT_TRUE(page.contains(QStringLiteral("Cumulative Discounted Cash Flow: ")));

    const QString plain = Tool(QStringLiteral("pdftotext"), without);
    EXPECT_FALSE(plain.contains(QStringLiteral("Life-Cycle Economics")));
    EXPECT_FALSE(plain.contains(QStringLiteral("Net present value")));
    // Without --economics the report has exactly one page fewer.
    EXPECT_EQ(PageCount(with), PageCount(without) + 1);
}

TEST_F(ReportCommandTest, SeveralProjectsGiveOnePdfEachInTheFolder)
{
    const QString first = WriteProject(QStringLiteral("Plant A.KTRProj"), TwoSystems);
    const QString second = WriteProject(QStringLiteral("Plant B.KTRProj"), TwoSystems);
    // The trailing slash makes -o a folder. Each PDF is named after its project file, so "Plant
    // A.KTRProj" becomes "Plant A.pdf" even though both projects are named "Plant" inside.
    const QString folder = dir_.filePath(QStringLiteral("reports")) + u'/';
    ASSERT_EQ(Run({first, second, QStringLiteral("-o"), folder, QStringLiteral("--summary")}), 0);
    EXPECT_EQ(PageCount(folder + QStringLiteral("Plant A.pdf")), 1);
    EXPECT_EQ(PageCount(folder + QStringLiteral("Plant B.pdf")), 1);
}

// Every export format, chosen by --format or by the output's extension, read back by a
// program that does not share our code: unrtf, the `file` command, a text search.
TEST_F(ReportCommandTest, EveryFormatIsWrittenAndReadableByItsOwnProgram)
{
    const QString project = WriteProject(QStringLiteral("Plant A.KTRProj"), TwoSystems);
    // unrtf and file are optional: their checks are skipped when they are not on the path, while
    // the HTML check below always runs.
    const bool unrtf = !QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty();
    const bool file = !QStandardPaths::findExecutable(QStringLiteral("file")).isEmpty();
    const struct
    {
        QString output;
        QStringList options;
        // The files expected, and what `file` says of the first one.
        QStringList files;
        QString type;
    } cases[] = {
        {QStringLiteral("a.rtf"), {}, {QStringLiteral("a.rtf")}, QStringLiteral("Rich Text")},
        {QStringLiteral("b"),
         {QStringLiteral("--format"), QStringLiteral("html")},
         {QStringLiteral("b.html")},
         QStringLiteral("HTML document")},
        // The summary page alone is one picture under the name given.
        {QStringLiteral("c.jpeg"), {}, {QStringLiteral("c.jpeg")}, QStringLiteral("JPEG image")},
        // Three pages: numbered after the name.
        {QStringLiteral("d"),
         {QStringLiteral("--format"), QStringLiteral("GIF"), QStringLiteral("--full"),
          QStringLiteral("--no-charts")},
         {QStringLiteral("d_1.gif"), QStringLiteral("d_2.gif"), QStringLiteral("d_3.gif")},
         QStringLiteral("GIF image")},
        {QStringLiteral("e.tif"), {}, {QStringLiteral("e.tif")}, QStringLiteral("TIFF image")},
        {QStringLiteral("f.bmp"), {}, {QStringLiteral("f.bmp")}, QStringLiteral("PC bitmap")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        QString err;
        // Cases without options run --summary, which gives a single page, so a picture format
        // writes one file under the name given. Case "d" with --full --no-charts has 1 + 2 × 1 = 3
        // pages, hence d_1.gif to d_3.gif.
        const QStringList options =
            c.options.isEmpty() ? QStringList{QStringLiteral("--summary")} : c.options;
        ASSERT_EQ(Run(QStringList{project, QStringLiteral("-o"), dir_.filePath(c.output)} + options,
                      &err),
                  0)
            << err.toStdString();
        for (const QString &name : c.files)
            EXPECT_TRUE(QFile::exists(dir_.filePath(name))) << name.toStdString();
        // `file -b` prints only the type, and that type must contain the case's type text.
        const QString first = dir_.filePath(c.files.front());
        if (file) {
            QProcess process;
            process.start(QStringLiteral("file"), {QStringLiteral("-b"), first});
            process.waitForFinished(60000);
            EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(c.type));
        }
    }
    // The HTML file is read directly, because its text can be searched without an outside program.
    QFile html(dir_.filePath(QStringLiteral("b.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(html.readAll())
                    .contains(QStringLiteral("Energy Savings Estimation Report")));
    if (unrtf) {
        QProcess process;
        process.start(QStringLiteral("unrtf"),
                      {QStringLiteral("--text"), dir_.filePath(QStringLiteral("a.rtf"))});
        process.waitForFinished(60000);
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        EXPECT_TRUE(text.contains(QStringLiteral("Plant"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("398,612 kWh"))) << text.toStdString();
    }
}

// Projects of the same name from two folders would write one file over the other: the
// run is refused before anything is written, also when one's numbered picture pages would
// take the other's name.
TEST_F(ReportCommandTest, ProjectsThatWouldShareAFileAreRefusedBeforeWriting)
{
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("a")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("b")));
    const QString first = WriteProject(QStringLiteral("a/x.KTRProj"), TwoSystems);
    const QString second = WriteProject(QStringLiteral("b/x.KTRProj"), TwoSystems);
    // x_2.KTRProj sits beside b/x.KTRProj, and its name matches the second numbered picture page
    // of an x report.
    const QString page = WriteProject(QStringLiteral("b/x_2.KTRProj"), TwoSystems);
    const QString other = WriteProject(QStringLiteral("b/y.KTRProj"), TwoSystems);
    const QString folder = dir_.filePath(QStringLiteral("out")) + u'/';
    const struct
    {
        QStringList arguments;
        int status;
    } cases[] = {
        {{first, other, second}, 2},
        {{first, page, QStringLiteral("--format"), QStringLiteral("gif")}, 2},
        // A PDF has no numbered pages: x.pdf and x_2.pdf are apart.
        {{first, page}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // The output folder is removed before each case, so the check that it does not exist
        // reflects only that case's run.
        QDir(folder).removeRecursively();
        QString err;
        EXPECT_EQ(Run(c.arguments +
                          QStringList{QStringLiteral("-o"), folder, QStringLiteral("--summary")},
                      &err),
                  c.status);
        if (c.status == 0)
            continue;
        // The refusal message may be the whole error output or may follow earlier lines, so it is
        // looked for both at the start and after a line feed.
        EXPECT_TRUE(err.contains(QStringLiteral("\nThe reports of ")) ||
                    err.startsWith(QStringLiteral("The reports of ")))
            << err.toStdString();
        // A refused run must not even create the output folder.
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

TEST_F(ReportCommandTest, RefusesWhatCannotBeReported)
{
    const QString project = WriteProject(QStringLiteral("Plant A.KTRProj"), TwoSystems);
    // The empty project has a name but no power, currency or system sections.
    const QString empty = WriteProject(
        QStringLiteral("Empty.KTRProj"),
        QStringLiteral("[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nEmpty\n"));
    const QString pdf = dir_.filePath(QStringLiteral("out.pdf"));
    const struct
    {
        QStringList arguments;
        int status;
    } cases[] = {
        {{project}, 2},
        {{project, QStringLiteral("-o"), pdf, QStringLiteral("--format"), QStringLiteral("png")},
         2},
        {{project, project, QStringLiteral("-o"), pdf}, 2},
        {{project, QStringLiteral("-o"), pdf, QStringLiteral("--no-charts"),
          QStringLiteral("--no-system-data"), QStringLiteral("--full")},
         2},
        {{empty, QStringLiteral("-o"), pdf}, 1},
    };
    // The argument refusals give 2: no -o, png as the format, the same project twice, and --full
    // with both charts and system data turned off. The project with no systems gives 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(Run(c.arguments), c.status);
        // All cases share out.pdf, and none of them may create it.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
