#include "reports/model/MailHandOff.h"

#include <QtGlobal>

#ifndef Q_OS_WIN

#include "project/UserMessages.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

// xdg-email's exit statuses.
constexpr int XdgSyntaxError = 1;
constexpr int XdgFileMissing = 2;
constexpr int XdgNoMethod = 3;
constexpr int XdgActionFailed = 4;
constexpr int XdgNoPermission = 5;

// The recipient comes from a project file, which anyone may have written: as a mailto:
// URI with everything but the address's "@" percent-encoded it can neither be read as an
// option nor add fields ("?", "&") such as a second attachment.
QString RecipientUri(const QString &address)
{
    return QStringLiteral("mailto:") +
           QString::fromLatin1(QUrl::toPercentEncoding(address, QByteArrayLiteral("@")));
}

// xdg-email refuses an option with an empty value, so empty texts are left out.
QStringList Arguments(const QString &subject, const QString &body, const QString &attachment,
                      const QString &address)
{
    QStringList arguments{QStringLiteral("--utf8")};
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    if (!body.isEmpty())
        arguments << QStringLiteral("--body") << body;
    if (!attachment.isEmpty())
        arguments << QStringLiteral("--attach") << attachment;
    if (!address.isEmpty())
        arguments << RecipientUri(address);
    return arguments;
}

// Status 3 (no mail program configured) is no result: the mail function is missing.
int ResultOfStatus(int status)
{
    switch (status) {
    case 0:
        return MailResult::Success;
    case XdgSyntaxError:
        return MailResult::InvalidMessage;
    case XdgFileMissing:
        return MailResult::AttachmentNotFound;
    case XdgActionFailed:
        return MailResult::Failure;
    case XdgNoPermission:
        return MailResult::AttachmentOpenFailure;
    default:
        return MailResult::Unknown;
    }
}

// No mail program to hand the message to: the user attaches the saved report by hand.
int MailFunctionMissing(const QString &attachment)
{
    UserMessages().Show(TMessageKind::Information, MailUnavailableText(attachment));
    return MailResult::UserAbort;
}

} // namespace

int TMailHandOff::SendThroughXdgEmail(const QString &subject, const QString &body,
                                      const QString &attachment, const QString &address)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return MailFunctionMissing(attachment);

    // An argument list, never a shell: no text of the message is read as a command.
    QProcess process;
    process.setProgram(program);
    process.setArguments(Arguments(subject, body, attachment, address));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted(-1))
        return MailFunctionMissing(attachment);
    // The hand-off is modal: the program waits until the mail program has the message.
    process.waitForFinished(-1);
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (status == XdgNoMethod)
        return MailFunctionMissing(attachment);

    const int result = ResultOfStatus(status);
    // A mail program that could not be started reports a plain failure, which would
    // otherwise pass silently.
    if (result > MailResult::LogonFailure || status == XdgActionFailed)
        UserMessages().Show(TMessageKind::Error, MailErrorText(result));
    return result;
}

#endif
