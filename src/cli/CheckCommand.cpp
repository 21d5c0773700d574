/*
 * Runs the session's check of FILE with every reader message sent to err as one line. On success
 * it prints OK to out. Otherwise it returns the rejected status, and adds a generic line only when
 * the reader printed nothing.
 */
#include "CheckCommand.h"

#include "CliUserMessages.h"
#include "ExitStatus.h"
#include "ProjectSession.h"

#include <QTextStream>

TCheckCommand::TCheckCommand()
    : TCommand(QStringLiteral("check"), QStringLiteral("Check a project file as opening it does."))
{
}

int TCheckCommand::Execute(const QCommandLineParser & /*parser*/, const QString &file,
                           bool defaults, QTextStream &out, QTextStream &err)
{
    TCliUserMessages messages(err);
    TUserMessagesScope scope(messages);
    TProjectSession session(defaults);
    if (session.Check(file)) {
        out << QStringLiteral("OK") << Qt::endl;
        return ExitSuccess;
    }
    return messages.Rejected();
}
