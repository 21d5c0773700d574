/*
 * Opens one project and prints its systems' results, either as a text table or, with --json, as
 * JSON that also carries life-cycle economics. The economics options are registered and checked
 * for both forms but are used only on the JSON path. There, ApplyEconomicsOptions merges them with
 * the program setup's economics settings; the table does not read them.
 */
#include "ResultsCommand.h"

#include "CliUserMessages.h"
#include "EconomicsOptions.h"
#include "ExitStatus.h"
#include "ProjectSession.h"
#include "ResultsJson.h"
#include "ResultsTable.h"
#include "engine/FeatureSwitches.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"

#include <QTextStream>

namespace {

const QString JsonOption = QStringLiteral("json");

} // namespace

TResultsCommand::TResultsCommand()
    : TCommand(QStringLiteral("results"),
               QStringLiteral("Open a project file and print the results of its systems."))
{
}

void TResultsCommand::AddOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(JsonOption, QStringLiteral("Print the results as JSON.")));
    AddEconomicsOptions(parser);
}

QString TResultsCommand::HelpNotes() const
{
    return EconomicsHelpNotes();
}

QString TResultsCommand::CheckOptions(const QCommandLineParser &parser) const
{
    return CheckEconomicsOptions(parser);
}

int TResultsCommand::Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                             QTextStream &out, QTextStream &err)
{
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    // A failed open ends the command with the status messages.Rejected() gives and prints nothing
    // on out.
    if (!session.Open(file))
        return messages.Rejected();
    if (parser.isSet(JsonOption))
        out << ResultsJson(ActiveProject(), ProjectAnalysis(),
                           ApplyEconomicsOptions(parser, ProgramSetup().Economics()))
            << Qt::endl;
    else
        out << ResultsTable(ActiveProject(), ProjectAnalysis(), FeatureSwitches());
    out.flush();
    return ExitSuccess;
}
