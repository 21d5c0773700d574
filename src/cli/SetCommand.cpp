/*
 * Implements the set command, which enters a utility tariff on step 2 of each given project and
 * saves it to a file, into a folder, or in place. CheckOptions checks syntax and option
 * combinations before any project opens. Execute builds one TUtilityEntry from the options,
 * refusing any the input set hides, and creates an output folder if one is named. For each project
 * it then opens it, enters the tariff through a workspace's utility flow, warns about dropped
 * advanced values and saves. The NumberOptions table ties each numeric option to its file key and
 * entry field, so the check, the skip test and the fill all walk the same list.
 */
#include "SetCommand.h"

#include "AdvancedValuesWarning.h"
#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "OutputFolder.h"
#include "ProjectSession.h"
#include "engine/FeatureSwitches.h"
#include "project/ProgramSetup.h"
#include "project/ProjectFileKeys.h"
#include "workspace/model/WorkspaceModel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <cmath>
#include <optional>

namespace {

const QString OutputOption = QStringLiteral("output");
const QString InPlaceOption = QStringLiteral("in-place");
const QString RateOption = QStringLiteral("utility-rate");
const QString AlternateOption = QStringLiteral("alternate-rate");
const QString DemandOption = QStringLiteral("demand-charge");
const QString UnitOption = QStringLiteral("demand-unit");
const QString NameOption = QStringLiteral("utility-name");

// The step-2 values an option gives, with the file key whose reading decides whether
// the input set offers it.
struct TNumberOption
{
    // Refers to one of the option-name constants above, which live as long as the program.
    const QString &option;
    TItemKey key;
    // Member pointer into TUtilityEntry; Execute writes through it only for the options actually
    // given.
    std::optional<float> TUtilityEntry::*target;
};

const TNumberOption NumberOptions[] = {
    {RateOption, TItemKey::URT, &TUtilityEntry::UtilityRate},
    {AlternateOption, TItemKey::ART, &TUtilityEntry::UtilityAlternateRate},
    {DemandOption, TItemKey::DCH, &TUtilityEntry::DemandCharge},
};

// Numbers as the project file and scripts write them: "." and no thousands separator,
// whatever the locale.
std::optional<float> ParseAmount(const QString &text)
{
    bool ok = false;
    // The C locale fixes "." as the decimal point. "1.5" parses, while "1,5" or "1,000" fails
    // whatever the user's locale.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // Zero is accepted, while negatives, infinities and NaN are rejected and so is any text that
    // does not parse.
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return static_cast<float>(value);
}

// --in-place targets the input file itself. A folder output keeps the input's file name, so
// in/plant with -o out/ is saved as out/plant.
QString Target(const QCommandLineParser &parser, const QString &file)
{
    if (parser.isSet(InPlaceOption))
        return file;
    const QString output = parser.value(OutputOption);
    if (NamesFolder(output))
        return QDir(output).filePath(QFileInfo(file).fileName());
    return output;
}

} // namespace

TSetCommand::TSetCommand()
    : TCommand(QStringLiteral("set"),
               QStringLiteral("Enter a utility's tariff on step 2 of each project, as the "
                              "window does, and save the project."))
{
}

void TSetCommand::AddOptions(QCommandLineParser &parser)
{
    parser.addOption(
        QCommandLineOption(RateOption, QStringLiteral("Cost per kWh."), QStringLiteral("X")));
    parser.addOption(QCommandLineOption(AlternateOption,
                                        QStringLiteral("Alternate rate per kWh (with --advanced)."),
                                        QStringLiteral("X")));
    parser.addOption(QCommandLineOption(
        DemandOption, QStringLiteral("Demand charge (with --advanced)."), QStringLiteral("X")));
    parser.addOption(QCommandLineOption(
        UnitOption, QStringLiteral("Demand charges and rebates per kw or kva (with --advanced)."),
        QStringLiteral("kw|kva")));
    parser.addOption(QCommandLineOption(NameOption, QStringLiteral("The utility's name."),
                                        QStringLiteral("TEXT")));
    parser.addOption(QCommandLineOption(
        QStringList{QStringLiteral("o"), OutputOption},
        QStringLiteral("The file to write, or a folder (DIR/) for several projects."),
        QStringLiteral("OUT")));
    parser.addOption(
        QCommandLineOption(InPlaceOption, QStringLiteral("Replace each project file itself.")));
}

QString TSetCommand::Synopsis() const
{
    return QStringLiteral("[options] PROJECT... (-o OUT | -o DIR/ | --in-place)");
}

QString TSetCommand::CheckOptions(const QCommandLineParser &parser) const
{
    const bool inPlace = parser.isSet(InPlaceOption);
    const QString output = parser.value(OutputOption);
    // Exactly one of the two must be given. Both given and neither given produce the same message.
    if (inPlace == !output.isEmpty())
        return QStringLiteral("Give either an output (-o OUT or -o DIR/) or --in-place.");
    // A single output file can hold only one project.
    if (!inPlace && !NamesFolder(output) && parser.positionalArguments().size() > 1)
        return QStringLiteral("Several projects need an output folder (-o DIR/) or --in-place.");
    // The unit and name options count as something to set without a number to parse. Their own
    // checks follow below.
    bool any = parser.isSet(UnitOption) || parser.isSet(NameOption);
    for (const TNumberOption &number : NumberOptions) {
        if (!parser.isSet(number.option))
            continue;
        any = true;
        // Validated here so that Execute's later ParseAmount always yields a value.
        if (!ParseAmount(parser.value(number.option)))
            return QStringLiteral("--%1 takes a number not below 0, written with \".\": %2")
                .arg(number.option, parser.value(number.option));
    }
    if (parser.isSet(UnitOption)) {
        // Case-insensitive, so "KVA" is accepted, matching Execute's own toLower.
        const QString unit = parser.value(UnitOption).toLower();
        if (unit != u"kw" && unit != u"kva")
            return QStringLiteral("--demand-unit takes kw or kva: %1")
                .arg(parser.value(UnitOption));
    }
    if (!any)
        return QStringLiteral("Nothing to set: give at least one of --utility-rate, "
                              "--alternate-rate, --demand-charge, --demand-unit, --utility-name.");
    return {};
}

int TSetCommand::Execute(const QCommandLineParser &parser, const QString & /*file*/, bool defaults,
                         QTextStream & /*out*/, QTextStream &err)
{
    // What the input set hides cannot be entered, as step 2 does not show it.
    TUtilityEntry entry;
    // The entry is built once and entered unchanged into every project.
    for (const TNumberOption &number : NumberOptions) {
        if (!parser.isSet(number.option))
            continue;
        // This check runs before any project is opened, so a refused option leaves every file
        // untouched.
        if (IsItemKeySkipped(ItemKeyInfo(number.key))) {
            err << QStringLiteral("--%1 is an advanced input: run with --advanced.")
                       .arg(number.option)
                << Qt::endl;
            return ExitUsage;
        }
        entry.*number.target = ParseAmount(parser.value(number.option));
    }
    if (parser.isSet(UnitOption)) {
        if (IsItemKeySkipped(ItemKeyInfo(TItemKey::CHU))) {
            err << QStringLiteral("--demand-unit is an advanced input: run with --advanced.")
                << Qt::endl;
            return ExitUsage;
        }
        // kva is stored as 1 and anything else, which CheckOptions limits to kw, as 0.
        entry.DemandChargeUnit = parser.value(UnitOption).toLower() == u"kva" ? 1 : 0;
    }
    if (parser.isSet(NameOption))
        entry.UtilityName = parser.value(NameOption);

    const QString output = parser.value(OutputOption);
    // The folder is made only for folder output. mkpath also succeeds when the folder already
    // exists.
    if (!parser.isSet(InPlaceOption) && NamesFolder(output) && !QDir().mkpath(output)) {
        err << QStringLiteral("Cannot create the folder ") << output << Qt::endl;
        return ExitRejected;
    }
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    // A failed project does not stop the rest. The exit status is that of the last failure, or
    // success if none failed.
    int status = ExitSuccess;
    for (const QString &file : parser.positionalArguments()) {
        if (!session.Open(file)) {
            status = messages.Rejected();
            continue;
        }
        TProjectDocument &document = session.Document();
        {
            TProgramSetup &setup = document.Setup();
            TWorkspaceModel workspace(document.Project(), setup.Analysis(), setup.Parameters(),
                                      setup.Store(), FeatureSwitches());
            workspace.Open(document.LoadedInfo());
            // The tariff goes through the step-2 utility flow as the window would enter it, not
            // straight into the project fields.
            workspace.Flow().Utility().Enter(entry);
        }
        // Run after entering and before saving, so the warning reflects what the saved file will
        // hold.
        WarnOfAdvancedValuesDropped(document, err);
        // A failed write has said why and left the file it would replace as it was.
        if (!document.SaveAs(Target(parser, file)))
            status = messages.Rejected();
    }
    return status;
}
