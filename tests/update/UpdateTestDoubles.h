/*
 * Test doubles for the update code. The in-memory secret store calls its callback synchronously
 * before Read or Write returns. The credential prompt replays queued answers in order and logs
 * each question. Tests fill Entries or Answers first, then inspect Entries, Writes or Questions.
 */
#pragma once

#include "update/CredentialPrompt.h"
#include "update/SecretStore.h"

#include <QList>
#include <QMap>
#include <QString>

// A keyring in memory that answers at once; `Available` false behaves like a desktop
// without a secret service.
class TFakeSecretStore final : public ISecretStore
{
public:
    bool Available = true;
    QMap<QString, QString> Entries;
    int Writes = 0;

    void Read(const QString &key, TReadDone done) override
    {
        if (!Available)
            done(TSecretStatus::Unavailable, QString());
        else if (Entries.contains(key))
            done(TSecretStatus::Ok, Entries.value(key));
        else
            done(TSecretStatus::NotFound, QString());
    }

    void Write(const QString &key, const QString &secret, TWriteDone done) override
    {
        // Writes counts every attempt, including ones refused while unavailable, so a test can
        // tell that a write was tried.
        ++Writes;
        if (!Available) {
            done(TSecretStatus::Unavailable);
            return;
        }
        // An empty secret deletes the entry instead of storing an empty string.
        if (secret.isEmpty())
            Entries.remove(key);
        else
            Entries.insert(key, secret);
        done(TSecretStatus::Ok);
    }
};

// Answers credential questions from a list; records who asked.
class TScriptedCredentialPrompt final : public ICredentialPrompt
{
public:
    struct TAnswer
    {
        QString UserName;
        QString Password;
    };
    struct TQuestion
    {
        TCredentialTarget Target;
        QString Host;
        QString Realm;
    };

    QList<TAnswer> Answers; // an empty list declines
    QList<TQuestion> Questions;

    bool Ask(TCredentialTarget target, const QString &host, const QString &realm, QString &userName,
             QString &password) override
    {
        // The question is logged before the answer list is checked, so a declined prompt still
        // appears in Questions.
        Questions.append({target, host, realm});
        if (Answers.isEmpty())
            return false;
        const TAnswer answer = Answers.takeFirst();
        userName = answer.UserName;
        password = answer.Password;
        return true;
    }
};
