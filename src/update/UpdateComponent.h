#pragma once

#include "project/UserMessages.h"
#include "update/ProxySettings.h"
#include "update/UpdateSettings.h"
#include "update/UpgradeWizard.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class ICredentialPrompt;
class ISecretStore;
class QWidget;
class TReg;
class TUpdateTransfer;
struct TTransferResult;

// The update check. Fetches the update description from the configured server through the
// configured proxy and compares its version with this program's. A silent check shows
// nothing and only reports the result; an interactive one reports every outcome to the
// user, asks before upgrading and runs the upgrade wizard. One check runs at a time.
class TUpdateComponent final : public QObject
{
    Q_OBJECT

public:
    explicit TUpdateComponent(QObject *parent = nullptr);
    ~TUpdateComponent() override;

    void SetServer(const TUpdateServerSettings &server);
    const TUpdateServerSettings &Server() const { return server_; }
    // Address and user name from the store and, when `secrets` answers, the password from
    // the keyring (it arrives later; a check started before uses none).
    void LoadServerSettings(const TReg &reg, ISecretStore *secrets);

    // The proxy settings as the proxy window hands them over.
    void SetProxy(const TProxySettings &proxy);
    // What the transfer uses: the proxy, or nothing but the defaults without one.
    const TProxySettings &Proxy() const;

    // Not owned; asks for credentials during interactive checks. nullptr: nobody asks.
    void SetCredentialPrompt(ICredentialPrompt *prompt);
    // Where downloads go; defaults to the private temporary folder of this run.
    void SetDownloadFolder(const QString &folder) { downloadFolder_ = folder; }
    // Who starts a verified installer; defaults to the desktop's handler.
    void SetInstallerOpener(TInstallerOpener opener) { opener_ = std::move(opener); }
    // Window that the progress window is centred on.
    void SetParentWindow(QWidget *window) { parentWindow_ = window; }
    // No data for this long ends a transfer.
    void SetIdleTimeout(int milliseconds);

    // Starts a check unless one runs; false when one was running. Ends with CheckFinished.
    bool CheckForUpdate(bool silent);
    bool Busy() const { return busy_; }

signals:
    // `updateAvailable`: the server offers a newer version than this program.
    void CheckFinished(bool silent, bool updateAvailable);

private:
    void OnDescription(const TTransferResult &result);
    void Report(TMessageKind kind, const QString &text);
    void EndCheck(bool updateAvailable);

    TUpdateTransfer *transfer_;
    TUpdateServerSettings server_;
    QUrl descriptionAddress_;
    QString downloadFolder_;
    TInstallerOpener opener_ = OpenWithSystem;
    QPointer<QWidget> parentWindow_;
    QPointer<TUpgradeWizard> wizard_;
    QMetaObject::Connection descriptionConnection_;
    bool busy_ = false;
    bool interactive_ = false;
};
