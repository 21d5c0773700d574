#include "TextsCommand.h"

#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "JsonWriter.h"
#include "ProjectSession.h"
#include "TextsJson.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "workspace/results/Results.h"
#include "workspace/utility/UtilityInfoStep.h"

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
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    if (!session.Open(file))
        return messages.Rejected();

    TProject &project = ActiveProject();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    TParameterTable &parameters = ProgramSetup().Parameters();
    // Step 2 as opening the project fills it; the results read its fields back.
    TUtilityInfoStep utility(project, analysis, parameters);
    utility.Load(session.Document().LoadedInfo());
    TResultStepInputs inputs;
    inputs.projectName = project.Customer.ProjectName;
    inputs.oneTimeRebate = utility.IncentiveOneTime();
    inputs.kvaKwIndex = utility.DemandChargeUnit();

    TJsonWriter json;
    json.BeginObject();
    json.Key(QStringLiteral("Systems"));
    json.BeginArray();
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        // Each system from a fresh view, so that one that cannot be shown prints "N/A"
        // rather than the system before it.
        TResults results(project, analysis, &parameters);
        results.StepInputs = [&inputs] { return inputs; };
        if (results.ShowResults(slot))
            results.ShowCategory(analysis.System(slot)->ApplicationType());
        json.BeginObject();
        WriteResultsJson(json, slot, results);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    out << json.Text() << Qt::endl;
    out.flush();
    return ExitSuccess;
}
