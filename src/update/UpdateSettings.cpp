/*
 * Reads and writes the update-related values of the settings store through TReg, with each
 * function touching only its own TSettingKey keys, so callers may use them in any order. Values
 * are tidied as they are read. The server address is trimmed, proxy texts are cut to
 * MaxProxyTextLength, and the port is held within 0 to MaxProxyPort. No function here reads or
 * writes a password.
 */
#include "update/UpdateSettings.h"

#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "update/UpdateDescription.h"

#include <QUrl>
#include <algorithm>

using K = TSettingKey;

bool ReadFirstRun(const TReg &reg)
{
    return reg.ReadBool(K::FirstRun);
}

void WriteFirstRun(TReg &reg, bool firstRun)
{
    reg.WriteBool(K::FirstRun, firstRun);
}

bool ReadAutomaticCheck(const TReg &reg)
{
    return reg.ReadBool(K::UpdateCheck);
}

void WriteAutomaticCheck(TReg &reg, bool on)
{
    reg.WriteBool(K::UpdateCheck, on);
}

TUpdateServerSettings ReadUpdateServerSettings(const TReg &reg)
{
    TUpdateServerSettings server;
    // Trimmed before any parse, so spaces typed around the address never reach QUrl.
    server.Address = reg.ReadString(K::UpdateServer).trimmed();
    server.UserName = reg.ReadString(K::UpdateUserName);
    return server;
}

bool UpdateServerConfigured(const TReg &reg)
{
    // StrictMode makes QUrl reject a malformed text rather than repair it, so only an address that
    // parses as stored can count as configured.
    return IsUpdateTransferAddress(QUrl(ReadUpdateServerSettings(reg).Address, QUrl::StrictMode));
}

TProxySettings ReadProxySettings(const TReg &reg)
{
    TProxySettings proxy;
    proxy.UseProxy = reg.ReadBool(K::ProxyUse);
    proxy.Address = reg.ReadString(K::ProxyAddress).left(MaxProxyTextLength);
    // For example, a stored -5 reads as 0, and a number above MaxProxyPort reads as MaxProxyPort.
    proxy.Port = std::clamp(reg.ReadInteger(K::ProxyPort), 0, MaxProxyPort);
    proxy.UserName = reg.ReadString(K::ProxyUserName).left(MaxProxyTextLength);
    return proxy;
}

void WriteProxySettings(TReg &reg, const TProxySettings &proxy)
{
    reg.WriteBool(K::ProxyUse, proxy.UseProxy);
    reg.WriteString(K::ProxyAddress, proxy.Address);
    reg.WriteInteger(K::ProxyPort, proxy.Port);
    reg.WriteString(K::ProxyUserName, proxy.UserName);
}
