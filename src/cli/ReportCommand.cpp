/*
 * Implements the report command. CheckOptions settles the output, the export format and any clash
 * of report names in a folder before any project opens, then hands on to the economics and layout
 * checks. Execute creates the folder when one is needed, picks each project's target path, and
 * calls WriteProjectReport once per file within one shared session. That helper opens the project,
 * applies the economics options, builds a workspace model, prepares the report (showing progress
 * on a terminal) and writes it. A rejected project does not stop the others, but a layout-option
 * problem ends the run at once.
 */
#include "ReportCommand.h"

#include "CliUserMessages.h"
#include "EconomicsOptions.h"
#include "ExitStatus.h"
#include "OutputFolder.h"
#include "ProjectSession.h"
#include "ReportLayoutOptions.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/OutputFile.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "reports/EnergyReport.h"
#include "reports/ReportExport.h"
#include "reports/model/ReportActionRules.h"
#include "reports/model/ReportDataProvider.h"
#include "reports/model/ReportExportFormats.h"
#include "reports/model/ReportWorkspace.h"
#include "workspace/model/WorkspaceModel.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

const QString OutputOption = QStringLiteral("output");
const QString FormatOption = QStringLiteral("format");

// Standard output, a device or a pipe: written to under the name given, with no extension
// added.
bool WrittenAsNamed(const QString &output)
{
    return OutputTargetOf(output).kind != TOutputTarget::TKind::File;
}

QString KnownExtensions()
{
    QStringList extensions;
    for (const TExportFormat format :
         {TExportFormat::Pdf, TExportFormat::Rtf, TExportFormat::Html, TExportFormat::Gif,
          TExportFormat::Bmp, TExportFormat::Jpg, TExportFormat::Tif})
        extensions << u'.' + ReportExportExtension(format);
    // The last extension is taken out so the list reads naturally: with seven formats, six are
    // joined by commas, then " or " and the seventh.
    const QString last = extensions.takeLast();
    return extensions.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// --format when given; else the output file's extension when it names a format; else PDF.
std::optional<TExportFormat> ChosenFormat(const QCommandLineParser &parser)
{
    // Only this branch can give no format. CheckOptions turns that case into its "Unknown format"
    // message.
    if (parser.isSet(FormatOption))
        return ReportExportFormatNamed(parser.value(FormatOption));
    const QString output = parser.value(OutputOption);
    // A folder name is not read for an extension, so a folder named like a file does not choose
    // the format.
    if (!NamesFolder(output))
        if (const auto format = ReportExportFormatOfPath(output))
            return format;
    return TExportFormat::Pdf;
}

// The report of `file` when the output is a folder.
QString ReportInFolder(const QString &folder, const QString &file, TExportFormat format)
{
    // For example, folder "out", file "a/site.proj" and PDF give "out/site." followed by the PDF
    // extension.
    return QDir(folder).filePath(QFileInfo(file).completeBaseName() + u'.' +
                                 ReportExportExtension(format));
}

bool IsPictureFormat(TExportFormat format)
{
    return format == TExportFormat::Gif || format == TExportFormat::Bmp ||
           format == TExportFormat::Jpg || format == TExportFormat::Tif;
}

// Whether the reports of projects named `a` and `b` would share a file in one folder: the
// same name, or, for pictures, the name of one's numbered pages ("x_2") that of the other.
bool ShareAFile(const QString &a, const QString &b, TExportFormat format)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity Case = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity Case = Qt::CaseSensitive;
#endif
    // Case is ignored on Windows, whose file names do not differ by case alone, and respected
    // elsewhere.
    if (a.compare(b, Case) == 0)
        return true;
    if (!IsPictureFormat(format))
        return false;
    // Matches only an underscore followed by digits up to the end, which is the suffix that
    // numbered picture pages carry.
    static const QRegularExpression pageNumber(QStringLiteral("^_[0-9]+$"));
    const auto pageOf = [](const QString &page, const QString &report) {
        return page.startsWith(report, Case) &&
               pageNumber.match(page.mid(report.size())).hasMatch();
    };
    // The test is run both ways: for GIF, "a" and "a_2" clash in either order, while "a" and "a_b"
    // do not.
    return pageOf(a, b) || pageOf(b, a);
}

// Refuses, before anything is written, projects whose reports would overwrite one another
// in the output folder (the same file name from two folders).
QString SharedReportFiles(const QStringList &files, TExportFormat format)
{
    // Each pair is compared once, so 4 files take 6 comparisons, and the first clash found is
    // reported.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString first = QFileInfo(files[i]).completeBaseName();
        for (qsizetype j = i + 1; j < files.size(); ++j) {
            if (ShareAFile(first, QFileInfo(files[j]).completeBaseName(), format))
                return QStringLiteral("The reports of %1 and %2 would be written to the same "
                                      "file in the output folder; nothing was written. Report "
                                      "them into different folders.")
                    .arg(files[i], files[j]);
        }
    }
    return {};
}

// Writes one project's report; the exit status.
int WriteProjectReport(const QCommandLineParser &parser, TProjectSession &session,
                       TCliUserMessages &messages, const QString &file, const QString &target,
                       TExportFormat format, QTextStream &err)
{
    if (!session.Open(file)) {
        if (!messages.AnyShown())
            err << QStringLiteral("Project file rejected: ") << file << Qt::endl;
        return ExitRejected;
    }
    UseEconomicsOptions(parser);
    TProject &project = ActiveProject();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    // The refusal depends on the project's active flag and its system count. It is prefixed with
    // the file name, so one project's problem can be told apart from another's.
    if (const QString refusal = ReportActionRefusal(project.ProjectActive, analysis.SystemCount());
        !refusal.isEmpty()) {
        err << file << QStringLiteral(": ") << refusal << Qt::endl;
        return ExitRejected;
    }

    TWorkspaceModel workspace(project, analysis, ProgramSetup().Parameters(),
                              ProgramSetup().Store(), FeatureSwitches());
    // The workspace is filled from what the document loaded, so the layout options below start
    // from the project's own report layout.
    workspace.Open(session.Document().LoadedInfo());
    QString problem;
    const TReportLayoutChoices layout =
        ApplyReportLayoutOptions(parser, workspace.Flow().ReportLayout(), problem);
    if (!problem.isEmpty()) {
        err << problem << Qt::endl;
        // This returns ExitUsage rather than ExitRejected because Execute stops the whole run on
        // this status instead of moving on to the next project.
        return ExitUsage;
    }

    // Progress only for a person watching, never into a log file.
    const bool terminal = isatty(fileno(stderr)) != 0;
    // The system count is read once before preparation, and the progress lambda captures it by
    // value.
    const int systems = analysis.SystemCount();
    TReportDataProvider provider(ReportWorkspaceOf(workspace, ProgramSetup()));
    provider.SetRtfExport(format == TExportFormat::Rtf);
    const TReportRunResult result =
        PrepareEnergyReport(provider, layout, [&err, terminal, systems](int records) {
            if (terminal)
                err << QStringLiteral("\rPreparing system %1 of %2").arg(records).arg(systems)
                    << Qt::flush;
            return true;
        });
    // Ends the progress line, so the next message starts on a line of its own.
    if (terminal)
        err << Qt::endl;
    if (!result.Prepared()) {
        err << file << QStringLiteral(": ") << ReportFailureText(TReportActionCode::Export) << u' '
            << result.error << Qt::endl;
        return ExitRejected;
    }
    // The writer's failure names the file and its cause.
    QString error;
    if (!WriteReportExport(result.report, target, format, {}, &error)) {
        err << error << Qt::endl;
        return ExitRejected;
    }
    return ExitSuccess;
}

} // namespace

TReportCommand::TReportCommand()
    : TCommand(QStringLiteral("report"),
               QStringLiteral("Open project files and write their Energy Savings Estimation "
                              "Report as PDF, RTF, HTML or pictures."))
{
}

void TReportCommand::AddOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        QStringList{QStringLiteral("o"), OutputOption},
        QStringLiteral("The file to write, or for several projects the folder (DIR/); - for "
                       "standard output. Pictures are one file per page, numbered after the "
                       "name."),
        QStringLiteral("OUT")));
    parser.addOption(QCommandLineOption(
        QStringList{FormatOption},
        QStringLiteral("pdf, rtf, html, gif, bmp, jpg or tif; by default the extension of OUT, "
                       "else pdf."),
        QStringLiteral("FORMAT")));
    AddReportLayoutOptions(parser);
    AddEconomicsOptions(parser);
}

QString TReportCommand::Synopsis() const
{
    return QStringLiteral("[options] PROJECT... -o OUT|DIR/|- [--format FORMAT]");
}

QString TReportCommand::HelpNotes() const
{
    return EconomicsHelpNotes();
}

QString TReportCommand::CheckOptions(const QCommandLineParser &parser) const
{
    const QString output = parser.value(OutputOption);
    if (output.isEmpty())
        return QStringLiteral("Missing output file (-o OUT or -o DIR/).");
    // Several projects cannot share one file, so unless OUT names a folder, more than one project
    // is refused.
    if (!NamesFolder(output) && parser.positionalArguments().size() > 1)
        return QStringLiteral("Several projects need an output folder (-o DIR/).");
    const std::optional<TExportFormat> format = ChosenFormat(parser);
    if (!format)
        return QStringLiteral("Unknown format \"%1\": use pdf, rtf, html, gif, bmp, jpg or tif.")
            .arg(parser.value(FormatOption));
    // A name the format does not come from would get ".pdf" added behind its own extension.
    if (const QString suffix = QFileInfo(output).suffix();
        !parser.isSet(FormatOption) && !NamesFolder(output) && !WrittenAsNamed(output) &&
        !suffix.isEmpty() && !ReportExportFormatOfPath(output))
        return QStringLiteral("Unknown extension \".%1\" of %2: use %3, or name the format with "
                              "--format.")
            .arg(suffix, output, KnownExtensions());
    // Pictures are written as one file per page, so standard output, a device or a pipe cannot
    // take them, while a folder can.
    if (IsPictureFormat(*format) && !NamesFolder(output) && WrittenAsNamed(output))
        return QStringLiteral("Pictures are written one file per page, not to %1: use pdf, rtf "
                              "or html there.")
            .arg(output == QLatin1String(StandardOutputName)
                     ? QString::fromLatin1(StandardOutputTitle)
                     : output);
    // The clash check comes after the format is known, because picture formats widen what counts
    // as two reports sharing a file.
    if (const QString problem = CheckEconomicsOptions(parser); !problem.isEmpty())
        return problem;
    if (const QString shared = SharedReportFiles(parser.positionalArguments(), *format);
        !shared.isEmpty())
        return shared;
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
    // mkpath also succeeds when the folder already exists, and it creates any missing parent
    // folders.
    if (folder && !QDir().mkpath(output)) {
        err << QStringLiteral("Cannot create the folder ") << output << Qt::endl;
        return ExitRejected;
    }
    // The format is worked out again here; if no format comes back, PDF is used.
    const TExportFormat format = ChosenFormat(parser).value_or(TExportFormat::Pdf);
    int status = ExitSuccess;
    for (const QString &file : parser.positionalArguments()) {
        // A folder gets one file per project, and a target that is not a plain file is used as
        // named. A plain file goes through ReportExportPath, which may add the format's extension.
        const QString target = folder                   ? ReportInFolder(output, file, format)
                               : WrittenAsNamed(output) ? output
                                                        : ReportExportPath(output, format);
        const int written =
            WriteProjectReport(parser, session, messages, file, target, format, err);
        // A usage problem stops the run at once. Any other failure is kept as the exit status
        // while the remaining projects are still written, so one bad project does not cost the
        // others their reports.
        if (written == ExitUsage)
            return written;
        if (written != ExitSuccess)
            status = written;
    }
    return status;
}
