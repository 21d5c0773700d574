/*
 * Checks that the update-server setting counts as configured only for an http or https address
 * with a host, with surrounding spaces ignored. Empty, blank, ftp, file, hostless and scheme-less
 * addresses are refused.
 */
#include "UpdateStoreFixture.h"
#include "project/Reg.h"
#include "project/SettingsCatalog.h"
#include "update/UpdateSettings.h"

namespace {

using UpdateServerConfiguredTest = UpdateStoreFixture;

// Only an address the check can fetch counts as a configured server.
TEST_F(UpdateServerConfiguredTest, OnlyAnHttpOrHttpsAddressWithAHostCounts)
{
    struct TCase
    {
        const char *address;
        bool configured;
    };
    const TCase cases[] = {
        {"https://updates.example.com/wattmere.json", true},
        {"  http://updates.example.com/wattmere.json  ", true},
        {"", false},
        {"   ", false},
        {"ftp://updates.example.com/wattmere.json", false},
        {"file:///etc/wattmere.json", false},
        {"https:///wattmere.json", false},
        {"updates.example.com/wattmere.json", false},
    };
    // Nothing is written before the first expectation, so it covers an absent entry. Each case
    // then overwrites the same key, so no case depends on the one before.
    TReg reg;
    EXPECT_FALSE(UpdateServerConfigured(reg)) << "nothing stored";
    for (const TCase &c : cases) {
        reg.WriteString(TSettingKey::UpdateServer, QString::fromUtf8(c.address));
        EXPECT_EQ(UpdateServerConfigured(reg), c.configured) << c.address;
    }
}

} // namespace
