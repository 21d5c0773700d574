#include "ReportCommand.h"

#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "ProjectSession.h"
#include "ReportLayoutOptions.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "reports/EnergyReport.h"
#include "reports/ReportPdf.h"
#include "reports/model/ReportActionRules.h"
#include "reports/model/ReportDataProvider.h"
#include "reports/model/StandaloneReportWorkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

const QString OutputOption = QStringLiteral("output");

bool NamesFolder(const QString &output)
{
    return output.endsWith(u'/') || QFileInfo(output).isDir();
}

// The PDF of `file` when the output is a folder.
QString PdfInFolder(const QString &folder, const QString &file)
{
    return QDir(folder).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
}

// Writes one project's report; the exit status.
int WriteProjectReport(const QCommandLineParser &parser, TProjectSession &session,
                       TCliUserMessages &messages, const QString &file, const QString &pdf,
                       QTextStream &err)
{
    if (!session.Open(file)) {
        if (!messages.AnyShown())
            err << QStringLiteral("Project file rejected: ") << file << Qt::endl;
        return ExitRejected;
    }
    TProject &project = ActiveProject();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    if (const QString refusal = ReportActionRefusal(project.ProjectActive, analysis.SystemCount());
        !refusal.isEmpty()) {
        err << file << QStringLiteral(": ") << refusal << Qt::endl;
        return ExitRejected;
    }

    TStandaloneReportWorkspace workspace(project, analysis, ProgramSetup());
    workspace.Open(session.Document().LoadedInfo());
    QString problem;
    const TReportLayoutChoices layout =
        ApplyReportLayoutOptions(parser, workspace.Flow().ReportLayout(), problem);
    if (!problem.isEmpty()) {
        err << problem << Qt::endl;
        return ExitUsage;
    }

    // Progress only for a person watching, never into a log file.
    const bool terminal = isatty(fileno(stderr)) != 0;
    const int systems = analysis.SystemCount();
    TReportDataProvider provider(workspace.Parts());
    const TReportRunResult result =
        PrepareEnergyReport(provider, layout, [&err, terminal, systems](int records) {
            if (terminal)
                err << QStringLiteral("\rPreparing system %1 of %2").arg(records).arg(systems)
                    << Qt::flush;
            return true;
        });
    if (terminal)
        err << Qt::endl;
    if (!result.Prepared()) {
        err << file << QStringLiteral(": ") << ReportFailureText(TReportActionCode::Export) << u' '
            << result.error << Qt::endl;
        return ExitRejected;
    }
    QString error;
    if (!WriteReportPdfFile(result.report, pdf, TReportPdfSettings(), {}, &error)) {
        err << pdf << QStringLiteral(": ") << error << Qt::endl;
        return ExitRejected;
    }
    return ExitSuccess;
}

} // namespace

TReportCommand::TReportCommand()
    : TCommand(QStringLiteral("report"),
               QStringLiteral("Open project files and write their Energy Savings Estimation "
                              "Report as PDF."))
{
}

void TReportCommand::AddOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        QStringList{QStringLiteral("o"), OutputOption},
        QStringLiteral("The PDF file to write, or for several projects the folder (DIR/)."),
        QStringLiteral("OUT")));
    AddReportLayoutOptions(parser);
}

QString TReportCommand::Synopsis() const
{
    return QStringLiteral("[options] PROJECT... -o OUT.pdf|DIR/");
}

QString TReportCommand::CheckOptions(const QCommandLineParser &parser) const
{
    const QString output = parser.value(OutputOption);
    if (output.isEmpty())
        return QStringLiteral("Missing output file (-o OUT.pdf or -o DIR/).");
    if (!NamesFolder(output) && parser.positionalArguments().size() > 1)
        return QStringLiteral("Several projects need an output folder (-o DIR/).");
    if (!NamesFolder(output) && !output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return QStringLiteral("The output file must end in .pdf.");
    return CheckReportLayoutOptions(parser);
}

int TReportCommand::Execute(const QCommandLineParser &parser, const QString & /*file*/,
                            bool defaults, QTextStream & /*out*/, QTextStream &err)
{
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    const QString output = parser.value(OutputOption);
    const bool folder = NamesFolder(output);
    if (folder && !QDir().mkpath(output)) {
        err << QStringLiteral("Cannot create the folder ") << output << Qt::endl;
        return ExitRejected;
    }
    int status = ExitSuccess;
    for (const QString &file : parser.positionalArguments()) {
        const QString pdf = folder ? PdfInFolder(output, file) : output;
        const int written = WriteProjectReport(parser, session, messages, file, pdf, err);
        if (written == ExitUsage)
            return written;
        if (written != ExitSuccess)
            status = written;
    }
    return status;
}
