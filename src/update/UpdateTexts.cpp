#include "update/UpdateTexts.h"

#include "update/UpdateVersion.h"

namespace UpdateText {

QString ConnectionLost(const QString &detail)
{
    QString text = QStringLiteral(
        "The connection to the update server was lost. Please check your internet connection and "
        "the proxy settings, then try again.");
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    return text;
}

QString UpgradeQuestion(const QString &version, const QString &date, const QString &notes)
{
    // The version, date and notes come from the server. Message boxes decide between plain
    // and rich text by the first line, so that line stays ours and markup in the notes
    // shows as typed.
    QString text = QStringLiteral("A newer version of this program is available.\n\n");
    text += QStringLiteral("Installed version: %1\n").arg(ProgramVersion);
    text += date.isEmpty() ? QStringLiteral("New version: %1").arg(version)
                           : QStringLiteral("New version: %1 (%2)").arg(version, date);
    if (!notes.isEmpty())
        text += QStringLiteral("\n\nRelease notes:\n") + notes;
    text += QStringLiteral("\n\nDo you want to download and install it now?");
    return text;
}

QString PasswordRequest(TCredentialTarget target, const QString &host, const QString &realm)
{
    QString text =
        target == TCredentialTarget::ProxyServer
            ? QStringLiteral("The proxy server %1 asks for a user name and password.").arg(host)
            : QStringLiteral("The update server %1 asks for a user name and password.").arg(host);
    if (!realm.isEmpty())
        text += QStringLiteral("\nIt says: %1").arg(realm);
    return text;
}

} // namespace UpdateText
