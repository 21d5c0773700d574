/*
 * Implements the import command. It first prepares a project: either an existing multi-system
 * project opened with --into, or a new multi-system one. It then reads the whole systems table
 * into memory and hands it, with the setup, to ImportSystemsInto. Warnings go to standard error
 * whatever the outcome. An error, or a table that adds no systems, ends the run with ExitRejected
 * before anything is saved; otherwise the document is marked modified and saved to -o.
 */
#include "ImportCommand.h"

#include "AdvancedValuesWarning.h"
#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "ProjectSession.h"
#include "workspace/exchange/SystemsImportInto.h"

#include <QFile>
#include <QTextStream>

namespace {

const QString OutputOption = QStringLiteral("output");
const QString IntoOption = QStringLiteral("into");

} // namespace

TImportCommand::TImportCommand()
    : TCommand(QStringLiteral("import"),
               QStringLiteral("Make a multi-system project from a table of systems (CSV or "
                              "Excel)."))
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
    return QStringLiteral("[options] SYSTEMS.csv|SYSTEMS.xlsx -o OUT");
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

    // The test uses the option's value, not isSet, so an --into given an empty value counts as
    // absent and a new project is made.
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
        // Without --into there is no opened file whose type could be checked, so the new project's
        // type is set directly.
        document.Project().ProjectType = MultiSystemProject;
        document.StartNewProject();
    }

    QFile table(file);
    // The table is opened only after the project is ready, so a bad --into project is reported
    // before an unreadable table.
    if (!table.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("File Error.") << Qt::endl;
        return ExitRejected;
    }
    TImportInto into;
    // newProject is true exactly when no --into project was opened.
    into.newProject = !intoProject;
    const TImportOutcome outcome = ImportSystemsInto(table.readAll(), document.Setup(), into);
    // Warnings are printed before the outcome is tested, so they appear even when the import
    // fails.
    for (const QString &warning : outcome.warnings)
        err << warning << Qt::endl;
    if (!outcome.Ok()) {
        err << outcome.error << Qt::endl;
        return ExitRejected;
    }
    // An import that succeeds but adds nothing writes no file, so -o is never replaced by an
    // unchanged or empty project.
    if (outcome.added == 0) {
        err << QStringLiteral("The file holds no systems; nothing was written.") << Qt::endl;
        return ExitRejected;
    }
    document.MarkModified();
    // This warning is written before the save, so it appears even if the save then fails.
    WarnOfAdvancedValuesDropped(document, err);
    // A failed write has shown "File Error." and left an existing OUT as it was.
    if (!document.SaveAs(parser.value(OutputOption)))
        return ExitRejected;
    return ExitSuccess;
}
