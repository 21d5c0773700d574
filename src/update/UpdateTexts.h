/*
 * Holds the fixed user-visible texts of the update feature as inline QString constants, grouped by
 * the window or step that shows them: the first-run question, the proxy window, the status-bar
 * indicator and the messages of the check and download. Being inline, each constant is a single
 * object shared by every file that includes this header. Three functions compose the texts that
 * need values known only at run time: a connection error's detail, the offered version with its
 * notes, and the host asking for a password.
 */
#pragma once

#include "update/CredentialPrompt.h"

#include <QString>

// The texts of the update windows, the update indicator and the update check.
namespace UpdateText {

inline const QString ProgramTitle = QStringLiteral("Corvane Wattmere");

// First-run question.
inline const QString AutoUpdateCaption = QStringLiteral("Automatic Updates");
// The first-run texts are separate constants, so each label and paragraph of that window can
// change on its own.
inline const QString AutoUpdateIntro = QStringLiteral(
    "This software has a built-in automatic update function that can automatically notify you "
    "when a new update becomes available for download.");
inline const QString AutoUpdateSelect =
    QStringLiteral("Please make your selection then click on the close button.");
inline const QString EnableChoice =
    QStringLiteral("Yes, I would like to enable the automatic update notification.");
inline const QString ManualChoice =
    QStringLiteral("No, I would like to check for updates manually. (See info below)");
inline const QString UseProxyLink = QStringLiteral("Use Proxy Server");
inline const QString ImportantNote = QStringLiteral("Important Note:");
inline const QString FirewallNote = QStringLiteral(
    "In order for the automatic update notification to work properly you must grant this software "
    "access to the internet when using any type of firewall or internet security software.");
inline const QString ManualCheckHeading =
    QStringLiteral("How to check for automatic updates manually:");
inline const QString ManualCheckHow =
    QStringLiteral("Select \"Check for updates\" located under the help menu in the main window.");
// In Qt button texts, "&" marks the following letter as the Alt shortcut, so a literal ampersand
// would have to be written "&&".
inline const QString CloseButton = QStringLiteral("&Close");
inline const QString CloseHint = QStringLiteral("Close user information screen");

// Proxy window.
inline const QString ProxyCaption = QStringLiteral("Automatic Update: Proxy Server Configuration");
// This has the same words as UseProxyLink but is a separate constant, so the proxy window's check
// box and the first-run link can change independently.
inline const QString UseProxy = QStringLiteral("Use Proxy Server");
inline const QString AddressLabel = QStringLiteral("Address:");
inline const QString PortLabel = QStringLiteral("Port:");
inline const QString UserNameLabel = QStringLiteral("User name:");
inline const QString PasswordLabel = QStringLiteral("Password:");
inline const QString CancelButton = QStringLiteral("&Cancel");
inline const QString AcceptButton = QStringLiteral("&Accept");
// This text tells the user the password will not survive a restart, because no system keyring can
// hold it.
inline const QString SessionOnlyPassword = QStringLiteral(
    "No system keyring is available: the password is kept only until the program closes.");

// Update indicator of the main window's status bar.
inline const QString Checking = QStringLiteral("Checking for updates...");
inline const QString UpdateAvailable = QStringLiteral("Update Available");
inline const QString CheckHint = QStringLiteral("Click here to update software");
inline const QString DownloadHint = QStringLiteral("Click here to download update.");
inline const QString CheckRunning = QStringLiteral("Automatic Update is currently running.");

// Messages of the update check.
inline const QString NoNewerVersion = QStringLiteral(
    "A newer version was not found. You are using the most recent version of this program.");
inline const QString NoServerConfigured =
    QStringLiteral("No update server is configured, so the program cannot look for updates.");
// The check accepts only an http or https address with a host, as UpdateServerConfigured requires.
inline const QString InvalidServerAddress = QStringLiteral(
    "The update server address in the settings is not a valid http or https address.");
// TransferFailureText shows this for TTransferStatus::FileLost, which the transfer reports for a
// "not found" or "gone" reply.
inline const QString FileLost =
    QStringLiteral("The update file was not found on the update server. Please try again later.");
inline const QString InvalidDescription =
    QStringLiteral("The update information received from the update server could not be read.");
// Shown for TTransferStatus::AuthenticationFailed, which means credentials were refused and the
// user did not cancel the password question.
inline const QString AccessRefused =
    QStringLiteral("The server did not accept the user name and password.");
// The wizard removes the file before showing this, so the text's claim that the file was deleted
// holds.
inline const QString ChecksumMismatch = QStringLiteral(
    "The downloaded file does not match the checksum published by the update server. "
    "It may be damaged or may have been altered, so it was deleted and will not be run.");
// A download reaches this when it exceeds the limit given to the transfer, MaxInstallerBytes (1
// GiB) for installers.
inline const QString DownloadTooLarge =
    QStringLiteral("The download is larger than any update of this program, so it was stopped.");
// Shared by several failures: no download folder, a file that cannot be opened, a failed write,
// and a failed final flush.
inline const QString DownloadNotSaved =
    QStringLiteral("The update could not be saved on this computer.");
// Asked only after the SHA-256 matched, with Yes as the default answer.
inline const QString InstallQuestion = QStringLiteral(
    "The update has been downloaded and verified. Do you want to start the installation now?");
// Shown when the installer opener returns false; the downloaded file stays in its folder.
inline const QString InstallFailed =
    QStringLiteral("The installation of the update could not be started.");
inline const QString DownloadProgress = QStringLiteral("Downloading the update...");
inline const QString PasswordRequestCaption = QStringLiteral("Password Required");

// The connection to the server failed; `detail` says how.
QString ConnectionLost(const QString &detail);
// Whether to upgrade to `version`, with its date and release notes.
QString UpgradeQuestion(const QString &version, const QString &date, const QString &notes);
// Any target other than ProxyServer gets the update-server wording; a non-empty realm is added on
// its own line.
QString PasswordRequest(TCredentialTarget target, const QString &host, const QString &realm);

} // namespace UpdateText
