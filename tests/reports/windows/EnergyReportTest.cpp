/*
 * Tests the energy report prepared from an opened project's systems: which pages each layout
 * choice yields, how charts reach both files and page objects, what the economics page and company
 * logo show, and how the export and e-mail actions behave. Each test opens a project with
 * OpenProject. It then either calls PrepareEnergyReport on the fixture's provider or drives
 * RunEnergyReportAction with hooks that answer for the user. Shown messages are read back from the
 * fixture's recorder, and mail goes to a recording hand-off instead of a mail program.
 */
#include "reports/EnergyReport.h"

#include "ReportModelFixture.h"
#include "common/FileSizeLimit.h"
#include "project/TempFolder.h"
#include "reports/windows/EmailReport.h"
#include "reports/windows/EnergyReportAction.h"
#include "workspace/customer/CustomerInfoStep.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTimer>

namespace {

// Keeps what the e-mail action hands to the mail program.
class TRecordingMail final : public IMailHandOff
{
public:
    // Stores every argument and reads the attachment's bytes during the call, so the test can
    // check them after the action returns. It counts the call and reports success with 0; an
    // attachment that cannot be opened leaves attached unchanged.
    int SendMail(const QString &subject, const QString &body, const QString &attachment,
                 const QString &address) override
    {
        this->subject = subject;
        this->body = body;
        this->attachment = attachment;
        this->address = address;
        QFile file(attachment);
        if (file.open(QIODevice::ReadOnly))
            attached = file.readAll();
        ++calls;
        return 0;
    }

    QString subject;
    QString body;
    QString attachment;
    QString address;
    QByteArray attached;
    // Number of SendMail calls; the e-mail test expects exactly one.
    int calls = 0;
};

class EnergyReportTest : public ReportModelFixture
{
protected:
    // Builds a default test system that differs only by its name, for passing to OpenProject.
    static TTestSystem Fan(const char *name)
    {
        TTestSystem system;
        system.name = name;
        return system;
    }

    // Keeps page order, so one joined string checks both which pages were prepared and their
    // sequence.
    static QStringList PageNames(const TPreparedReport &report)
    {
        QStringList names;
        for (const TPreparedPage &page : report.pages)
            names << page.pageName;
        return names;
    }

    // False both when the page has no picture object of that name and when the object's picture is
    // null.
    static bool ShowsPicture(const TPreparedPage &page, const char *object)
    {
        const TPreparedPicture *picture = page.Picture(QLatin1StringView(object));
        return picture != nullptr && !picture->picture.IsNull();
    }
};

TEST_F(EnergyReportTest, PagesFollowThePageRulesOverEverySystem)
{
    // Two systems, so every per-system page appears twice in the expected lists.
    OpenProject({Fan("F1"), Fan("F2")});
    TReportLayoutChoices summary;
    summary.estimationPage = true;
    summary.fullReport = false;
    TReportLayoutChoices noCharts;
    noCharts.chartPages = false;
    TReportLayoutChoices twoCharts;
    // Only the first and fifth chart flags are set, which the expected pages show as a single
    // chart page, Page3, per system.
    twoCharts.charts = {true, false, false, false, true, false};
    // A copy, so estimationPage and fullReport carry over from the summary layout.
    TReportLayoutChoices summaryEconomics = summary;
    summaryEconomics.economics = true;
    TReportLayoutChoices economics;
    economics.economics = true;
    // The full layout with economics and no chart pages: one data page per system after the
    // economics page.
    economics.chartPages = false;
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
        // The economics page once, right after the summary page, with either layout.
        {"summary and economics", summaryEconomics, "Page1 PageEconomics"},
        {"full and economics", economics, "Page1 PageEconomics Page2 Page2"},
    };
    for (const auto &c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        const TReportRunResult result = PrepareEnergyReport(*provider, c.choices);
        // ASSERT ends the whole test at the first case that fails to prepare, printing its error.
        ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
        EXPECT_EQ(PageNames(result.report).join(u' '), QLatin1StringView(c.pages));
    }
}

TEST_F(EnergyReportTest, ChartsAreWrittenAsFilesAndPaintedIntoTheirObjects)
{
    OpenProject({Fan("F1")});
    // Removes old chart files so that finding them afterwards proves this run wrote them.
    for (int number = 1; number <= ChartPictureCount; ++number)
        QFile::remove(ChartPictureFileName(number));
    const TReportRunResult result = PrepareEnergyReport(*provider, {});
    ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
    // One system with the default layout gives Page1 to Page5, so pages[2] below is Page3.
    ASSERT_EQ(result.report.pages.size(), 5u);

    for (int number = 1; number <= ChartPictureCount; ++number) {
        QFile file(ChartPictureFileName(number));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << number;
        // Each chart file must hold SVG text.
        EXPECT_TRUE(file.readAll().contains("<svg")) << number;
    }
    EXPECT_TRUE(ShowsPicture(result.report.pages[0], "fpvSummary_PaybackPerYear"));
    for (const char *object : {"ENERGY_PICTURE1", "ENERGY_PICTURE2"})
        EXPECT_TRUE(ShowsPicture(result.report.pages[2], object)) << object;
    // Without a company logo its object stays hidden.
    EXPECT_FALSE(result.report.pages[0].Printed(QStringLiteral("Company_Logo_Field")));
}

TEST_F(EnergyReportTest, EconomicsPageShowsTheProjectFiguresAndItsChart)
{
    OpenProject({Fan("F1"), Fan("F2")});
    TReportLayoutChoices choices;
    choices.economics = true;
    const TReportRunResult result = PrepareEnergyReport(*provider, choices);
    ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
    ASSERT_GE(result.report.pages.size(), 2u);
    // The economics page follows the summary page directly, hence index 1.
    const TPreparedPage &page = result.report.pages[1];
    ASSERT_EQ(page.pageName, QStringLiteral("PageEconomics"));

    // The project's figures, whichever system the report showed last.
    const TLifeCycleView &project = workspace->Results().ProjectLifeCycle();
    // An empty npv would let an empty object text pass the comparison, so it is ruled out first.
    ASSERT_FALSE(project.npv.isEmpty());
    const struct
    {
        const char *object;
        QString text;
    } values[] = {
        {"Economics_Npv", project.npv},
        {"Economics_Irr", project.irr},
        {"Economics_DiscountedPayback", project.discountedPayback},
        {"Economics_LifetimeEnergy", project.lifetimeEnergy},
        {"Economics_LifetimeCo2", project.lifetimeCo2},
        {"Economics_Settings", project.settings},
    };
    for (const auto &value : values) {
        const TPreparedText *text = page.Text(QLatin1StringView(value.object));
        ASSERT_NE(text, nullptr) << value.object;
        EXPECT_EQ(text->text, value.text) << value.object;
    }
    EXPECT_TRUE(ShowsPicture(page, "Economics_Chart"));
}

// The chart picture files are a by-product: when they cannot be written (a full temporary
// folder), the report still shows every chart rather than quietly leaving them out.
TEST_F(EnergyReportTest, ChartsArePaintedWhenTheirFilesCannotBeWritten)
{
    OpenProject({Fan("F1")});
    // Removes old chart files so that any found afterwards would have come from this run.
    for (int number = 1; number <= ChartPictureCount; ++number)
        QFile::remove(ChartPictureFileName(number));
    TReportRunResult result;
    {
        // The limit holds only inside this block, so the checks below run with normal file sizes.
        const TFileSizeLimit full(1024);
        if (!full.Active())
            GTEST_SKIP() << "no file-size limit on this system";
        result = PrepareEnergyReport(*provider, {});
    }
    ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
    for (int number = 1; number <= ChartPictureCount; ++number)
        EXPECT_FALSE(QFile::exists(ChartPictureFileName(number))) << number;
    EXPECT_TRUE(ShowsPicture(result.report.pages[0], "fpvSummary_PaybackPerYear"));
    for (const char *object : {"ENERGY_PICTURE1", "ENERGY_PICTURE2"})
        EXPECT_TRUE(ShowsPicture(result.report.pages[2], object)) << object;
}

TEST_F(EnergyReportTest, ActionRefusesAProjectWithoutSystems)
{
    OpenProject({});
    bool asked = false;
    TReportActionHooks request;
    // Records that a path was asked for and returns an empty path.
    request.askPath = [&asked](const QString &, TExportFormat) {
        asked = true;
        return QString();
    };
    RunEnergyReportAction(TReportActionCode::Export, Parts(), nullptr, request);
    // The missing systems are caught before any path is asked for.
    EXPECT_FALSE(asked);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().text, ReportActionText::NoSystems);
}

TEST_F(EnergyReportTest, ExportWritesThePdfWhereTheUserChoseAndAsksBeforeReplacing)
{
    OpenProject({Fan("F1")});
    // The proposed name is this project file's base name, without folder or extension.
    project.ProjectFileName = storeDir.filePath(QStringLiteral("Plant.KTRProj"));
    const QString chosen = storeDir.filePath(QStringLiteral("Report"));
    // The test expects .pdf to be appended to the chosen path.
    const QString pdf = chosen + QStringLiteral(".pdf");
    QString proposed;
    TReportActionHooks ask;
    ask.askPath = [&](const QString &baseName, TExportFormat) {
        proposed = baseName;
        return chosen;
    };
    RunEnergyReportAction(TReportActionCode::Export, Parts(), nullptr, ask);
    EXPECT_EQ(proposed, QStringLiteral("Plant"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with the %PDF- header.
    EXPECT_TRUE(file.read(5) == "%PDF-");
    file.close();

    // Declining the replacement keeps the file as it was.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Replaces the PDF with known bytes, so an unwanted overwrite would show.
    file.write("kept");
    file.close();
    // The queued No answers the replacement question.
    messages.QueueAnswer(TMessageAnswer::No);
    RunEnergyReportAction(TReportActionCode::Export, Parts(), nullptr, ask);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept"));
    // The confirmation is the only message; declining raises no error.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().kind, TMessageKind::Confirmation);
}

TEST_F(EnergyReportTest, CompanyLogoShowsThePictureOfTheLogoFile)
{
    OpenProject({Fan("F1")});
    const QString png = storeDir.filePath(QStringLiteral("logo.png"));
    // A 250 by 100 PNG; the SVG written below has the same size.
    QImage image(250, 100, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(png));
    const QString svg = storeDir.filePath(QStringLiteral("logo.svg"));
    const QString broken = storeDir.filePath(QStringLiteral("broken.png"));
    // Writes an SVG logo and a .png file whose bytes are no image.
    for (const auto &[path, bytes] :
         {std::pair{svg, QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='250' "
                                    "height='100'><rect width='250' height='100'/></svg>")},
          std::pair{broken, QByteArray("no picture")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const struct
    {
        QString file;
        bool shown;
    } cases[] = {{png, true}, {svg, true}, {broken, false}, {QString(), false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // The logo is changed through setup before each preparation.
        setup->SetLogoFileName(c.file);
        const TReportRunResult result = PrepareEnergyReport(*provider, {});
        ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
        EXPECT_EQ(result.report.pages[0].Printed(QStringLiteral("Company_Logo_Field")), c.shown);
        EXPECT_EQ(ShowsPicture(result.report.pages[0], "Company_Logo_Field"), c.shown);
    }
}

TEST_F(EnergyReportTest, EmailAttachesTheReportFromTheTemporaryFolder)
{
    OpenProject({Fan("F1")});
    // The space in this name must survive into the attachment's file name.
    project.ProjectFileName = storeDir.filePath(QStringLiteral("Plant A.KTRProj"));
    workspace->Flow().Customer().SetText(TCustomerField::Email,
                                         QStringLiteral("buyer@plant.example"));
    QWidget mainWindow;
    // The e-mail window is a child of mainWindow, which owns and deletes it.
    auto *window = new TEmailReport(&mainWindow);
    TRecordingMail mail;
    window->SetMailHandOff(&mail);

    bool shown = false;
    // The zero-delay timer fires once the action's modal loop runs, so it sees whether the e-mail
    // window is the active modal widget and presses its CreateMail button.
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget() == window;
        if (auto *create = window->findChild<QPushButton *>(QStringLiteral("CreateMail")))
            create->click();
        // Whatever happened, the window goes away so that the test goes on.
        if (window->isVisible())
            window->reject();
    });
    // The wait label shows while the attachment's report is prepared, and only then.
    std::vector<bool> waits;
    TReportActionHooks hooks;
    // Records each call, in order.
    hooks.showWait = [&waits](bool wait) { waits.push_back(wait); };
    hooks.emailWindow = window;
    RunEnergyReportAction(TReportActionCode::Email, Parts(), &mainWindow, hooks);

    // One true before preparing the attachment and one false afterwards.
    EXPECT_EQ(waits, (std::vector<bool>{true, false}));
    EXPECT_TRUE(shown);
    ASSERT_EQ(mail.calls, 1);
    EXPECT_EQ(mail.subject, QStringLiteral("Energy Savings Report"));
    EXPECT_EQ(mail.address, QStringLiteral("buyer@plant.example"));
    // The attachment is the project's base name with .pdf, inside TempFolder().
    EXPECT_EQ(mail.attachment, TempFolder() + QStringLiteral("/Plant A.pdf"));
    EXPECT_TRUE(mail.attached.startsWith("%PDF-"));
    // No error or other message was shown along the way.
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
