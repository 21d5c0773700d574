/*
 * Runs TReportRun::Prepare on the standard layout with the demo dataset, and on a small inline
 * layout with a counting dataset, checking which pages print for which record, how fields are
 * filled and when the page total is put in. The run walks the dataset once, prints each visible
 * page per record and hands every object to BeforePrint first. A callback's change to an object
 * lasts one print; page visibility changes last for the rest of that run. Progress may cancel the
 * run, and TReportRun::Running() is shared by all runs, so a nested Prepare reports Busy. An
 * endless dataset or a throwing callback ends the run with Failed.
 */
#include "ReportDemo.h"
#include "common/TestEnvironment.h"
#include "reports/ReportLayoutReader.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Two pages: Front holds a title field, a hidden Secret field and a footer mixing page counters, a
// bare variable and another dataset's variable; Back is hidden and holds one line. If reading
// fails, the EXPECT logs the reader's error and an empty layout is returned, so the calling test
// goes on and fails on its own asserts.
TReportLayout SmallLayout()
{
    QString error;
    auto layout = ReadReportLayout(
        R"({"format": "wattmere-report-layout", "version": 1, "pages": [
             {"name": "Front", "paper": [100, 100], "margins": [5, 5, 5, 5], "objects": [
               {"type": "text", "name": "Title", "rect": [5, 5, 90, 10], "text": "[ArrayDS.\"Name\"]"},
               {"type": "text", "name": "Secret", "rect": [5, 20, 90, 10], "text": "[ArrayDS.\"Secret\"]",
                "visible": false},
               {"type": "text", "name": "Footer", "rect": [5, 80, 90, 10],
                "text": "[Page#]/[TotalPages#] [Name] [Other.\"Name\"]|[TotalPages#]"}]},
             {"name": "Back", "paper": [100, 100], "margins": [5, 5, 5, 5], "visible": false,
              "objects": [{"type": "line", "name": "Rule", "rect": [5, 50, 90, 0]}]}]})",
        {}, &error);
    EXPECT_TRUE(layout) << error.toStdString();
    return layout.value_or(TReportLayout{});
}

// Records named "R0", "R1" ...; every variable asked is counted.
class TCountingDataset final : public IReportDataset
{
public:
    explicit TCountingDataset(int records) : records_(records) {}
    void First() override { record_ = 0; }
    // A negative count never reaches the end, which gives the endless dataset used by the runaway
    // test.
    bool Eof() override { return records_ >= 0 && record_ >= records_; }
    void Next() override { ++record_; }
    QString Value(const QString &name) override
    {
        // Every request is appended, duplicates included, so tests can check that a name was never
        // asked for.
        asked << name;
        if (name == QStringLiteral("Name"))
            return QStringLiteral("R%1 [TotalPages#]").arg(record_);
        return name == QStringLiteral("Secret") ? QStringLiteral("s%1").arg(record_) : QString();
    }

    QStringList asked;

private:
    int records_;
    int record_ = 0;
};

QString TextOf(const TPreparedPage &page, const QString &object)
{
    const TPreparedText *text = page.Text(object);
    // A null lookup becomes a marker text, so a missing object fails the comparison with a
    // readable value instead of being dereferenced.
    return text != nullptr ? text->text : QStringLiteral("<not printed>");
}

QString TextOf(const TPreparedPage &page, const char *object)
{
    // The names passed are plain ASCII literals, so Latin-1 conversion keeps them unchanged.
    return TextOf(page, QString::fromLatin1(object));
}

TEST(ReportRunTest, TheDemoPrintsTheSummaryOnceAndSkipsTheHiddenPage)
{
    QString error;
    const auto layout = LoadStandardReportLayout(&error);
    ASSERT_TRUE(layout) << error.toStdString();
    TDemoDataset dataset(3);
    TReportRun run(*layout);
    run.Date = QDate(2024, 3, 5);
    run.Locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Forwards each object to the demo's handler, which reads from the same dataset the run walks.
    run.BeforePrint = [&](TReportPrintObject &object, TReportRun &r) {
        DemoBeforePrint(object, r, dataset);
    };
    const TReportRunResult result = run.Prepare(dataset);
    ASSERT_TRUE(result.Prepared()) << result.error.toStdString();
    // The run rewinds the dataset exactly once, although the summary page and the three pages of
    // each record all read from it.
    EXPECT_EQ(dataset.FirstCalls(), 1);
    EXPECT_EQ(result.report.records, 3);

    // The summary page prints once, with the first record; then Page2 to Page4 print for each of
    // the three records, giving 10 pages. Page5 and the hidden economics page never appear.
    const QStringList expectedPages = {QStringLiteral("Page1"), QStringLiteral("Page2"),
                                       QStringLiteral("Page3"), QStringLiteral("Page4"),
                                       QStringLiteral("Page2"), QStringLiteral("Page3"),
                                       QStringLiteral("Page4"), QStringLiteral("Page2"),
                                       QStringLiteral("Page3"), QStringLiteral("Page4")};
    ASSERT_EQ(result.report.pages.size(), static_cast<std::size_t>(expectedPages.size()));
    for (std::size_t i = 0; i < result.report.pages.size(); ++i) {
        const TPreparedPage &page = result.report.pages[i];
        EXPECT_EQ(page.pageName, expectedPages[static_cast<qsizetype>(i)]);
        // Page 0 belongs to record 0, and after it pages come in threes, so page i belongs to
        // record (i - 1) / 3: page 4 to record 1, page 9 to record 2.
        EXPECT_EQ(page.record, i == 0 ? 0 : static_cast<int>(i - 1) / 3);
        // The total of 10 appears on every page, including the first, so it can only have been
        // filled in after the last page existed.
        const QString footer = QStringLiteral("Page %1 of 10 ").arg(i + 1);
        // Each page has its own footer object named after the page's number: Page3 prints
        // memFooterPage3.
        EXPECT_EQ(TextOf(page, QStringLiteral("memFooterPage") + page.pageName.mid(4)), footer);
    }
    const TPreparedPage &summary = result.report.pages[0];
    // The US English short date format prints 5 March 2024 as 3/5/24.
    EXPECT_EQ(TextOf(summary, "memDate"), QStringLiteral("3/5/24"));
    // A dataset value containing [Page#] stays as it is; values are not parsed for fields.
    EXPECT_EQ(TextOf(summary, "CUSTOMER_INFO_FIELD"),
              QStringLiteral("Customer [Page#] Inc.\nPlant 7"));
    EXPECT_EQ(TextOf(summary, "memLabel_PresentSystem"), QStringLiteral("Outlet Damper"));
    EXPECT_EQ(TextOf(summary, "SUMMARY_PAGE_SIMPLE_PAYBACK_LABEL"), QStringLiteral("0.9 Years"));
    // The demo handler decides which of the two incentive captions prints; here only the second
    // one does.
    EXPECT_FALSE(summary.Printed(QStringLiteral("Utility_Label_Main")));
    EXPECT_TRUE(summary.Printed(QStringLiteral("Summury_Page_Utility_Incentive_Label")));
    ASSERT_NE(summary.Picture(QStringLiteral("fpvSummary_PaybackPerYear")), nullptr);
    EXPECT_FALSE(summary.Picture(QStringLiteral("fpvSummary_PaybackPerYear"))->picture.IsNull());

    EXPECT_EQ(TextOf(result.report.pages[1], "memSystem_Id01"), QStringLiteral("Supply Fan 1"));
    EXPECT_EQ(TextOf(result.report.pages[4], "memSystem_Id01"), QStringLiteral("Supply Fan 2"));
    EXPECT_EQ(TextOf(result.report.pages[9], "memApplication_Name5"),
              QStringLiteral("Supply Fan 3"));
    // The locale's group separator turns 1752 into 1,752.
    EXPECT_EQ(TextOf(result.report.pages[7], "memField_TimeHFlow70"), QStringLiteral("1,752"));
    // Pages 2 and 3 are Page3 and Page4 of the first record. An energy picture may be left out,
    // but one that prints must carry an image, and ENERGY_PICTURE4 must print.
    for (std::size_t i : {2U, 3U}) {
        for (const char *picture :
             {"ENERGY_PICTURE1", "ENERGY_PICTURE2", "ENERGY_PICTURE3", "ENERGY_PICTURE4"}) {
            const TPreparedPicture *drawn =
                result.report.pages[i].Picture(QString::fromLatin1(picture));
            if (drawn != nullptr) {
                EXPECT_FALSE(drawn->picture.IsNull()) << picture;
            }
        }
    }
    EXPECT_TRUE(result.report.pages[3].Printed(QStringLiteral("ENERGY_PICTURE4")));
}

TEST(ReportRunTest, FieldsAreFilledAndTheTotalIsInsertedAfterAllPagesExist)
{
    const TReportLayout layout = SmallLayout();
    TCountingDataset dataset(3);
    TReportRun run(layout);
    // Back is hidden and nothing shows it, so each of the three records prints only Front.
    const TReportRunResult result = run.Prepare(dataset);
    ASSERT_TRUE(result.Prepared());
    ASSERT_EQ(result.report.pages.size(), 3U) << "the hidden page never printed";
    // A value that looks like a field stays as it is; another dataset's variable is empty
    // without asking.
    EXPECT_EQ(TextOf(result.report.pages[1], "Footer"), QStringLiteral("2/3 R1 [TotalPages#] |3"));
    EXPECT_EQ(TextOf(result.report.pages[1], "Title"), QStringLiteral("R1 [TotalPages#]"));
    EXPECT_FALSE(result.report.pages[0].Printed(QStringLiteral("Secret")));
    // A hidden object is skipped before its fields are evaluated, so its variable never reaches
    // the dataset.
    EXPECT_FALSE(dataset.asked.contains(QStringLiteral("Secret"))) << "hidden objects ask nothing";
    EXPECT_FALSE(dataset.asked.contains(QStringLiteral("Other")));
}

TEST(ReportRunTest, ChangesOfACallbackLastForOnePrintAndPagesForTheRestOfTheRun)
{
    const TReportLayout layout = SmallLayout();
    TCountingDataset dataset(3);
    TReportRun run(layout);
    int record = -1;
    run.BeforePrint = [&](TReportPrintObject &object, TReportRun &r) {
        record = r.Record();
        if (object.Name() == QStringLiteral("Title") && record == 0) {
            // The callback sees the layout's raw text, before fields are filled.
            EXPECT_EQ(object.Text(), QStringLiteral("[ArrayDS.\"Name\"]"));
            // The replacement prints as given; its [Page#] is not expanded, as the check on page 0
            // below shows.
            object.SetText(QStringLiteral("first [Page#]"));
        }
        if (object.Name() == QStringLiteral("Secret"))
            object.SetVisible(record == 1);
        // The back page from the second record on, and the front page hidden while it
        // prints the second time: it still completes.
        if (record == 1 && object.PageName() == QStringLiteral("Front")) {
            // Page lookup ignores case: back finds Back, and the call reports success.
            EXPECT_TRUE(r.SetPageVisible(QStringLiteral("back"), true));
            EXPECT_TRUE(r.SetPageVisible(QStringLiteral("Front"), false));
        }
        // An unknown page name is refused with false.
        EXPECT_FALSE(r.SetPageVisible(QStringLiteral("Missing"), true));
    };
    TReportRunResult result = run.Prepare(dataset);
    ASSERT_TRUE(result.Prepared());
    std::vector<QString> pages;
    for (const TPreparedPage &page : result.report.pages)
        pages.push_back(page.pageName + QString::number(page.record));
    // Front still prints for record 1 although it is hidden during that very print; Back prints
    // from record 1 on.
    EXPECT_EQ(pages, (std::vector<QString>{QStringLiteral("Front0"), QStringLiteral("Front1"),
                                           QStringLiteral("Back1"), QStringLiteral("Back2")}));
    EXPECT_EQ(TextOf(result.report.pages[0], "Title"), QStringLiteral("first [Page#]"));
    // The title change made for record 0 did not carry over to record 1.
    EXPECT_EQ(TextOf(result.report.pages[1], "Title"), QStringLiteral("R1 [TotalPages#]"));
    EXPECT_EQ(TextOf(result.report.pages[1], "Secret"), QStringLiteral("s1"));

    // The next run starts with the pages as the layout has them.
    run.BeforePrint = nullptr;
    TCountingDataset again(1);
    result = run.Prepare(again);
    ASSERT_EQ(result.report.pages.size(), 1U);
    EXPECT_EQ(result.report.pages[0].pageName, QStringLiteral("Front"));
}

TEST(ReportRunTest, ProgressCanCancelAndOnlyOneRunPreparesAtATime)
{
    const TReportLayout layout = SmallLayout();
    TCountingDataset dataset(5);
    TReportRun run(layout);
    std::vector<int> steps;
    TReportRunStatus nested = TReportRunStatus::Prepared;
    // Called with the count of records done; returning false cancels the run. It also tries to
    // start a second run from inside the first.
    run.Progress = [&](int records) {
        steps.push_back(records);
        EXPECT_TRUE(TReportRun::Running());
        TCountingDataset other(1);
        TReportRun second(layout);
        nested = second.Prepare(other).status;
        // Goes on after record 1 and cancels after record 2, so the steps are 1 and 2.
        return records < 2;
    };
    const TReportRunResult result = run.Prepare(dataset);
    EXPECT_EQ(result.status, TReportRunStatus::Cancelled);
    // A cancelled run hands back no pages, not even those made before cancelling.
    EXPECT_TRUE(result.report.pages.empty());
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    // Running() is shared across TReportRun objects, so the inner run is refused with Busy instead
    // of preparing.
    EXPECT_EQ(nested, TReportRunStatus::Busy);
    EXPECT_FALSE(TReportRun::Running());
}

TEST(ReportRunTest, ARunawayDatasetOrAFailingCallbackEndsTheRunWithAnError)
{
    const TReportLayout layout = SmallLayout();
    {
        // This dataset never reaches Eof, so the run is stopped by its page limit.
        TCountingDataset endless(-1);
        TReportRun run(layout);
        const TReportRunResult result = run.Prepare(endless);
        EXPECT_EQ(result.status, TReportRunStatus::Failed);
        EXPECT_TRUE(result.error.contains(QStringLiteral("more than 100000 pages")));
    }
    {
        TCountingDataset dataset(2);
        TReportRun run(layout);
        run.BeforePrint = [](TReportPrintObject &, TReportRun &) {
            // The exception does not escape Prepare: its message becomes the error, and the
            // running flag is cleared.
            throw std::runtime_error("the workspace is gone");
        };
        const TReportRunResult result = run.Prepare(dataset);
        EXPECT_EQ(result.status, TReportRunStatus::Failed);
        EXPECT_EQ(result.error, QStringLiteral("the workspace is gone"));
        EXPECT_FALSE(TReportRun::Running());
    }
}

} // namespace
