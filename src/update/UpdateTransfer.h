#pragma once

#include "update/CredentialPrompt.h"
#include "update/ProxySettings.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QAuthenticator;
class QIODevice;
class QNetworkAccessManager;
class QNetworkProxy;

// How one transfer ended.
enum class TTransferStatus
{
    Ok,
    ConnectionLost,       // no connection, a broken one, a time-out or a server error
    FileLost,             // the server has no such file
    AuthenticationFailed, // the server or proxy wanted credentials it did not get
    TooLarge,             // more data than the caller allowed
    WriteFailed,          // the data could not be stored
    Cancelled,            // Abort()
};

struct TTransferResult
{
    TTransferStatus Status = TTransferStatus::ConnectionLost;
    // The data when no sink was given.
    QByteArray Data;
    // SHA-256 of everything received.
    QByteArray Sha256;
    // What went wrong, for the user.
    QString ErrorText;
};

// Fetches one address at a time over http(s) through the configured proxy, asynchronously.
// Credentials: the configured ones are offered to the server once; when the server refuses
// them and prompting is allowed, the user is asked (a few times at most).
class TUpdateTransfer final : public QObject
{
    Q_OBJECT

public:
    explicit TUpdateTransfer(QObject *parent = nullptr);
    ~TUpdateTransfer() override;

    void SetProxy(const TProxySettings &proxy);
    const TProxySettings &Proxy() const { return proxy_; }
    void SetServerCredentials(const QString &userName, const QString &password);
    // Not owned; nullptr or prompting switched off means no questions.
    void SetCredentialPrompt(ICredentialPrompt *prompt) { prompt_ = prompt; }
    void SetPromptAllowed(bool allowed) { promptAllowed_ = allowed; }
    // No data for this long ends the transfer as ConnectionLost.
    void SetIdleTimeout(int milliseconds) { idleTimeoutMs_ = milliseconds; }

    // Starts fetching `address`; the data go to `sink` (not owned, open for writing) or,
    // without one, into the result. More than `maxBytes` ends the transfer as TooLarge.
    // A transfer still running is cancelled first.
    void Start(const QUrl &address, QIODevice *sink, qint64 maxBytes);
    void Abort();
    bool Running() const { return reply_ != nullptr; }

signals:
    void Progress(qint64 received, qint64 total);
    void Finished(const TTransferResult &result);

private:
    void OnReadyRead();
    void OnFinished();
    void OnAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void OnProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    // Ends the running transfer with `status` and reports it.
    void Finish(TTransferStatus status, const QString &text);
    void ApplyProxy();
    bool AskUser(TCredentialTarget target, const QString &host, const QString &realm,
                 QAuthenticator *authenticator, int attempt);

    std::unique_ptr<QNetworkAccessManager> manager_;
    QPointer<QNetworkReply> reply_;
    QIODevice *sink_ = nullptr;
    qint64 maxBytes_ = 0;
    qint64 received_ = 0;
    QByteArray collected_;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    bool userDeclined_ = false;

    TProxySettings proxy_;
    QString serverUser_;
    QString serverPassword_;
    ICredentialPrompt *prompt_ = nullptr;
    bool promptAllowed_ = false;
    int idleTimeoutMs_ = 30000;
    int serverAttempts_ = 0;
    int proxyAttempts_ = 0;
};
