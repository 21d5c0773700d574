/*
 * Wraps the report engine's prepare, PDF, export, print and preview calls with Qt windows. A
 * file-level flag, held through the scoped TPaintingFlag, together with TReportRun::Running, lets
 * only one of these run at a time. Every public function first takes the flag and returns Busy, or
 * false with the busy text, when it cannot. A progress window is then built, and its Step is
 * passed to the engine as the callback, so cancelling it stops the work. The preview sets up a
 * printer, a zoom of 100 % and a full-screen dialog, then repaints the report whenever the dialog
 * asks.
 */
#include "reports/windows/ReportOutput.h"

#include "reports/ReportExport.h"
#include "reports/windows/ReportPrint.h"
#include "reports/windows/ReportProgress.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace {

// True only while a TPaintingFlag that acquired it is alive.
bool painting = false;

const QString BusyText = QStringLiteral("another report is being prepared");

// Marks painting in progress; Acquired() is false when another action holds it.
class TPaintingFlag
{
public:
    // A call nested inside a running action finds the flag taken and does not acquire it, so its
    // destructor leaves the outer action's flag set.
    TPaintingFlag() : acquired_(!ReportOutputBusy())
    {
        if (acquired_)
            painting = true;
    }
    ~TPaintingFlag()
    {
        if (acquired_)
            painting = false;
    }
    TPaintingFlag(const TPaintingFlag &) = delete;
    TPaintingFlag &operator=(const TPaintingFlag &) = delete;
    bool Acquired() const { return acquired_; }

private:
    bool acquired_;
};

// Always returns false, so callers can return Busy(error) directly; a null `error` is allowed.
bool Busy(QString *error)
{
    if (error != nullptr)
        *error = BusyText;
    return false;
}

int PageCount(const TPreparedReport &report)
{
    return static_cast<int>(report.pages.size());
}

// 100 % through the preview's own zoom box, as if the user had picked it there: that also
// releases its "fit width" and "fit page" buttons, which a zoom set on the page view
// alone leaves looking pressed.
void ZoomToActualSize(QPrintPreviewDialog &dialog)
{
    for (QComboBox *zoom : dialog.findChildren<QComboBox *>()) {
        // Only combo boxes that offer a "100%" entry are changed.
        const int actualSize = zoom->findText(QStringLiteral("100%"));
        if (actualSize >= 0)
            zoom->setCurrentIndex(actualSize);
    }
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        // Also sets the view's own zoom, so it is 100 % even when no combo box matched.
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
}

// The pages need all the room there is, and the tool bar must not be cut: the preview
// takes the whole available area, also where no window manager maximises it.
void ShowOnTheWholeScreen(QDialog &dialog)
{
    // Without a screen, only the maximised state is requested.
    if (const QScreen *screen = dialog.screen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
}

} // namespace

bool ReportOutputBusy()
{
    return painting || TReportRun::Running();
}

TReportRunResult PrepareReportWithProgress(TReportRun &run, IReportDataset &dataset, int records,
                                           const QString &label, QWidget *parent)
{
    const TPaintingFlag flag;
    if (!flag.Acquired()) {
        TReportRunResult busy;
        busy.status = TReportRunStatus::Busy;
        busy.error = BusyText;
        return busy;
    }
    TReportProgressWindow progress(parent, label, records);
    TReportRun::TProgress previous = run.Progress;
    // Both callbacks must return true to go on. When the window is cancelled, Step returns false
    // and the earlier callback is not called.
    run.Progress = [&](int done) { return progress.Step(done) && (!previous || previous(done)); };
    TReportRunResult result = run.Prepare(dataset);
    // Restores the run's own callback, so the run does not keep one that refers to the progress
    // window, which ends with this function.
    run.Progress = previous;
    return result;
}

bool WriteReportPdfWithProgress(const TPreparedReport &report, const QString &path,
                                const TReportPdfSettings &settings, QWidget *parent, QString *error)
{
    const TPaintingFlag flag;
    if (!flag.Acquired())
        return Busy(error);
    TReportProgressWindow progress(parent, QStringLiteral("Writing page %1 of %2"),
                                   PageCount(report));
    return WriteReportPdfFile(
        report, path, settings, [&](int done) { return progress.Step(done); }, error);
}

bool WriteReportExportWithProgress(const TPreparedReport &report, const QString &path,
                                   TExportFormat format, QWidget *parent, QString *error,
                                   QStringList *written)
{
    const TPaintingFlag flag;
    if (!flag.Acquired())
        return Busy(error);
    TReportProgressWindow progress(parent, QStringLiteral("Writing page %1 of %2"),
                                   PageCount(report));
    return WriteReportExport(
        report, path, format, [&](int done) { return progress.Step(done); }, error, written);
}

bool PrintReportWithDialog(const TPreparedReport &report, const QString &documentName,
                           QWidget *parent, QString *error)
{
    const TPaintingFlag flag;
    if (!flag.Acquired())
        return Busy(error);
    // Cleared here so that cancelling the printer dialog returns false with an empty error.
    if (error != nullptr)
        error->clear();
    QPrinter printer(QPrinter::HighResolution);
    SetUpReportPrinter(printer, report, documentName);
    QPrintDialog dialog(&printer, parent);
    // The dialog offers only pages 1 to the report's page count.
    dialog.setMinMax(1, PageCount(report));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The progress window is created only after the user accepts the dialog.
    TReportProgressWindow progress(parent, QStringLiteral("Printing page %1 of %2"),
                                   PageCount(report));
    return PrintReport(
        report, printer, [&](int done) { return progress.Step(done); }, error);
}

void PreviewReport(const TPreparedReport &report, const QString &documentName, QWidget *parent)
{
    const TPaintingFlag flag;
    if (!flag.Acquired())
        return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpReportPrinter(printer, report, documentName);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(documentName);
    // Repaints the whole report on every request from the preview, with no progress callback and
    // no error text.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report](QPrinter *target) { PrintReport(report, *target, {}, nullptr); });
    ZoomToActualSize(dialog);
    ShowOnTheWholeScreen(dialog);
    // The flag stays held until the preview closes, so other report actions are busy meanwhile.
    dialog.exec();
}
