/*
 * Tests the windowed report output helpers: preparation and PDF writing behind a progress window,
 * the print preview and the print dialog. SetUp loads the standard report layout and checks the
 * temporary folder that receives written files; Demo prepares a two-record report from that
 * layout. Calls that open a modal window block until it closes, so those tests register an action
 * with OnModal first, which finds the modal window from a timer and acts on it. Several tests also
 * check that ReportOutputBusy is false once the call has returned.
 */
#include "reports/windows/ReportOutput.h"

#include "ReportDemo.h"
#include "common/TestEnvironment.h"
#include "reports/ReportLayoutReader.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The demo dataset with a hook into the middle of the run.
class THookedDataset final : public IReportDataset
{
public:
    // Wraps a TDemoDataset of `records` rows and calls `hook` while the run is in progress.
    THookedDataset(int records, std::function<void(int record)> hook)
        : demo_(records), hook_(std::move(hook))
    {
    }
    void First() override { demo_.First(); }
    bool Eof() override { return demo_.Eof(); }
    // The hook runs after each Next that lands on a record, with that record's number, and never
    // past the end; First does not call it.
    void Next() override
    {
        demo_.Next();
        if (!demo_.Eof() && hook_)
            hook_(demo_.Record());
    }
    QString Value(const QString &name) override { return demo_.Value(name); }

private:
    TDemoDataset demo_;
    std::function<void(int record)> hook_;
};

class ReportOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        auto loaded = LoadStandardReportLayout(&error);
        // ASSERT in SetUp ends the test when the layout cannot be loaded.
        ASSERT_TRUE(loaded) << error.toStdString();
        layout = std::move(*loaded);
        ASSERT_TRUE(folder.isValid());
    }

    TPreparedReport Demo()
    {
        TDemoDataset dataset(2);
        TReportRun run(layout);
        return run.Prepare(dataset).report;
    }

    // Runs `action` on the next modal window once it is shown.
    static void OnModal(std::function<void(QWidget *)> action)
    {
        // The timer has no parent and fires every 20 ms until a modal window appears, then deletes
        // itself with deleteLater. It is stopped before the action runs, so a later tick cannot
        // act again while the action is still in progress.
        auto *timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, action]() {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                timer->stop();
                timer->deleteLater();
                action(modal);
            }
        });
        timer->start();
    }

    TReportLayout layout;
    QWidget window;
    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(ReportOutputTest, TheProgressWindowCancelsARunAndNothingElseStartsMeanwhile)
{
    TReportRunStatus nested = TReportRunStatus::Prepared;
    bool busy = false;
    QString pdfError;
    TReportRun run(layout);
    // At record 3, with the outer progress window open, tries to start other output and then
    // cancels.
    THookedDataset dataset(200, [&](int record) {
        if (record != 3)
            return;
        busy = ReportOutputBusy();
        TDemoDataset other(1);
        TReportRun second(layout);
        // A second preparation started meanwhile returns Busy instead of running.
        nested =
            PrepareReportWithProgress(second, other, 1, QStringLiteral("%1 of %2"), &window).status;
        // PDF writing refuses too, fills pdfError and writes no file.
        EXPECT_FALSE(WriteReportPdfWithProgress(
            TPreparedReport{}, folder.filePath(QStringLiteral("x.pdf")), {}, &window, &pdfError));
        // The user presses Cancel.
        auto *progress = window.findChild<QProgressDialog *>();
        ASSERT_NE(progress, nullptr);
        // The caller's format with %1 and %2 filled in: 3 of 200.
        EXPECT_EQ(progress->labelText(), QStringLiteral("Systems done: 3 of 200"));
        EXPECT_EQ(progress->windowTitle(), QStringLiteral("Corvane/Kestrand Wattmere"));
        progress->cancel();
    });
    const TReportRunResult result = PrepareReportWithProgress(
        run, dataset, 200, QStringLiteral("Systems done: %1 of %2"), &window);
    // Cancelling at record 3 of 200 ends the outer run as Cancelled.
    EXPECT_EQ(result.status, TReportRunStatus::Cancelled);
    EXPECT_TRUE(busy);
    EXPECT_EQ(nested, TReportRunStatus::Busy);
    EXPECT_EQ(pdfError, QStringLiteral("another report is being prepared"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.pdf"))));
    EXPECT_FALSE(ReportOutputBusy());
    // The progress window is deleted, not merely hidden.
    EXPECT_EQ(window.findChild<QProgressDialog *>(), nullptr) << "the window is gone";
}

TEST_F(ReportOutputTest, WritesThePdfAndLeavesTheProgressCallbackOfTheRunAlone)
{
    TReportRun run(layout);
    int ownSteps = 0;
    // Counts calls and always returns true, letting the run go on.
    run.Progress = [&](int) { return ++ownSteps > 0; };
    TDemoDataset dataset(2);
    const TReportRunResult result =
        PrepareReportWithProgress(run, dataset, 2, QStringLiteral("%1 of %2"), &window);
    ASSERT_TRUE(result.Prepared());
    // Two records give two calls, so the progress window still forwards progress to the run's own
    // callback.
    EXPECT_EQ(ownSteps, 2);
    // The callback is still set after the call.
    ASSERT_TRUE(run.Progress);

    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QString error;
    ASSERT_TRUE(WriteReportPdfWithProgress(result.report, path, {}, &window, &error))
        << error.toStdString();
    // Runs pdfinfo on the file; a Pages: line means it parsed as a PDF.
    EXPECT_TRUE(Poppler(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("Pages:")));
}

// At 100 % neither "fit" button may look pressed; the window takes the whole screen.
TEST_F(ReportOutputTest, ThePreviewShowsEveryPageAtFullSizeOnTheWholeScreen)
{
    const TPreparedReport report = Demo();
    int pages = -1;
    double zoom = 0;
    QString title;
    QStringList pressedFits;
    bool maximised = false;
    QRect client;
    OnModal([&](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        ASSERT_NE(preview, nullptr);
        title = preview->windowTitle();
        auto *view = preview->findChild<QPrintPreviewWidget *>();
        ASSERT_NE(view, nullptr);
        pages = view->pageCount();
        zoom = view->zoomFactor();
        // Collects every checked action whose text starts with Fit.
        for (const QAction *action : preview->findChildren<QAction *>()) {
            if (action->text().startsWith(QStringLiteral("Fit")) && action->isChecked())
                pressedFits.append(action->text());
        }
        maximised = preview->isMaximized();
        client = preview->geometry();
        preview->reject();
    });
    PreviewReport(report, QStringLiteral("Energy Project"), &window);
    EXPECT_EQ(pages, static_cast<int>(report.pages.size()));
    EXPECT_DOUBLE_EQ(zoom, 1.0);
    EXPECT_EQ(pressedFits, QStringList());
    EXPECT_TRUE(maximised);
    // All the room there is, less the window manager's frame.
    const QRect available = window.screen()->availableGeometry();
    // At least nine tenths of each side, e.g. an available 1920 by 1040 needs a window of at least
    // 1728 by 936.
    EXPECT_GE(client.width(), available.width() * 9 / 10);
    EXPECT_GE(client.height(), available.height() * 9 / 10);
    EXPECT_EQ(title, QStringLiteral("Energy Project"));
    EXPECT_FALSE(ReportOutputBusy());
}

TEST_F(ReportOutputTest, CancellingThePrinterDialogPrintsNothing)
{
    const TPreparedReport report = Demo();
    bool asked = false;
    OnModal([&](QWidget *modal) {
        asked = qobject_cast<QPrintDialog *>(modal) != nullptr;
        // Closing the dialog counts as cancelling it.
        modal->close();
    });
    // Starts non-empty, so the test sees that a cancel clears the error.
    QString error = QStringLiteral("unchanged");
    EXPECT_FALSE(PrintReportWithDialog(report, QStringLiteral("Energy Project"), &window, &error));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(error.isEmpty());
}

} // namespace
