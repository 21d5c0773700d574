/*
 * Converts a project by opening it through a session, with every message sent to err as one line,
 * and saving it to the -o path. Before writing, it refuses projects that Save would refuse and
 * warns about advanced values the file will not keep. A refusal at any step ends with the rejected
 * status, and nothing is written to out.
 */
#include "ConvertCommand.h"

#include "AdvancedValuesWarning.h"
#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "ProjectSession.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

#include <QTextStream>

namespace {

const QString OutputOption = QStringLiteral("output");

} // namespace

TConvertCommand::TConvertCommand()
    : TCommand(QStringLiteral("convert"),
               QStringLiteral("Open a project file of any generation and save it in the "
                              "current layout."))
{
}

void TConvertCommand::AddOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("o"), OutputOption},
                                        QStringLiteral("The file to write."),
                                        QStringLiteral("OUT")));
}

QString TConvertCommand::Synopsis() const
{
    return QStringLiteral("[options] FILE -o OUT");
}

// Empty covers both an absent -o and an empty value. Because Run calls this before Execute, a
// missing -o never costs a read of FILE.
QString TConvertCommand::CheckOptions(const QCommandLineParser &parser) const
{
    if (parser.value(OutputOption).isEmpty())
        return QStringLiteral("Missing output file (-o OUT).");
    return {};
}

int TConvertCommand::Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                             QTextStream & /*out*/, QTextStream &err)
{
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    // Open has already shown its own message when it fails; Rejected adds the generic line only if
    // nothing was shown.
    if (!session.Open(file))
        return messages.Rejected();
    TProjectDocument &document = session.Document();
    // Save's own refusal: a multi-system project without systems.
    if (const TSaveCheck check = document.CheckSave(); check != TSaveCheck::Allowed) {
        // The refusal reaches err as one line through the messages. The status is returned
        // directly because a message has been shown.
        messages.Show(TMessageKind::Confirmation, SaveRefusalText(check));
        return ExitRejected;
    }
    WarnOfAdvancedValuesDropped(document, err);
    // A failed write has shown "File Error." or why the file would not open again, and
    // left an existing OUT as it was.
    if (!document.SaveAs(parser.value(OutputOption)))
        return messages.Rejected();
    return ExitSuccess;
}
