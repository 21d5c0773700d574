/*
 * Turns hand-off result codes into the texts the user sees, and routes a message to the platform's
 * sender. MailResultName looks each code up in a table of names. Gaps and codes outside the table
 * are named "UNKNOWN". MailErrorText wraps that name. MailUnavailableText adds the place where the
 * saved report waits, if there is one.
 */
#include "reports/model/MailHandOff.h"

#include <QDir>
#include <array>

namespace {

// Indexed by result code; codes without an entry have no name of their own.
const std::array<const char *, 27> ResultNames = {
    "SUCCESS",
    "USER_ABORT",
    "EMAIL FAILURE",
    "LOGON FAILURE",
    "DISK FULL",
    "INSUFFICIENT MEMORY",
    "ACCESS DENIED",
    nullptr,
    "TOO MANY SESSIONS",
    "TOO MANY FILES",
    "TOO MANY RECIPIENTS",
    "ATTACHMENT NOT FOUND",
    "ATTACHMENT OPEN FAILURE",
    "ATTACHMENT WRITE FAILURE",
    "UNKNOWN RECIPIENT",
    "NO MESSAGES / BAD RECIPIENT",
    "NO MESSAGES / BAD RECIPIENT",
    "INVALID MESSAGE",
    "MESSAGE TOO BIG",
    "INVALID SESSION",
    "MAIL TYPE NOT SUPPORTED",
    "AMBIGUOUS RECIPIENT",
    "MESSAGE IN USE",
    "NETWORK FAILURE",
    "INVALID EDIT FIELDS",
    "INVALID RECIPIENTS",
    "NO SUPPORTED",
};

} // namespace

QString MailResultName(int code)
{
    // Example: code 7 hits the table's empty entry, and code 27 or -1 falls outside it. All three
    // give "UNKNOWN", as MailResult::Unknown does.
    if (code < 0 || code >= static_cast<int>(ResultNames.size()) ||
        ResultNames[static_cast<std::size_t>(code)] == nullptr)
        return QStringLiteral("UNKNOWN");
    return QLatin1StringView(ResultNames[static_cast<std::size_t>(code)]);
}

QString MailErrorText(int code)
{
    return QStringLiteral("Error detected while sending mail [") + MailResultName(code) +
           QStringLiteral("]");
}

QString MailUnavailableText(const QString &attachment)
{
    // The first line is the same notice on every platform, whichever sender was used.
    QString text = MailText::NotAvailable + u'\n';
    // Without an attachment there is no saved report to point the user to.
    if (attachment.isEmpty())
        return text + QStringLiteral("No e-mail program is set up on this computer.");
    // The private temporary folder goes when the program ends.
    return text + QStringLiteral("No e-mail program is set up on this computer. Until the program "
                                 "is closed, the report is kept as %1, so that you can attach it "
                                 "to a message yourself.")
                      .arg(QDir::toNativeSeparators(attachment));
}

// The sender is chosen at build time, so each build contains only one of the two private senders.
int TMailHandOff::SendMail(const QString &subject, const QString &body, const QString &attachment,
                           const QString &address)
{
#ifdef Q_OS_WIN
    return SendThroughMapi(subject, body, attachment, address);
#else
    return SendThroughXdgEmail(subject, body, attachment, address);
#endif
}
