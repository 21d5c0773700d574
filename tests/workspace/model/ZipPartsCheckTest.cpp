#include "workspace/exchange/ZipPartsCheck.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// A zip archive of stored (uncompressed) parts, as a zip writer lays it out.
QByteArray StoredZip(const std::vector<std::pair<QByteArray, QByteArray>> &parts)
{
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
        const auto offset = static_cast<quint32>(zip.size());
        u32(zip, 0x04034b50);
        u16(zip, 20), u16(zip, 0), u16(zip, 0), u16(zip, 0), u16(zip, 0);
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

const QByteArray Sheet = "<?xml version=\"1.0\"?>\n<worksheet><sheetData><row r=\"1\"><c "
                         "r=\"A1\"><v>1</v></c></row></sheetData></worksheet>";

// A workbook part cut short in a temporary file is still a valid zip entry: only its
// content shows that it is not whole.
TEST(ZipPartsCheckTest, FindsAPartCutShort)
{
    const struct
    {
        const char *name;
        QByteArray archive;
        bool whole;
        QString broken;
    } cases[] = {
        {"Whole",
         StoredZip({{"[Content_Types].xml", "<Types/>"}, {"xl/sheet1.xml", Sheet}}),
         true,
         {}},
        {"CutMidway",
         StoredZip({{"[Content_Types].xml", "<Types/>"}, {"xl/sheet1.xml", Sheet.left(60)}}), false,
         QStringLiteral("xl/sheet1.xml")},
        {"CutToNothing", StoredZip({{"xl/sheet1.xml", QByteArray()}}), false,
         QStringLiteral("xl/sheet1.xml")},
        {"ArchiveCutShort", StoredZip({{"xl/sheet1.xml", Sheet}}).left(80), false,
         QStringLiteral("the archive's directory")},
        // Pictures and other parts that are not XML are only checked for their size.
        {"Binary", StoredZip({{"xl/media/image1.png", QByteArray("\x89PNG")}}), true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString broken;
        EXPECT_EQ(ZipPartsAreWhole(c.archive, &broken), c.whole);
        EXPECT_EQ(broken, c.broken);
    }
}

} // namespace
