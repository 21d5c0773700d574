/*
 * Runs the Step 5 report actions from a window. RunEnergyReportAction first refuses the action
 * when there is no project or no system, and stops when another report output is busy. For an
 * export it asks for a PDF path, adds the extension and confirms any replacement.
 * RunPreparedAction then prepares the report with a progress window and passes the result to
 * preview, printing or PDF writing. Failures appear as error boxes through UserMessages. The
 * application's display name is restored after the action if the action changed it.
 */
#include "reports/EnergyReportAction.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"
#include "project/UserMessages.h"
#include "reports/EnergyReport.h"
#include "reports/ReportOutput.h"
#include "reports/model/ReportDataProvider.h"
#include "workspace/model/WorkspaceFlow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

const QString DocumentName = QStringLiteral("Energy Savings Estimation Report");
const QString PreparingLabel = QStringLiteral("Preparing system %1 of %2");

void ShowFailure(TReportActionCode code, const QString &error)
{
    // The action's fixed failure text comes first, and the detailed error, when there is one,
    // follows on its own line.
    QString text = ReportFailureText(code);
    if (!error.isEmpty())
        text += u'\n' + error;
    UserMessages().Show(TMessageKind::Error, text);
}

QString PdfPath(QString path)
{
    // The comparison ignores case, so "report.PDF" stays as it is, while "report" becomes
    // "report.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

// Prepares the report and hands it to the action's output.
void RunPreparedAction(TReportActionCode code, const TReportWorkspace &workspace,
                       const QString &path, int systems, QWidget *parent)
{
    TReportDataProvider provider(workspace);
    // Lets the window's events be handled while the provider works between records.
    provider.ProcessMessages = [] { QCoreApplication::processEvents(); };
    const TReportRunResult result = PrepareEnergyReport(
        provider, ReportLayoutChoices(workspace.flow.ReportLayout()),
        [systems, parent](TReportRun &run, IReportDataset &dataset) {
            return PrepareReportWithProgress(run, dataset, systems, PreparingLabel, parent);
        });
    // A cancelled run, or one refused because another output is running, returns without any
    // message.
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
        // A print that fails but gives an empty error shows no message; only a failure that comes
        // with an error is reported.
        if (!PrintReportWithDialog(result.report, DocumentName, parent, &error) && !error.isEmpty())
            ShowFailure(code, error);
        break;
    case TReportActionCode::Export:
        if (!WriteReportPdfWithProgress(result.report, path, TReportPdfSettings(), parent,
                                        &error) &&
            !error.isEmpty())
            ShowFailure(code, error);
        break;
    case TReportActionCode::Email:
        break;
    }
}

} // namespace

void RunEnergyReportAction(TReportActionCode code, const TReportWorkspace &workspace,
                           QWidget *parent, const TAskReportPdfPath &askPath)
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
        if (!askPath)
            return;
        // The dialog proposes a base name taken from the project's file name. An empty answer
        // means the user cancelled.
        path = askPath(ReportBaseName(workspace.project.ProjectFileName));
        if (path.isEmpty())
            return;
        path = PdfPath(path);
        // An existing file is replaced only after an explicit Yes. The default answer is No, so an
        // implementation that cannot ask returns No and the export stops.
        if (QFileInfo::exists(path) &&
            UserMessages().Ask(TMessageKind::Confirmation,
                               QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                   .arg(QDir::toNativeSeparators(path)),
                               TMessageButtons::YesNo, TMessageAnswer::No) != TMessageAnswer::Yes)
            return;
    }

    // The preview and the printer dialog may change the application's title.
    const QString title = QGuiApplication::applicationDisplayName();
    RunPreparedAction(code, workspace, path, systems, parent);
    // The title is set again only when the action changed it.
    if (QGuiApplication::applicationDisplayName() != title)
        QGuiApplication::setApplicationDisplayName(title);
}
