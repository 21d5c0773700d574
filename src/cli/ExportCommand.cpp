/*
 * Implements the export command. Every project named on the command line is opened in one shared
 * session, and the economics options are laid over its settings. Its systems, cash-flow and
 * project rows are then appended to one workbook, which is written once at the end. The first
 * project that fails to open stops the run with ExitRejected.
 */
#include "ExportCommand.h"

#include "CliUserMessages.h"
#include "EconomicsOptions.h"
#include "ExitStatus.h"
#include "ProjectSession.h"
#include "project/ProgramSetup.h"
#include "workspace/exchange/ResultsExport.h"
#include "workspace/exchange/ResultsFile.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

const QString OutputOption = QStringLiteral("output");

} // namespace

TExportCommand::TExportCommand()
    : TCommand(QStringLiteral("export"),
               QStringLiteral("Write the inputs and results of every system as CSV or Excel."))
{
}

void TExportCommand::AddOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("o"), OutputOption},
                                        QStringLiteral("The .csv or .xlsx file to write; - for "
                                                       "the CSV on standard output."),
                                        QStringLiteral("OUT")));
    AddEconomicsOptions(parser);
}

QString TExportCommand::HelpNotes() const
{
    return EconomicsHelpNotes();
}

QString TExportCommand::Synopsis() const
{
    return QStringLiteral("[options] PROJECT... -o OUT.csv|OUT.xlsx|-");
}

QString TExportCommand::CheckOptions(const QCommandLineParser &parser) const
{
    const QString output = parser.value(OutputOption);
    if (output.isEmpty())
        return QStringLiteral("Missing output file (-o OUT).");
    // The output's kind is checked here, before any project is opened, so a bad name is refused
    // before any work is done.
    if (!ResultsFileKindOf(output))
        return QStringLiteral("The output file must end in .csv or .xlsx.");
    return CheckEconomicsOptions(parser);
}

int TExportCommand::Execute(const QCommandLineParser &parser, const QString & /*file*/,
                            bool defaults, QTextStream & /*out*/, QTextStream &err)
{
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    TProjectDocument &document = session.Document();
    const QStringList files = parser.positionalArguments();
    // The portfolio flag is fixed from the file count before the loop, so the rows of every
    // project, the first one included, share one layout.
    const bool portfolio = files.size() > 1;

    TResultsWorkbook workbook;
    for (const QString &file : files) {
        if (!session.Open(file)) {
            // The message sink may already have said why the file was refused. The generic line is
            // written only when nothing has been shown.
            if (!messages.AnyShown())
                err << QStringLiteral("Project file rejected: ") << file << Qt::endl;
            return ExitRejected;
        }
        // The options are applied again for each file, after that file is opened, so every project
        // is figured with the same command-line economics.
        UseEconomicsOptions(parser);
        // The project name is the file name up to its last dot, so "site.v2.proj" gives "site.v2".
        // The pointers refer to the session's current document, and the rows are appended from
        // them within the same iteration.
        const TExportedProject exported{QFileInfo(file).completeBaseName(), &document.Project(),
                                        &document.Setup().Analysis()};
        AppendSystemsRows(workbook.systems, exported, portfolio);
        AppendCashFlowRows(workbook.cashFlow, exported, portfolio);
        AppendProjectRows(workbook.project, exported);
    }
    QString error;
    // The file is written only after every project has been read, so a rejected project leaves no
    // partial output file.
    if (!WriteResultsFile(parser.value(OutputOption), workbook, error)) {
        err << error << Qt::endl;
        return ExitRejected;
    }
    return ExitSuccess;
}
