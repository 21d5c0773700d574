#pragma once

#include "project/ScriptedUserMessages.h"
#include "update/TestHttpServer.h"
#include "update/UpdateComponent.h"
#include "update/UpdateTestDoubles.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

// An update component against a loopback server, with scripted answers and an installer
// opener that only records what it was given.
class UpdateCheckFixture : public ::testing::Test
{
protected:
    UpdateCheckFixture();

    // The description document for `version` with a download at `url` whose SHA-256 is
    // that of `installer`.
    static QByteArray Description(const QString &version, const QString &url,
                                  const QByteArray &installer, const QString &notes = QString());
    // Points the component at `path` on the test server.
    void UseServer(const QString &path);
    // Runs a check to its end; the update-available result, nothing when it never ended.
    std::optional<bool> Check(bool silent);

    TTestHttpServer server;
    TScriptedUserMessages messages;
    TUserMessagesScope messagesScope{messages};
    TScriptedCredentialPrompt prompt;
    TUpdateComponent component;
    QTemporaryDir downloads;
    QStringList opened;
};
