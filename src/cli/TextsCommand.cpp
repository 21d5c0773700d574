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
#include "workspace/model/Results.h"

#include <QTextStream>

namespace {

// What opening a project puts into the step-2 fields that the results read back: the
// loaded utility values, each field showing its value as the parameter formats it.
void LoadUtilityFields(const TLoadedProjectInfo &loaded, TParameterTable &parameters)
{
    const std::pair<int, float> values[] = {
        {5, loaded.UtilityAlternateRate}, {6, loaded.DemandCharge},
        {13, loaded.DemandChargeRebate},  {7, loaded.IncentiveRebate},
        {92, loaded.MotorPowerRebate},    {4, loaded.UtilityRate},
    };
    for (const auto &[id, value] : values) {
        parameters.SetValue(id, value);
        parameters.ShowValue(id);
    }
}

} // namespace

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
    if (!session.Open(file)) {
        if (!messages.AnyShown())
            err << QStringLiteral("Project file rejected.") << Qt::endl;
        return ExitRejected;
    }

    TProject &project = ActiveProject();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    TParameterTable &parameters = ProgramSetup().Parameters();
    LoadUtilityFields(project.Loaded, parameters);
    TResultStepInputs inputs;
    inputs.projectName = project.Customer.ProjectName;
    inputs.oneTimeRebate = project.Loaded.IncentiveRebateInterval == 1;
    inputs.kvaKwIndex = project.Loaded.DemandChargeUnit != 0 ? 1 : 0;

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
