/*
 * Turns a measured CSV log into a duty-cycle table and prints it as JSON, after optionally writing
 * it into one system of a project. Request builds the analysis request from the options.
 * CheckOptions calls it to get the problem, and Execute calls it again for the request, so both
 * read the options the same way. The log is analysed as a stream. With --apply, the project is
 * opened, the rows pass through a workspace editor as the window stores them, and the project is
 * saved to -o. All of this finishes before any JSON is printed.
 */
#include "DutyCycleCommand.h"

#include "AdvancedValuesWarning.h"
#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "JsonWriter.h"
#include "ProjectSession.h"
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ProgramSetup.h"
#include "workspace/dutylog/DutyLogRule.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/model/WorkspaceModel.h"
#include "workspace/utility/UtilityInfoStep.h"

#include <QTextStream>
#include <filesystem>

namespace {

const QString TimeColumnOption = QStringLiteral("time-column");
const QString ValueColumnOption = QStringLiteral("value-column");
const QString QuantityOption = QStringLiteral("quantity");
const QString FullScaleOption = QStringLiteral("full-scale");
const QString OffBelowOption = QStringLiteral("off-below");
const QString DateOrderOption = QStringLiteral("date-order");
const QString ApplyOption = QStringLiteral("apply");
const QString SystemOption = QStringLiteral("system");
const QString OutputOption = QStringLiteral("output");
const QString HoursOption = QStringLiteral("hours");

// An absent option reads as flow. Matching is exact, so "Power" or "FLOW" returns nullopt and is
// refused.
std::optional<TLogQuantity> Quantity(const QString &text)
{
    if (text.isEmpty() || text == u"flow")
        return TLogQuantity::Flow;
    if (text == u"speed")
        return TLogQuantity::Speed;
    if (text == u"power")
        return TLogQuantity::Power;
    return std::nullopt;
}

// An absent option reads as month first, and only "dmy" picks day first; any other text is
// refused.
std::optional<TDateOrder> DateOrder(const QString &text)
{
    if (text.isEmpty() || text == u"mdy")
        return TDateOrder::MonthFirst;
    if (text == u"dmy")
        return TDateOrder::DayFirst;
    return std::nullopt;
}

// The request the options make; `problem` says what is wrong with them.
TDutyLogRequest Request(const QCommandLineParser &parser, QString &problem)
{
    // Each failed option overwrites problem, so only the last failure is reported. With a bad
    // --quantity and a bad --off-below, the message names --off-below.
    TDutyLogRequest request;
    request.timeColumn = parser.value(TimeColumnOption).toStdString();
    request.valueColumn = parser.value(ValueColumnOption).toStdString();
    if (const auto quantity = Quantity(parser.value(QuantityOption)))
        request.settings.quantity = *quantity;
    else
        problem = QStringLiteral("--quantity takes flow, speed or power.");
    if (const auto order = DateOrder(parser.value(DateOrderOption)))
        request.dateOrder = *order;
    else
        problem = QStringLiteral("--date-order takes dmy or mdy.");
    if (parser.isSet(FullScaleOption)) {
        // The decimal separator is always '.', so "0,8" is refused whatever the locale. Without
        // the option, fullScale keeps the request's default.
        request.settings.fullScale =
            ParseLogDecimal(parser.value(FullScaleOption).toStdString(), '.');
        if (!request.settings.fullScale)
            problem = QStringLiteral("--full-scale takes a number.");
    }
    if (parser.isSet(OffBelowOption)) {
        const auto off = ParseLogDecimal(parser.value(OffBelowOption).toStdString(), '.');
        if (off)
            request.settings.offBelow = *off;
        else
            problem = QStringLiteral("--off-below takes a number.");
    }
    // The settings as a whole are checked only when every option parsed; an empty string from the
    // check leaves problem empty.
    if (problem.isEmpty())
        problem = QString::fromStdString(CheckDutyLogSettings(request.settings));
    return request;
}

QString Json(const TDutyLogResult &result)
{
    // The keys are written in this order. Points has one entry per table row, giving the flow
    // percent of the row and the percent of time the log spent in it.
    TJsonWriter json;
    json.BeginObject();
    // The counts are cast to long long because that is the type Integer takes here.
    json.Integer(QStringLiteral("Samples"), static_cast<long long>(result.samples));
    json.Integer(QStringLiteral("Skipped"), static_cast<long long>(result.skipped));
    json.Integer(QStringLiteral("AboveFullScale"), static_cast<long long>(result.aboveFullScale));
    json.Number(QStringLiteral("SpanHours"), result.spanHours);
    json.Number(QStringLiteral("OperatingHours"), result.operatingHours);
    json.Number(QStringLiteral("OffHours"), result.offHours);
    json.Number(QStringLiteral("GapHours"), result.gapHours);
    // HoursPerYear is always printed; --hours decides only whether it is also stored into the
    // project.
    json.Integer(QStringLiteral("HoursPerYear"), result.hoursPerYear);
    json.Number(QStringLiteral("FullScale"), result.fullScale.Value());
    json.Key(QStringLiteral("Points"));
    json.BeginArray();
    for (int row = 0; row < DutyLogRowCount; ++row) {
        json.BeginObject();
        json.Integer(QStringLiteral("FlowPercent"), DutyLogRowFlow(row));
        json.Integer(QStringLiteral("TimePercent"),
                     result.timePercent[static_cast<std::size_t>(row)]);
        json.EndObject();
    }
    json.EndArray();
    json.Key(QStringLiteral("Warnings"));
    json.BeginArray();
    for (const std::string &warning : result.warnings)
        json.String(QString::fromStdString(warning));
    json.EndArray();
    json.EndObject();
    return json.Text();
}

// The rows into system `system` through the editor, as the window stores them.
int StoreThroughEditor(const TDutyLogResult &result, bool hours, int system,
                       TProjectDocument &document)
{
    TProgramSetup &setup = document.Setup();
    // A workspace over the document's project and setup, opened with the info loaded with the
    // file, so the editor works on the same state as in the window.
    TWorkspaceModel workspace(document.Project(), setup.Analysis(), setup.Parameters(),
                              setup.Store(), FeatureSwitches());
    workspace.Open(document.LoadedInfo());
    TUtilityInfoStep &utility = workspace.Flow().Utility();
    TEditorUtilityLink link = workspace.UtilityLink();
    TSystemEditor &editor = workspace.Editor();
    // system arrives 1-based and already checked against the project's system count by
    // ApplyToProject.
    if (!editor.LoadSystemIntoEditor(system, link))
        return ExitRejected;
    // The link's one-time incentive and demand-charge unit reach the utility step, and the
    // parameter values are pushed into their fields, before the duty cycle is applied.
    utility.SetIncentiveOneTime(link.incentiveOneTime);
    utility.SetDemandChargeUnit(link.demandChargeUnit);
    document.Setup().Parameters().PushValuesIntoFields();

    // The hours per year go in only with --hours; otherwise nullopt is passed.
    editor.ApplyMeasuredDutyCycle(result.timePercent,
                                  hours ? std::optional<int>(result.hoursPerYear) : std::nullopt);
    // The editor would not let the user leave with a duty cycle it refuses.
    if (!editor.ValidateDutyCycle(false))
        return ExitRejected;
    editor.StoreEditorIntoSystem(system, link);
    return ExitSuccess;
}

// The rows into system `system` of the project, through the editor as the window does;
// the project is written to `output` only when the result passes the duty-cycle check.
int ApplyToProject(const TDutyLogResult &result, const QCommandLineParser &parser, bool defaults,
                   QTextStream &err)
{
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    if (!session.Open(parser.value(ApplyOption)))
        return messages.Rejected();
    TProjectDocument &document = session.Document();
    TNrxEnergyProjectAnalysis &analysis = document.Setup().Analysis();
    // CheckOptions has already made this a number of at least 1. The upper bound is known only
    // once the project is open: system 4 of a three-system project gives "The project has no
    // system 4; it has 3."
    const int system = parser.value(SystemOption).toInt();
    if (system < 1 || system > analysis.SystemCount()) {
        err << QStringLiteral("The project has no system %1; it has %2.")
                   .arg(parser.value(SystemOption))
                   .arg(analysis.SystemCount())
            << Qt::endl;
        return ExitRejected;
    }

    // The workspace lives only while the editor works: with it gone the project is
    // written in its own order of systems, not in the order of a systems tree.
    if (const int status = StoreThroughEditor(result, parser.isSet(HoursOption), system, document);
        status != ExitSuccess)
        return status;
    WarnOfAdvancedValuesDropped(document, err);
    // A failed write has shown "File Error." and left an existing OUT as it was.
    if (!document.SaveAs(parser.value(OutputOption)))
        return ExitRejected;
    return ExitSuccess;
}

} // namespace

TDutyCycleCommand::TDutyCycleCommand()
    : TCommand(QStringLiteral("duty-cycle"),
               QStringLiteral("Make the duty cycle from a measured log (CSV)."))
{
}

void TDutyCycleCommand::AddOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        TimeColumnOption, QStringLiteral("The time column: header text or 1-based number."),
        QStringLiteral("NAME|N")));
    parser.addOption(QCommandLineOption(
        ValueColumnOption, QStringLiteral("The value column: header text or 1-based number."),
        QStringLiteral("NAME|N")));
    parser.addOption(QCommandLineOption(
        QuantityOption, QStringLiteral("What the value is: flow (default), speed or power."),
        QStringLiteral("flow|speed|power")));
    parser.addOption(QCommandLineOption(
        FullScaleOption,
        QStringLiteral("The value at full flow (default: the largest value of the log)."),
        QStringLiteral("X")));
    parser.addOption(QCommandLineOption(
        OffBelowOption, QStringLiteral("Off below this percent of full flow (default 5)."),
        QStringLiteral("PERCENT")));
    parser.addOption(QCommandLineOption(
        DateOrderOption,
        QStringLiteral("DD/MM or MM/DD (default) when no slashed date of the time column has "
                       "a part above 12."),
        QStringLiteral("dmy|mdy")));
    parser.addOption(QCommandLineOption(
        ApplyOption, QStringLiteral("Write the duty cycle into a system of this project."),
        QStringLiteral("PROJECT")));
    parser.addOption(QCommandLineOption(
        SystemOption, QStringLiteral("The system (1-based) that --apply writes into."),
        QStringLiteral("N")));
    // -o means the project file that --apply writes; CheckOptions refuses it without --apply.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("o"), OutputOption},
                                        QStringLiteral("The project file --apply writes."),
                                        QStringLiteral("OUT")));
    parser.addOption(QCommandLineOption(
        HoursOption, QStringLiteral("With --apply: also the operating hours per year.")));
}

QString TDutyCycleCommand::Synopsis() const
{
    return QStringLiteral("[options] LOG.csv [--apply PROJECT --system N -o OUT]");
}

QString TDutyCycleCommand::CheckOptions(const QCommandLineParser &parser) const
{
    // Request is called only for its problem. The option values are checked first, then which
    // options go with --apply, then the system number.
    QString problem;
    Request(parser, problem);
    if (!problem.isEmpty())
        return problem;
    const bool apply = parser.isSet(ApplyOption);
    // For example, "--system 2" or "--hours" without --apply is refused.
    if (!apply &&
        (parser.isSet(SystemOption) || parser.isSet(OutputOption) || parser.isSet(HoursOption)))
        return QStringLiteral("--system, -o and --hours go with --apply.");
    if (apply && (parser.value(SystemOption).isEmpty() || parser.value(OutputOption).isEmpty()))
        return QStringLiteral("--apply needs --system N and -o OUT.");
    bool number = false;
    // The ok flag catches text that is not a number: "x" gives 0 with number false. "0" and "-1"
    // fail the lower bound.
    if (apply && (parser.value(SystemOption).toInt(&number) < 1 || !number))
        return QStringLiteral("--system takes a system number from 1.");
    return {};
}

QString TDutyCycleCommand::FileKind() const
{
    return QStringLiteral("log file");
}

int TDutyCycleCommand::Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                               QTextStream &out, QTextStream &err)
{
    QString problem;
    // The problem is ignored here because CheckOptions has already refused any options that
    // produce one.
    const TDutyLogRequest request = Request(parser, problem);
    // Read as a stream: a log of millions of rows is never held whole.
    const TDutyLogOutcome outcome =
        AnalyseDutyLog(TLogSource::File(std::filesystem::path(file.toStdU16String())), request);
    // Without a result the log could not be read or analysed. Its error goes to err with the
    // rejected status, and out stays empty.
    if (!outcome.result) {
        err << QString::fromStdString(outcome.error) << Qt::endl;
        return ExitRejected;
    }
    // Each warning goes to err with a prefix, and also into the JSON Warnings array.
    for (const std::string &warning : outcome.result->warnings)
        err << QStringLiteral("Warning: ") << QString::fromStdString(warning) << Qt::endl;
    // The rows are printed only once they are where they were asked to go.
    if (parser.isSet(ApplyOption)) {
        if (const int status = ApplyToProject(*outcome.result, parser, defaults, err);
            status != ExitSuccess)
            return status;
    }
    // Reached only when there was no --apply or the project was written, so a failed apply leaves
    // out empty.
    out << Json(*outcome.result) << Qt::endl;
    return ExitSuccess;
}
