#include "reports/model/MailHandOff.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

#include "project/UserMessages.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

// mapi.h needs the types of windows.h.
// clang-format off
#include <windows.h>
#include <mapi.h>
// clang-format on

namespace {

// Simple MAPI takes texts in the system's ANSI code page and lines ending in CR LF.
QByteArray Ansi(const QString &text)
{
    return text.toLocal8Bit();
}

// Releases the mail library however the call ends.
class TMapiLibrary
{
public:
    TMapiLibrary() : module_(LoadLibraryW(L"MAPI32.DLL")) {}
    ~TMapiLibrary()
    {
        if (module_ != nullptr)
            FreeLibrary(module_);
    }
    TMapiLibrary(const TMapiLibrary &) = delete;
    TMapiLibrary &operator=(const TMapiLibrary &) = delete;

    bool Loaded() const { return module_ != nullptr; }
    LPMAPISENDMAIL SendMail() const
    {
        // Through the generic function type, which converts to any other without warning.
        return reinterpret_cast<LPMAPISENDMAIL>(
            reinterpret_cast<void (*)()>(GetProcAddress(module_, "MAPISendMail")));
    }

private:
    HMODULE module_;
};

// The library's result; -1 without the library, 1 after the information when it lacks
// the function. The library is released before the caller tells the user anything.
int CallMapi(const QString &subject, const QString &body, const QString &attachment,
             const QString &address)
{
    const TMapiLibrary library;
    if (!library.Loaded())
        return -1;
    const LPMAPISENDMAIL send = library.SendMail();
    if (send == nullptr) {
        UserMessages().Show(TMessageKind::Information, MailUnavailableText(attachment));
        return MailResult::UserAbort;
    }

    QByteArray subjectText = Ansi(subject);
    QString note = body;
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    note.replace(u'\n', QStringLiteral("\r\n"));
    QByteArray noteText = Ansi(note);
    QByteArray recipientName = Ansi(address);
    QByteArray recipientAddress = Ansi(QStringLiteral("SMTP:") + address);
    QByteArray path = Ansi(QDir::toNativeSeparators(attachment));
    QByteArray fileName = Ansi(QFileInfo(attachment).fileName());

    MapiRecipDesc recipient{};
    recipient.ulRecipClass = MAPI_TO;
    recipient.lpszName = recipientName.data();
    recipient.lpszAddress = recipientAddress.data();

    MapiFileDesc file{};
    // Not placed in the text: the mail program shows it as an attachment.
    file.nPosition = static_cast<ULONG>(-1);
    file.lpszPathName = path.data();
    file.lpszFileName = fileName.data();

    MapiMessage message{};
    message.lpszSubject = subjectText.data();
    message.lpszNoteText = noteText.data();
    if (!address.isEmpty()) {
        message.nRecipCount = 1;
        message.lpRecips = &recipient;
    }
    if (!attachment.isEmpty()) {
        message.nFileCount = 1;
        message.lpFiles = &file;
    }

    // The logon dialog and the message dialog: the user edits and sends the message.
    return static_cast<int>(send(0, reinterpret_cast<ULONG_PTR>(GetActiveWindow()), &message,
                                 MAPI_LOGON_UI | MAPI_DIALOG, 0));
}

} // namespace

int TMailHandOff::SendThroughMapi(const QString &subject, const QString &body,
                                  const QString &attachment, const QString &address)
{
    const int code = CallMapi(subject, body, attachment, address);
    if (code > MailResult::LogonFailure)
        UserMessages().Show(TMessageKind::Error, MailErrorText(code));
    return code;
}

#endif
