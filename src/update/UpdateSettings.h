#pragma once

#include "update/ProxySettings.h"

#include <QString>

class TReg;

// Where the update description is and who the update server expects.
struct TUpdateServerSettings
{
    QString Address;
    QString UserName;
    QString Password;

    bool operator==(const TUpdateServerSettings &) const = default;
};

bool ReadFirstRun(const TReg &reg);
void WriteFirstRun(TReg &reg, bool firstRun);
bool ReadAutomaticCheck(const TReg &reg);
void WriteAutomaticCheck(TReg &reg, bool on);

// Address and user name; the password is kept in the keyring, not here.
TUpdateServerSettings ReadUpdateServerSettings(const TReg &reg);
// Whether the stored update description address is one the check can use (http or https
// with a host). Out of the box there is none, and the first-run question, which offers
// automatic checks, waits until there is.
bool UpdateServerConfigured(const TReg &reg);

// The proxy values of the store, the password left empty. The port is bounded like a
// typed one.
TProxySettings ReadProxySettings(const TReg &reg);
// Writes every proxy value but the password.
void WriteProxySettings(TReg &reg, const TProxySettings &proxy);
