#pragma once

#include <QString>

// Handing the e-mailed report to the user's mail program, which opens the message for the
// user to edit and send. No widgets: the message boxes go through UserMessages().

namespace MailText {
inline const QString NotAvailable = QStringLiteral("E-Mail function [MAPI] is not available.");
} // namespace MailText

// The result codes of the hand-off (those of Simple MAPI): 0 success, 1 the user
// cancelled or no mail program could take the message, 2 failure, 3 logon failure; above
// 3 an error the user is told about.
namespace MailResult {
inline constexpr int Success = 0;
inline constexpr int UserAbort = 1;
inline constexpr int Failure = 2;
inline constexpr int LogonFailure = 3;
inline constexpr int Unknown = 7;
inline constexpr int AttachmentNotFound = 11;
inline constexpr int AttachmentOpenFailure = 12;
inline constexpr int InvalidMessage = 17;
} // namespace MailResult

// "SUCCESS", "USER_ABORT" ... "NO SUPPORTED"; "UNKNOWN" for any code without a name.
QString MailResultName(int code);

// "Error detected while sending mail [" + the result's name + "]".
QString MailErrorText(int code);

// The information shown when no mail program can take the message: the missing mail
// function, and where the report was saved so that the user can attach it by hand.
QString MailUnavailableText(const QString &attachment);

// Hands one message to the mail program and waits until it has taken it; the caller is
// blocked meanwhile. Shows the user what went wrong and returns the result code.
class IMailHandOff
{
public:
    virtual ~IMailHandOff() = default;

    // An empty `attachment` or `address` sends no attachment or no recipient.
    virtual int SendMail(const QString &subject, const QString &body, const QString &attachment,
                         const QString &address) = 0;
};

// The user's mail program: Simple MAPI on Windows, xdg-email elsewhere.
class TMailHandOff final : public IMailHandOff
{
public:
    int SendMail(const QString &subject, const QString &body, const QString &attachment,
                 const QString &address) override;

private:
    // One of the two is built, by platform.
    static int SendThroughMapi(const QString &subject, const QString &body,
                               const QString &attachment, const QString &address);
    static int SendThroughXdgEmail(const QString &subject, const QString &body,
                                   const QString &attachment, const QString &address);
};
