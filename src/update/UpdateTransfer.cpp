/*
 * Fetches one http(s) address at a time through a QNetworkAccessManager and reports the outcome
 * once through Finished. Start resets the per-transfer state and issues the GET. OnReadyRead
 * streams each chunk into the byte limit, the SHA-256 hash and either a sink device or a memory
 * buffer. OnFinished maps the reply's error to a TTransferStatus, and Finish is the single exit:
 * it detaches the reply, builds the result and emits it. The two authentication slots first offer
 * the configured credentials and then, if allowed, ask the user through ICredentialPrompt, up to
 * MaxPrompts times per target.
 */
#include "update/UpdateTransfer.h"

#include <QAuthenticator>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// How often the user is asked again after a server refused what was typed.
constexpr int MaxPrompts = 3;

// Follows the system's own internet settings, as a browser would.
class TSystemProxyFactory final : public QNetworkProxyFactory
{
public:
    // systemProxyForQuery asks the operating system which proxy, if any, serves each address, so
    // the answer can differ between hosts.
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return QNetworkProxyFactory::systemProxyForQuery(query);
    }
};

} // namespace

TUpdateTransfer::TUpdateTransfer(QObject *parent)
    : QObject(parent), manager_(std::make_unique<QNetworkAccessManager>())
{
    // The manager raises these for every reply it owns, so the slots themselves check that the
    // challenge belongs to the running transfer.
    connect(manager_.get(), &QNetworkAccessManager::authenticationRequired, this,
            &TUpdateTransfer::OnAuthenticationRequired);
    connect(manager_.get(), &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &TUpdateTransfer::OnProxyAuthenticationRequired);
    // Applied at construction, so even a transfer started before any SetProxy call has a proxy
    // choice.
    ApplyProxy();
}

TUpdateTransfer::~TUpdateTransfer()
{
    // The reply is disconnected before the abort, so the finished signal that abort raises cannot
    // reach OnFinished and emit Finished from an object being destroyed.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        delete reply_;
    }
}

void TUpdateTransfer::SetProxy(const TProxySettings &proxy)
{
    proxy_ = TransferredProxy(proxy);
    ApplyProxy();
}

void TUpdateTransfer::ApplyProxy()
{
    if (proxy_.UseProxy) {
        manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy_.Address,
                                         static_cast<quint16>(proxy_.Port), proxy_.UserName,
                                         proxy_.Password));
    } else {
        // The manager takes ownership of the factory.
        manager_->setProxyFactory(new TSystemProxyFactory);
    }
}

void TUpdateTransfer::SetServerCredentials(const QString &userName, const QString &password)
{
    serverUser_ = userName;
    serverPassword_ = password;
}

void TUpdateTransfer::Start(const QUrl &address, QIODevice *sink, qint64 maxBytes)
{
    // The earlier transfer is reported as Cancelled through Finished, synchronously, before any of
    // the new transfer's state is set.
    if (reply_)
        Abort();
    sink_ = sink;
    maxBytes_ = maxBytes;
    received_ = 0;
    // The hash, the counters and the declined flag belong to one transfer, so they start fresh
    // each time; otherwise prompt limits and the checksum would carry over.
    hash_.reset();
    collected_.clear();
    serverAttempts_ = 0;
    proxyAttempts_ = 0;
    userDeclined_ = false;

    // Credentials travel through the authenticator only, never inside the address, so
    // they cannot show up in an error text.
    QNetworkRequest request(address.adjusted(QUrl::RemoveUserInfo));
    // Qt aborts a reply that receives nothing for this long, and that abort arrives in OnFinished
    // as OperationCanceledError.
    request.setTransferTimeout(idleTimeoutMs_);
    // Always fetching from the network keeps a cached copy of the description or the installer
    // from being reused.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Wattmere-Update"));
    reply_ = manager_->get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &TUpdateTransfer::OnReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &TUpdateTransfer::OnFinished);
    connect(reply_, &QNetworkReply::downloadProgress, this, &TUpdateTransfer::Progress);
}

void TUpdateTransfer::Abort()
{
    // When nothing is running this does nothing and emits no Finished.
    if (reply_)
        Finish(TTransferStatus::Cancelled, QString());
}

void TUpdateTransfer::OnReadyRead()
{
    if (!reply_)
        return;
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty())
        return;
    // The limit is checked before the chunk is counted, hashed or stored. For example, with
    // maxBytes 100 and 90 already received, a 20-byte chunk gives 110, which is over the limit, so
    // it ends as TooLarge and none of the 20 bytes are kept.
    if (received_ + chunk.size() > maxBytes_) {
        Finish(TTransferStatus::TooLarge, QString());
        return;
    }
    received_ += chunk.size();
    hash_.addData(chunk);
    if (sink_ == nullptr) {
        collected_.append(chunk);
    } else if (sink_->write(chunk) != chunk.size()) {
        Finish(TTransferStatus::WriteFailed, sink_->errorString());
    }
}

void TUpdateTransfer::OnFinished()
{
    if (!reply_)
        return;
    // Drains the bytes that are still buffered before judging the error. That drain can itself end
    // the transfer (TooLarge or WriteFailed), which is why reply_ is checked again.
    OnReadyRead();
    if (!reply_)
        return;
    switch (reply_->error()) {
    case QNetworkReply::NoError:
        Finish(TTransferStatus::Ok, QString());
        return;
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentGoneError:
        Finish(TTransferStatus::FileLost, QString());
        return;
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        // A user who pressed Cancel in the password question gets Cancelled, for which the wizard
        // shows no message, rather than a refusal error.
        Finish(userDeclined_ ? TTransferStatus::Cancelled : TTransferStatus::AuthenticationFailed,
               QString());
        return;
    case QNetworkReply::OperationCanceledError:
        // Only the idle time-out cancels a reply that Finish has not taken away.
        Finish(TTransferStatus::ConnectionLost, QStringLiteral("The server stopped answering."));
        return;
    default:
        Finish(TTransferStatus::ConnectionLost, reply_->errorString());
        return;
    }
}

void TUpdateTransfer::Finish(TTransferStatus status, const QString &text)
{
    // reply_ is cleared first, so any slot reached during the abort sees no running transfer. The
    // reply is deleted later, because this may run inside one of its own signals.
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    if (reply != nullptr) {
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    TTransferResult result;
    result.Status = status;
    result.ErrorText = text;
    if (status == TTransferStatus::Ok) {
        // Data and hash are handed over only on Ok; collected_ is cleared in every case, so a
        // failed transfer never leaks partial data into the next result.
        result.Data = std::move(collected_);
        result.Sha256 = hash_.result();
    }
    collected_.clear();
    sink_ = nullptr;
    // Emitted last, after all state is reset, so a receiving slot may call Start again at once.
    emit Finished(result);
}

bool TUpdateTransfer::AskUser(TCredentialTarget target, const QString &host, const QString &realm,
                              QAuthenticator *authenticator, int attempt)
{
    // Returning without filling the authenticator lets Qt give up on the challenge, which ends the
    // reply with an authentication error.
    if (!promptAllowed_ || prompt_ == nullptr || attempt > MaxPrompts || userDeclined_)
        return false;
    QString user = authenticator->user();
    // The question is pre-filled with the user Qt already tried, or else the configured one for
    // that target.
    if (user.isEmpty())
        user = target == TCredentialTarget::ProxyServer ? proxy_.UserName : serverUser_;
    QString password;
    if (!prompt_->Ask(target, host, realm, user, password)) {
        // Remembered so that no further question is asked in this transfer and OnFinished reports
        // Cancelled.
        userDeclined_ = true;
        return false;
    }
    authenticator->setUser(user);
    authenticator->setPassword(password);
    return true;
}

void TUpdateTransfer::OnAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    // A challenge for a reply that Finish has already let go is ignored.
    if (reply != reply_)
        return;
    ++serverAttempts_;
    // The first challenge, when a user name is configured, is answered silently with the stored
    // pair.
    if (serverAttempts_ == 1 && !serverUser_.isEmpty()) {
        authenticator->setUser(serverUser_);
        authenticator->setPassword(serverPassword_);
        return;
    }
    // The silent first attempt is not counted as a question. With a configured user, attempt 2 is
    // question 1 and attempt 5 would be question 4, above MaxPrompts, so it is refused. Without
    // one, attempt 1 is question 1.
    const int prompt = serverUser_.isEmpty() ? serverAttempts_ : serverAttempts_ - 1;
    AskUser(TCredentialTarget::UpdateServer, reply->url().host(), authenticator->realm(),
            authenticator, prompt);
}

void TUpdateTransfer::OnProxyAuthenticationRequired(const QNetworkProxy &proxy,
                                                    QAuthenticator *authenticator)
{
    // This signal carries no reply, so the only check possible is that some transfer is running.
    if (!reply_)
        return;
    ++proxyAttempts_;
    if (proxyAttempts_ == 1 && !proxy_.UserName.isEmpty()) {
        authenticator->setUser(proxy_.UserName);
        authenticator->setPassword(proxy_.Password);
        return;
    }
    const int prompt = proxy_.UserName.isEmpty() ? proxyAttempts_ : proxyAttempts_ - 1;
    AskUser(TCredentialTarget::ProxyServer, proxy.hostName(), authenticator->realm(), authenticator,
            prompt);
}
