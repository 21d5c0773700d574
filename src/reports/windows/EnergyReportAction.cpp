#include "reports/windows/EnergyReportAction.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"
#include "project/UserMessages.h"
#include "reports/EnergyReport.h"
#include "reports/model/ReportDataProvider.h"
#include "reports/model/ReportExportFormats.h"
#include "reports/windows/EmailReport.h"
#include "reports/windows/ReportOutput.h"
#include "workspace/customer/CustomerInfoStep.h"
#include "workspace/model/WorkspaceFlow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <memory>

namespace {

const QString DocumentName = QStringLiteral("Energy Savings Estimation Report");
const QString PreparingLabel = QStringLiteral("Preparing system %1 of %2");

void ShowFailure(TReportActionCode code, const QString &error)
{
    QString text = ReportFailureText(code);
    if (!error.isEmpty())
        text += u'\n' + error;
    UserMessages().Show(TMessageKind::Error, text);
}

// Shows the wait label for the lifetime of a preparation, also when it fails.
class TWaitLabel
{
public:
    explicit TWaitLabel(const std::function<void(bool)> &show) : show_(show)
    {
        if (show_)
            show_(true);
    }
    ~TWaitLabel()
    {
        if (show_)
            show_(false);
    }
    TWaitLabel(const TWaitLabel &) = delete;
    TWaitLabel &operator=(const TWaitLabel &) = delete;

private:
    const std::function<void(bool)> &show_;
};

// Prepares the report of the workspace with a progress window over `window`, the wait
// label shown meanwhile.
TReportRunResult PrepareForAction(TReportDataProvider &provider, const TReportWorkspace &workspace,
                                  int systems, QWidget *window,
                                  const std::function<void(bool)> &showWait)
{
    const TWaitLabel wait(showWait);
    provider.ProcessMessages = [] { QCoreApplication::processEvents(); };
    return PrepareEnergyReport(provider, ReportLayoutChoices(workspace.flow.ReportLayout()),
                               [systems, window](TReportRun &run, IReportDataset &dataset) {
                                   return PrepareReportWithProgress(run, dataset, systems,
                                                                    PreparingLabel, window);
                               });
}

// Prepares the report and hands it to the action's output.
void RunPreparedAction(TReportActionCode code, const TReportWorkspace &workspace,
                       const TReportActionHooks &hooks, const QString &path, int systems,
                       QWidget *parent)
{
    TReportDataProvider provider(workspace);
    // The framed box is left out of RTF; the flag ends with the provider, also on failure.
    provider.SetRtfExport(code == TReportActionCode::Export && hooks.format == TExportFormat::Rtf);
    // The export shows its progress window only.
    const TReportRunResult result =
        PrepareForAction(provider, workspace, systems, parent,
                         code == TReportActionCode::Export ? nullptr : hooks.showWait);
    if (result.status == TReportRunStatus::Cancelled || result.status == TReportRunStatus::Busy)
        return;
    if (!result.Prepared()) {
        ShowFailure(code, result.error);
        return;
    }

    QString error;
    switch (code) {
    case TReportActionCode::Preview:
        PreviewReport(result.report, DocumentName, parent);
        break;
    case TReportActionCode::Print:
        if (!PrintReportWithDialog(result.report, DocumentName, parent, &error) && !error.isEmpty())
            ShowFailure(code, error);
        break;
    case TReportActionCode::Export:
        if (!WriteReportExportWithProgress(result.report, path, hooks.format, parent, &error)) {
            if (!error.isEmpty())
                ShowFailure(code, error);
        } else if (hooks.format == TExportFormat::Rtf && hooks.openFile) {
            hooks.openFile(path);
        }
        break;
    case TReportActionCode::Email:
        break;
    }
}

// The e-mail: the window asks for recipient, subject and message; the report is prepared
// and written as the attachment only when the user creates the e-mail there. The program
// hands over its window, so that the message text lasts for the run; without one, the
// action brings its own.
void RunEmailAction(const TReportWorkspace &workspace, int systems, QWidget *parent,
                    const TReportActionHooks &hooks)
{
    const std::function<void(bool)> &showWait = hooks.showWait;
    std::unique_ptr<TEmailReport> own;
    TEmailReport *window = hooks.emailWindow;
    if (window == nullptr) {
        own = std::make_unique<TEmailReport>(parent);
        window = own.get();
    }
    const auto writeAttachment = [&workspace, systems, window, &showWait](const QString &path,
                                                                          QString *error) {
        error->clear();
        TReportDataProvider provider(workspace);
        const TReportRunResult result =
            PrepareForAction(provider, workspace, systems, window, showWait);
        if (result.status == TReportRunStatus::Cancelled || result.status == TReportRunStatus::Busy)
            return false;
        if (!result.Prepared()) {
            *error =
                result.error.isEmpty() ? ReportFailureText(TReportActionCode::Email) : result.error;
            return false;
        }
        // Raster pictures at screen resolution keep the mail small.
        TReportPdfSettings settings;
        settings.printOptimised = false;
        return WriteReportPdfWithProgress(result.report, path, settings, window, error);
    };
    window->Execute(workspace.flow.Customer().Text(TCustomerField::Email),
                    QStringLiteral("Energy Savings Report"),
                    ReportBaseName(workspace.project.ProjectFileName), writeAttachment);
}

} // namespace

void RunEnergyReportAction(TReportActionCode code, const TReportWorkspace &workspace,
                           QWidget *parent, const TReportActionHooks &hooks)
{
    const int systems = workspace.analysis.SystemCount();
    if (const QString refusal = ReportActionRefusal(workspace.project.ProjectActive, systems);
        !refusal.isEmpty()) {
        UserMessages().Show(TMessageKind::Information, refusal);
        return;
    }
    if (ReportOutputBusy())
        return;

    QString path;
    if (code == TReportActionCode::Export) {
        const TExportFormat format = hooks.format;
        if (!hooks.askPath)
            return;
        path = hooks.askPath(ReportBaseName(workspace.project.ProjectFileName), format);
        if (path.isEmpty())
            return;
        path = ReportExportPath(path, format);
        // The PDF writer asks before it replaces a file; the other formats leave that to
        // the save dialog.
        if (format == TExportFormat::Pdf && QFileInfo::exists(path) &&
            UserMessages().Ask(TMessageKind::Confirmation,
                               QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                   .arg(QDir::toNativeSeparators(path)),
                               TMessageButtons::YesNo, TMessageAnswer::No) != TMessageAnswer::Yes)
            return;
    }

    // The preview and the printer dialog may change the application's title.
    const QString title = QGuiApplication::applicationDisplayName();
    if (code == TReportActionCode::Email)
        RunEmailAction(workspace, systems, parent, hooks);
    else
        RunPreparedAction(code, workspace, hooks, path, systems, parent);
    if (QGuiApplication::applicationDisplayName() != title)
        QGuiApplication::setApplicationDisplayName(title);
}
