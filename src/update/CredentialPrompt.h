#pragma once

#include <QString>

// Which server asks for a user name and password.
enum class TCredentialTarget
{
    UpdateServer,
    ProxyServer,
};

// Asks the user for a user name and password when a server wants them, so tests and
// headless runs can answer instead of a window.
class ICredentialPrompt
{
public:
    virtual ~ICredentialPrompt() = default;

    // `userName` comes in with the name to offer and goes out with the answer. False when
    // the user declines.
    virtual bool Ask(TCredentialTarget target, const QString &host, const QString &realm,
                     QString &userName, QString &password) = 0;
};
