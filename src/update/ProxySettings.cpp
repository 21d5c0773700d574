/*
 * Converts the proxy port between text and number using the locale-aware number helpers, and picks
 * the proxy that the transfer receives.
 */
#include "update/ProxySettings.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <cstdint>

int ProxyPortFromText(const QString &text)
{
    const std::int32_t port = ParseFloat(text.toStdString(), 0, std::int32_t{0});
    // For example, 40000 gives 32768 and -5 gives 0.
    return std::clamp<int>(port, 0, MaxProxyPort);
}

QString ProxyPortText(int port)
{
    return QString::fromStdString(FormatNumber(std::int32_t{port}, 0, 0));
}

TProxySettings TransferredProxy(const TProxySettings &settings)
{
    if (settings.UseProxy)
        return settings;
    return TProxySettings{};
}
