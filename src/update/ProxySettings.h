#pragma once

#include <QString>

class QNetworkProxy;

// The proxy the update transfer uses. Without UseProxy the system's own internet
// settings apply and the other fields are not used.
struct TProxySettings
{
    bool UseProxy = false;
    QString Address;
    int Port = DefaultProxyPort;
    QString UserName;
    QString Password;

    static constexpr int DefaultProxyPort = 8080;

    bool operator==(const TProxySettings &) const = default;
};

// Highest port the proxy window accepts.
inline constexpr int MaxProxyPort = 32768;
// Longest proxy address, user name and password that can be typed.
inline constexpr int MaxProxyTextLength = 60;

// The port typed as text, read with the locale's rules ("8,080" is 8080); text that is
// not a whole number counts as 0, and the result is bounded to 0..MaxProxyPort.
int ProxyPortFromText(const QString &text);
// The port as a whole number in the locale's format.
QString ProxyPortText(int port);

// What the transfer is handed: the settings themselves with a proxy, otherwise empty
// address, user name and password with the default port.
TProxySettings TransferredProxy(const TProxySettings &settings);
