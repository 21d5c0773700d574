#include "ImportCommand.h"

#include "AdvancedValuesWarning.h"
#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "ProjectSession.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ProgramSetup.h"
#include "workspace/exchange/SystemsImport.h"
#include "workspace/exchange/SystemsImportUtility.h"

#include <QFile>
#include <QTextStream>

namespace {

const QString OutputOption = QStringLiteral("output");
const QString IntoOption = QStringLiteral("into");

} // namespace

TImportCommand::TImportCommand()
    : TCommand(QStringLiteral("import"),
               QStringLiteral("Make a multi-system project from a CSV table of systems."))
{
}

void TImportCommand::AddOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("o"), OutputOption},
                                        QStringLiteral("The project file to write."),
                                        QStringLiteral("OUT")));
    parser.addOption(QCommandLineOption(
        IntoOption, QStringLiteral("Append the systems to this multi-system project."),
        QStringLiteral("PROJECT")));
}

QString TImportCommand::Synopsis() const
{
    return QStringLiteral("[options] SYSTEMS.csv -o OUT");
}

QString TImportCommand::CheckOptions(const QCommandLineParser &parser) const
{
    if (parser.value(OutputOption).isEmpty())
        return QStringLiteral("Missing output file (-o OUT).");
    return {};
}

int TImportCommand::Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                            QTextStream & /*out*/, QTextStream &err)
{
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    TProjectDocument &document = session.Document();

    const bool intoProject = !parser.value(IntoOption).isEmpty();
    if (const QString into = parser.value(IntoOption); intoProject) {
        if (!session.Open(into)) {
            if (!messages.AnyShown())
                err << QStringLiteral("Project file rejected.") << Qt::endl;
            return ExitRejected;
        }
        if (!document.Project().IsMultiSystem()) {
            err << QStringLiteral("Systems can be imported only into a multi-system project.")
                << Qt::endl;
            return ExitRejected;
        }
    } else {
        document.Project().ProjectType = MultiSystemProject;
        document.StartNewProject();
    }

    QFile table(file);
    if (!table.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("File Error.") << Qt::endl;
        return ExitRejected;
    }
    TNrxEnergyProjectAnalysis &analysis = document.Setup().Analysis();
    TSystemsImportOptions options;
    options.custom1 = document.Project().Globals.Custom1Title;
    options.custom2 = document.Project().Globals.Custom2Title;
    options.existingSystems = analysis.SystemCount();
    options.powerUnitKw = analysis.PowerUnitKw();
    options.currency = document.Project().CurrencySymbol();
    const TSystemsImportResult result = ImportSystems(table.readAll(), options);
    for (const QString &warning : result.warnings)
        err << warning << Qt::endl;
    if (!result.Ok()) {
        err << result.error << Qt::endl;
        return ExitRejected;
    }
    if (result.systems.empty()) {
        err << QStringLiteral("The file holds no systems; nothing was written.") << Qt::endl;
        return ExitRejected;
    }

    // The utility is the project's: the file's values replace a project's own with a word.
    for (const QString &warning :
         AppendImportedSystems(result, analysis, document.Project().Utility, intoProject))
        err << warning << Qt::endl;
    document.MarkModified();
    WarnOfAdvancedValuesDropped(document, err);
    // A failed write has shown "File Error." and left an existing OUT as it was.
    if (!document.SaveAs(parser.value(OutputOption)))
        return ExitRejected;
    return ExitSuccess;
}
