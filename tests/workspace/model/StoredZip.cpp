/*
 * Writes a zip archive with no compression. Each part gets a header followed by its raw bytes,
 * while a matching directory entry is built in a second buffer. After the last part, the directory
 * is appended, then a closing record that counts the parts and gives the directory's size and
 * start.
 */
#include "StoredZip.h"

#include <zlib.h>

QByteArray StoredZip(const std::vector<std::pair<QByteArray, QByteArray>> &parts)
{
    // Numbers are written little-endian: v = 0x1234 appends 0x34 then 0x12, and u32 writes its low
    // half first.
    const auto u16 = [](QByteArray &out, quint16 v) {
        out.append(static_cast<char>(v & 0xff)).append(static_cast<char>(v >> 8));
    };
    const auto u32 = [&](QByteArray &out, quint32 v) {
        u16(out, static_cast<quint16>(v & 0xffff));
        u16(out, static_cast<quint16>(v >> 16));
    };
    QByteArray zip;
    QByteArray directory;
    for (const auto &[name, data] : parts) {
        const auto crc = static_cast<quint32>(crc32(
            0, reinterpret_cast<const Bytef *>(data.constData()), static_cast<uInt>(data.size())));
        // The offset is taken before the header is written, so the directory entry can point back
        // at it.
        const auto offset = static_cast<quint32>(zip.size());
        u32(zip, 0x04034b50);
        u16(zip, 20), u16(zip, 0), u16(zip, 0), u16(zip, 0), u16(zip, 0);
        // Both size fields hold data.size(), since parts are stored unchanged.
        u32(zip, crc), u32(zip, static_cast<quint32>(data.size())),
            u32(zip, static_cast<quint32>(data.size()));
        u16(zip, static_cast<quint16>(name.size())), u16(zip, 0);
        zip += name + data;
        u32(directory, 0x02014b50);
        u16(directory, 20), u16(directory, 20), u16(directory, 0), u16(directory, 0),
            u16(directory, 0), u16(directory, 0);
        u32(directory, crc), u32(directory, static_cast<quint32>(data.size())),
            u32(directory, static_cast<quint32>(data.size()));
        u16(directory, static_cast<quint16>(name.size())), u16(directory, 0), u16(directory, 0),
            u16(directory, 0), u16(directory, 0);
        u32(directory, 0), u32(directory, offset);
        directory += name;
    }
    const auto start = static_cast<quint32>(zip.size());
    zip += directory;
    u32(zip, 0x06054b50);
    u16(zip, 0), u16(zip, 0), u16(zip, static_cast<quint16>(parts.size())),
        u16(zip, static_cast<quint16>(parts.size()));
    u32(zip, static_cast<quint32>(directory.size())), u32(zip, start);
    u16(zip, 0);
    return zip;
}
