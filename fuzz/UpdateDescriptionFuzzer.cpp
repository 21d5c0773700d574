#include "update/UpdateDescription.h"

#include <QByteArray>
#include <QUrl>
#include <cstddef>
#include <cstdint>

// Whatever the server sends: a description read from it only ever points at http(s).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    static const QUrl address(QStringLiteral("https://updates.example.com/wattmere/latest.json"));
    const std::optional<TUpdateDescription> description = ParseUpdateDescription(bytes, address);
    if (description && !IsUpdateTransferAddress(description->DownloadUrl))
        __builtin_trap();
    if (description && description->Sha256.size() != 32)
        __builtin_trap();
    return 0;
}
