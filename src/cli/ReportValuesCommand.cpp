/*
 * Runs the report's data provider over an opened project without painting it and writes what each
 * record would print as JSON on out. Execute opens the project and applies the economics options.
 * It stops if the report action is refused, then opens a workspace so its stored layout can be
 * merged with the layout options. It then drives the provider through StartRun, First, Eof and
 * Next, calling WriteRecord at each record. The Life-Cycle Economics texts are read once, after
 * the record loop. Problems go to err, and the return value is the exit status.
 */
#include "ReportValuesCommand.h"

#include "CliUserMessages.h"
#include "EconomicsOptions.h"
#include "ExitStatus.h"
#include "JsonWriter.h"
#include "ProjectSession.h"
#include "ReportLayoutOptions.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "reports/model/ReportActionRules.h"
#include "reports/model/ReportDataProvider.h"
#include "reports/model/ReportEconomicsPage.h"
#include "reports/model/ReportPaybackRows.h"
#include "reports/model/ReportTextObjects.h"
#include "reports/model/ReportVariables.h"
#include "reports/model/ReportWorkspace.h"
#include "workspace/model/WorkspaceModel.h"

#include <QTextStream>

namespace {

// One record as the engine asks for it: the objects before they print, then the
// variables of the record's texts.
void WriteRecord(TJsonWriter &json, TReportDataProvider &provider)
{
    // Every BeforePrint call for the record is made before any JSON is written. The output then
    // lists variables first, so the output order differs from the call order.
    QStringList texts;
    for (const QString &name : ReportTextObjectNames())
        texts << provider.BeforePrint(name).text.value_or(QString());
    const QString staticHead =
        provider.BeforePrint(QString(StaticHeadObject)).text.value_or(QString());
    QStringList demandSavings;
    for (const TReportTextObject &object : DemandSavingsTextObjects()) {
        const TReportObjectFill fill = provider.BeforePrint(object.name);
        // Only visible demand-savings objects are kept, so demandSavings may hold fewer entries
        // than DemandSavingsTextObjects.
        if (fill.visible.value_or(false))
            demandSavings << fill.text.value_or(QString());
    }

    json.BeginObject();
    // Record and Slot let a reader tie each record to its system.
    json.Integer(QStringLiteral("Record"), provider.Record());
    json.Integer(QStringLiteral("Slot"), provider.RecordSlot());
    json.Key(QStringLiteral("Variables"));
    json.BeginObject();
    for (const QString &name : ReportVariableNames())
        json.String(name, provider.Value(name));
    json.EndObject();
    json.Key(QStringLiteral("TextObjects"));
    json.BeginObject();
    // texts was filled from these names in this order, so texts.at(i) is the text of
    // objects.at(i).
    const QStringList objects = ReportTextObjectNames();
    for (qsizetype i = 0; i < objects.size(); ++i)
        json.String(objects.at(i), texts.at(i));
    // Named only for a system with a static head, as it prints only there.
    if (!staticHead.isEmpty())
        json.String(QString(StaticHeadObject), staticHead);
    // The demand savings row likewise, only for a system that has one.
    for (qsizetype i = 0; i < demandSavings.size(); ++i)
        json.String(DemandSavingsTextObjects()[static_cast<std::size_t>(i)].name,
                    demandSavings.at(i));
    json.EndObject();
    json.EndObject();
}

} // namespace

TReportValuesCommand::TReportValuesCommand()
    : TCommand(QStringLiteral("report-values"),
               QStringLiteral("Open a project file and print the report's values of each "
                              "reported system as JSON."))
{
}

void TReportValuesCommand::AddOptions(QCommandLineParser &parser)
{
    AddReportLayoutOptions(parser);
    AddEconomicsOptions(parser);
}

QString TReportValuesCommand::HelpNotes() const
{
    return EconomicsHelpNotes();
}

QString TReportValuesCommand::CheckOptions(const QCommandLineParser &parser) const
{
    if (const QString problem = CheckEconomicsOptions(parser); !problem.isEmpty())
        return problem;
    return CheckReportLayoutOptions(parser);
}

int TReportValuesCommand::Execute(const QCommandLineParser &parser, const QString &file,
                                  bool defaults, QTextStream &out, QTextStream &err)
{
    // messages writes to err. With scope alive, a failed Open ends the command with
    // messages.Rejected() and writes nothing on out.
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    if (!session.Open(file))
        return messages.Rejected();
    UseEconomicsOptions(parser);
    TProject &project = ActiveProject();
    TNrxEnergyProjectAnalysis &analysis = ProjectAnalysis();
    // The refusal is checked before any workspace is built. It exits with ExitRejected, apart from
    // the layout usage error further down.
    if (const QString refusal = ReportActionRefusal(project.ProjectActive, analysis.SystemCount());
        !refusal.isEmpty()) {
        err << refusal << Qt::endl;
        return ExitRejected;
    }

    // Opening the workspace with the document's loaded info is what gives Flow().ReportLayout()
    // this project's stored choices.
    TWorkspaceModel workspace(project, analysis, ProgramSetup().Parameters(),
                              ProgramSetup().Store(), FeatureSwitches());
    workspace.Open(session.Document().LoadedInfo());
    QString problem;
    const TReportLayoutChoices layout =
        ApplyReportLayoutOptions(parser, workspace.Flow().ReportLayout(), problem);
    // Both sections left out is a usage error (ExitUsage), whether the options or the stored
    // layout caused it.
    if (!problem.isEmpty()) {
        err << problem << Qt::endl;
        return ExitUsage;
    }

    TReportDataProvider provider(ReportWorkspaceOf(workspace, ProgramSetup()));
    TJsonWriter json;
    json.BeginObject();
    json.Key(QStringLiteral("Records"));
    json.BeginArray();
    // The run starts with the merged layout before First. The loop then writes one JSON object per
    // record until Eof.
    provider.StartRun(layout);
    for (provider.First(); !provider.Eof(); provider.Next())
        WriteRecord(json, provider);
    json.EndArray();
    // The Life-Cycle Economics page, once for the project, when the layout has it.
    if (layout.economics) {
        // Read after the loop has reached Eof, so the economics texts come from the provider's
        // state at the end of the run.
        json.Key(QStringLiteral("Economics"));
        json.BeginObject();
        for (const QString &name : EconomicsObjectNames())
            json.String(name, provider.BeforePrint(name).text.value_or(QString()));
        json.EndObject();
    }
    json.EndObject();
    // Flushed so the whole JSON document is on out before the exit status is returned.
    out << json.Text() << Qt::endl;
    out.flush();
    return ExitSuccess;
}
