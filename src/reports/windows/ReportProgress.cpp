#include "reports/windows/ReportProgress.h"

#include "widgets/ApplicationTitle.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

// Short runs finish without a window flashing up.
constexpr int ShowAfterMs = 500;

} // namespace

TReportProgressWindow::TReportProgressWindow(QWidget *parent, const QString &label, int maximum)
    : dialog_(std::make_unique<QProgressDialog>(parent))
{
    // Without a title of its own the window would show the program's file name.
    dialog_->setWindowTitle(ApplicationTitle);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(ShowAfterMs);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    Restart(label, maximum);
}

TReportProgressWindow::~TReportProgressWindow() = default;

void TReportProgressWindow::Restart(const QString &label, int maximum)
{
    label_ = label;
    dialog_->setRange(0, std::max(1, maximum));
    dialog_->setValue(0);
    dialog_->setLabelText(label_.arg(0).arg(maximum));
}

bool TReportProgressWindow::Step(int done)
{
    dialog_->setLabelText(label_.arg(done).arg(dialog_->maximum()));
    dialog_->setValue(std::min(done, dialog_->maximum()));
    // Before the modal window shows, clicks elsewhere could start a second action.
    QCoreApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents
                                                         : QEventLoop::ExcludeUserInputEvents);
    return !dialog_->wasCanceled();
}

bool TReportProgressWindow::Cancelled() const
{
    return dialog_->wasCanceled();
}
