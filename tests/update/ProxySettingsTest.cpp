/*
 * Checks how proxy port text is read and written under the number separators in effect, and that
 * settings with the proxy switched off are passed on emptied. SeparatorsScope swaps the global
 * separators for one test and puts the saved ones back when it leaves scope, so later tests see
 * the old ones again.
 */
#include "update/ProxySettings.h"

#include "common/TestEnvironment.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

namespace {

// Restores the number separators a test changed.
class SeparatorsScope
{
public:
    // Saves the current separators in the initializer, before the body overwrites them.
    SeparatorsScope(const char *decimal, const char *thousands) : saved_(NumberSeparators())
    {
        NumberSeparators() = TNumberSeparators{decimal, thousands};
    }
    ~SeparatorsScope() { NumberSeparators() = saved_; }

private:
    TNumberSeparators saved_;
};

struct TPortCase
{
    const char *text;
    int port;
};

TEST(ProxySettings, PortTextReadsWithTheLocaleAndIsBounded)
{
    const SeparatorsScope english(".", ",");
    // Parsing accepts thousands separators and surrounding spaces. Values above 32768 come back as
    // 32768, so 99999 gives 32768. Anything that is not a whole number gives 0, including
    // negatives, decimals, trailing letters and empty text.
    const TPortCase cases[] = {
        {"8080", 8080},     {"8,080", 8080},  {" 443 ", 443}, {"99999", 32768},
        {"32768", 32768},   {"32769", 32768}, {"0", 0},       {"", 0},
        {"abc", 0},         {"80a", 0},       {"-5", 0},      {"12.5", 0},
        {"99999999999", 0}, // beyond a 32-bit number: not a number
    };
    for (const TPortCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProxyPortFromText(QString::fromLatin1(c.text)), c.port);
    }
    EXPECT_EQ(ProxyPortText(8080), QStringLiteral("8,080"));
    EXPECT_EQ(ProxyPortText(32768), QStringLiteral("32,768"));
}

TEST(ProxySettings, GermanSeparators)
{
    const SeparatorsScope german(",", ".");
    EXPECT_EQ(ProxyPortFromText(QStringLiteral("8.080")), 8080);
    EXPECT_EQ(ProxyPortText(8080), QStringLiteral("8.080"));
}

TEST(ProxySettings, WithoutProxyNothingOfItIsHandedOn)
{
    const TProxySettings typed{false, QStringLiteral("proxy.example.org"), 3128,
                               QStringLiteral("me"), QStringLiteral("secret")};
    // With UseProxy false, every field is reset to an empty address, empty credentials and port
    // 8080, whatever was typed. With it true, the settings pass unchanged.
    const TProxySettings handed = TransferredProxy(typed);
    EXPECT_FALSE(handed.UseProxy);
    EXPECT_TRUE(handed.Address.isEmpty());
    EXPECT_EQ(handed.Port, 8080);
    EXPECT_TRUE(handed.UserName.isEmpty());
    EXPECT_TRUE(handed.Password.isEmpty());

    TProxySettings used = typed;
    used.UseProxy = true;
    EXPECT_EQ(TransferredProxy(used), used);
}

} // namespace
