/*
 * Stores secrets in the system keychain through QtKeychain jobs, each guarded by a time limit, so
 * a keychain that never answers still yields Unavailable. Read and Write build a job, hand it to
 * RunGuarded, and translate its outcome into a TSecretStatus for the caller's callback. An empty
 * secret deletes the entry. Callbacks are connected with this object as context, so they do not
 * run after it is destroyed.
 */
#include "update/KeychainSecretStore.h"

#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

// Any other error maps to Unavailable.
TSecretStatus StatusOf(const QKeychain::Job &job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return TSecretStatus::Ok;
    case QKeychain::EntryNotFound:
        return TSecretStatus::NotFound;
    default:
        return TSecretStatus::Unavailable;
    }
}

// Runs `job` and calls `finish` once: with the job when it ends in time, with nullptr when
// the time limit passes first. The job deletes itself once it has ended.
void RunGuarded(QKeychain::Job *job, int timeoutMs, QObject *context,
                std::function<void(QKeychain::Job *)> finish)
{
    // Both the finish and the timeout handlers share one slot. Whichever runs first takes the
    // callback and leaves the slot empty, so the other becomes a no-op.
    auto pending = std::make_shared<std::function<void(QKeychain::Job *)>>(std::move(finish));
    auto takePending = [pending] {
        auto callback = std::move(*pending);
        *pending = nullptr;
        return callback;
    };
    job->setAutoDelete(true);
    // With the fallback off, a job fails instead of storing the secret in QtKeychain's unencrypted
    // fallback.
    job->setInsecureFallback(false);
    // Owned by the job, so it lives exactly as long as the job it guards.
    auto *timer = new QTimer(job);
    timer->setSingleShot(true);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [takePending, timer](QKeychain::Job *finished) {
                         // Stops the timer so it cannot fire after the result has been delivered.
                         timer->stop();
                         if (auto callback = takePending())
                             callback(finished);
                     });
    QObject::connect(timer, &QTimer::timeout, context, [takePending] {
        if (auto callback = takePending())
            callback(nullptr);
    });
    // The timer starts before the job, so the limit also covers the job's startup.
    timer->start(timeoutMs);
    job->start();
}

} // namespace

TKeychainSecretStore::TKeychainSecretStore(const QString &service, int timeoutMs, QObject *parent)
    : QObject(parent), service_(service), timeoutMs_(timeoutMs)
{
}

void TKeychainSecretStore::Read(const QString &key, TReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key);
    RunGuarded(job, timeoutMs_, this, [done = std::move(done)](QKeychain::Job *finished) {
        // A null job means the time limit passed first.
        if (finished == nullptr) {
            done(TSecretStatus::Unavailable, QString());
            return;
        }
        const TSecretStatus status = StatusOf(*finished);
        const auto *read = static_cast<QKeychain::ReadPasswordJob *>(finished);
        // Text is passed on only when the read succeeded; every other status gets an empty string.
        done(status, status == TSecretStatus::Ok ? read->textData() : QString());
    });
}

void TKeychainSecretStore::Write(const QString &key, const QString &secret, TWriteDone done)
{
    QKeychain::Job *job = nullptr;
    // An empty secret removes the entry instead of storing an empty one.
    if (secret.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(service_);
    } else {
        auto *write = new QKeychain::WritePasswordJob(service_);
        write->setTextData(secret);
        job = write;
    }
    job->setKey(key);
    const bool removing = secret.isEmpty();
    RunGuarded(job, timeoutMs_, this, [done = std::move(done), removing](QKeychain::Job *finished) {
        if (finished == nullptr) {
            done(TSecretStatus::Unavailable);
            return;
        }
        const TSecretStatus status = StatusOf(*finished);
        // Removing an entry that is not there leaves the keyring as wanted.
        done(removing && status == TSecretStatus::NotFound ? TSecretStatus::Ok : status);
    });
}
