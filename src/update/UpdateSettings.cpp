#include "update/UpdateSettings.h"

#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "update/UpdateDescription.h"

#include <QUrl>
#include <algorithm>

using SettingSection::Program;
using SettingSection::Proxy;

bool ReadFirstRun(const TReg &reg)
{
    return reg.ReadBool(Program, UpdateSetting::FirstRun);
}

void WriteFirstRun(TReg &reg, bool firstRun)
{
    reg.WriteBool(Program, UpdateSetting::FirstRun, firstRun);
}

bool ReadAutomaticCheck(const TReg &reg)
{
    return reg.ReadBool(Program, UpdateSetting::AutomaticCheck);
}

void WriteAutomaticCheck(TReg &reg, bool on)
{
    reg.WriteBool(Program, UpdateSetting::AutomaticCheck, on);
}

TUpdateServerSettings ReadUpdateServerSettings(const TReg &reg)
{
    TUpdateServerSettings server;
    server.Address = reg.ReadString(Program, UpdateSetting::ServerAddress).trimmed();
    server.UserName = reg.ReadString(Program, UpdateSetting::ServerUserName);
    return server;
}

bool UpdateServerConfigured(const TReg &reg)
{
    return IsUpdateTransferAddress(QUrl(ReadUpdateServerSettings(reg).Address, QUrl::StrictMode));
}

TProxySettings ReadProxySettings(const TReg &reg)
{
    TProxySettings proxy;
    proxy.UseProxy = reg.ReadBool(Proxy, UpdateSetting::ProxyUse);
    proxy.Address = reg.ReadString(Proxy, UpdateSetting::ProxyAddress).left(MaxProxyTextLength);
    proxy.Port = std::clamp(reg.ReadInteger(Proxy, UpdateSetting::ProxyPort), 0, MaxProxyPort);
    proxy.UserName = reg.ReadString(Proxy, UpdateSetting::ProxyUserName).left(MaxProxyTextLength);
    return proxy;
}

void WriteProxySettings(TReg &reg, const TProxySettings &proxy)
{
    reg.WriteBool(Proxy, UpdateSetting::ProxyUse, proxy.UseProxy);
    reg.WriteString(Proxy, UpdateSetting::ProxyAddress, proxy.Address);
    reg.WriteInteger(Proxy, UpdateSetting::ProxyPort, proxy.Port);
    reg.WriteString(Proxy, UpdateSetting::ProxyUserName, proxy.UserName);
}
