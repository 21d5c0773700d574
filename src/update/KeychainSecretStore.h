#pragma once

#include "update/SecretStore.h"

#include <QObject>

// The system keyring through QtKeychain. Never falls back to a plain-text copy; where no
// keyring answers within the time limit (a desktop without a secret service may take long
// to fail) the request ends as Unavailable and a late answer is ignored.
class TKeychainSecretStore final : public QObject, public ISecretStore
{
    Q_OBJECT

public:
    explicit TKeychainSecretStore(const QString &service, int timeoutMs = DefaultTimeoutMs,
                                  QObject *parent = nullptr);

    void Read(const QString &key, TReadDone done) override;
    void Write(const QString &key, const QString &secret, TWriteDone done) override;

    static constexpr int DefaultTimeoutMs = 5000;

private:
    QString service_;
    int timeoutMs_;
};
