/*
 * Opens one project file, builds a workspace over it as the interactive program would, then shows
 * each system's results in turn and prints them all as one JSON object whose "Systems" array holds
 * one object per system slot, written by WriteResultsJson.
 */
#include "TextsCommand.h"

#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "JsonWriter.h"
#include "ProjectSession.h"
#include "TextsJson.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "workspace/model/WorkspaceModel.h"
#include "workspace/results/Results.h"

#include <QTextStream>

TTextsCommand::TTextsCommand()
    : TCommand(QStringLiteral("texts"),
               QStringLiteral("Open a project file and print the result texts and charts of "
                              "its systems as JSON."))
{
}

int TTextsCommand::Execute(const QCommandLineParser & /*parser*/, const QString &file,
                           bool defaults, QTextStream &out, QTextStream &err)
{
    // While the scope lives, user messages raised during opening go to `err`; a failed open
    // returns the status those messages decide and prints no JSON.
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    if (!session.Open(file))
        return messages.Rejected();

    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    // Steps 1 and 2 as opening the project fills them; the results read them back.
    TWorkspaceModel workspace(ActiveProject(), analysis, ProgramSetup().Parameters(),
                              ProgramSetup().Store(), FeatureSwitches());
    workspace.Flow().LoadCustomerInfo(session.Document().LoadedInfo());
    TResults &results = workspace.Results();

    TJsonWriter json;
    json.BeginObject();
    json.Key(QStringLiteral("Systems"));
    json.BeginArray();
    // Slots count from 1, so a SystemCount() of 3 writes slots 1, 2 and 3, and a count of 0 prints
    // an empty array.
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        // Each system from a clear view, so that one that cannot be shown prints "N/A"
        // rather than the system before it.
        results.Clear();
        if (results.ShowResults(slot))
            results.ShowCategory(analysis.System(slot)->ApplicationType());
        json.BeginObject();
        WriteResultsJson(json, slot, results);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    // The whole object goes out as one line only after every system has been added.
    out << json.Text() << Qt::endl;
    out.flush();
    return ExitSuccess;
}
