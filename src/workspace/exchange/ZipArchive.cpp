/*
 * Reads the parts of a zip archive held in memory. Open finds the end-of-directory record by
 * scanning backwards past a possible comment, then walks the central directory into a map from
 * part name to TEntry. Read uses an entry's offset of the local header to find the packed data,
 * copies stored data or inflates raw deflate data, and compares the result's CRC-32 with the
 * directory's. Open must come first: Read only looks up what it filled in.
 */
#include "workspace/exchange/ZipArchive.h"

#include <algorithm>
#include <zlib.h>

namespace {

// Record signatures of the zip format, compared as little-endian 32-bit values.
constexpr quint32 EndOfDirectory = 0x06054b50;
constexpr quint32 DirectoryEntry = 0x02014b50;
constexpr quint32 LocalHeader = 0x04034b50;
// Zip compression method codes; no other method is read.
constexpr int Stored = 0;
constexpr int Deflated = 8;
// The end record's fixed size; a comment of up to 0xffff bytes, its length being 16 bits, may
// follow it.
constexpr qsizetype EndRecordSize = 22;
constexpr qsizetype LongestComment = 0xffff;
// A sheet of 250 systems is well below a megabyte; a part that unpacks to more is no table
// of ours, and a small archive must not make the reader claim gigabytes.
constexpr qsizetype LargestPart = 64 * 1024 * 1024;

class TBytes
{
public:
    explicit TBytes(const QByteArray &bytes) : bytes_(bytes) {}

    bool Has(qsizetype at, qsizetype size) const
    {
        // Compares `at` with `size() - size` rather than adding, so that no sum can overflow. For
        // 100 bytes, Has(96, 4) is true and Has(97, 4) is false.
        return at >= 0 && size >= 0 && at <= bytes_.size() - size;
    }
    // Values are little-endian, as the zip format stores them.
    quint32 U16(qsizetype at) const { return Byte(at) | Byte(at + 1) << 8; }
    quint32 U32(qsizetype at) const { return U16(at) | U16(at + 2) << 16; }

private:
    quint32 Byte(qsizetype at) const { return static_cast<quint8>(bytes_[at]); }

    const QByteArray &bytes_;
};

bool Inflate(const char *packed, qsizetype packedSize, qsizetype size, QByteArray &out)
{
    out.resize(size);
    z_stream stream{};
    // Negative window bits select raw deflate, since zip entries carry no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed));
    stream.avail_in = static_cast<uInt>(packedSize);
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    // Succeeds only when the stream ends and exactly fills the size the directory declares; data
    // that would unpack to more stops when the buffer is full and fails here.
    const bool whole = result == Z_STREAM_END && stream.total_out == static_cast<uLong>(size);
    inflateEnd(&stream);
    return whole;
}

} // namespace

bool TZipArchive::LooksLikeZip(const QByteArray &bytes)
{
    // True when the bytes open with a local header's signature.
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
}

bool TZipArchive::Open(const QByteArray &bytes, QString &error)
{
    // The bytes are kept so that Read can find each part later.
    bytes_ = bytes;
    entries_.clear();
    const TBytes zip(bytes_);
    const auto fail = [&] {
        entries_.clear();
        error = QStringLiteral("The file is a damaged zip archive: its directory cannot be read.");
        return false;
    };
    // Example: a 1000-byte archive without a comment has its end record at 978, the first position
    // tried.
    qsizetype end = bytes_.size() - EndRecordSize;
    const qsizetype earliest = std::max<qsizetype>(0, end - LongestComment);
    while (end >= earliest && !(zip.Has(end, 4) && zip.U32(end) == EndOfDirectory))
        --end;
    if (end < earliest || !zip.Has(end, EndRecordSize))
        return fail();
    // The total number of entries and the offset at which the central directory starts.
    const int count = static_cast<int>(zip.U16(end + 10));
    qsizetype at = zip.U32(end + 16);
    for (int i = 0; i < count; ++i) {
        if (!zip.Has(at, 46) || zip.U32(at) != DirectoryEntry)
            return fail();
        const qsizetype nameSize = zip.U16(at + 28);
        if (!zip.Has(at + 46, nameSize))
            return fail();
        TEntry entry;
        // Bit 0 of the general-purpose flags marks encrypted entries.
        entry.encrypted = (zip.U16(at + 8) & 1) != 0;
        entry.method = static_cast<int>(zip.U16(at + 10));
        entry.crc = zip.U32(at + 16);
        entry.packedSize = zip.U32(at + 20);
        entry.size = zip.U32(at + 24);
        entry.local = zip.U32(at + 42);
        // Names are read as UTF-8; a second entry with the same name replaces the first.
        entries_[QString::fromUtf8(bytes_.constData() + at + 46, nameSize)] = entry;
        // Each entry has 46 fixed bytes, then the name, extra field and comment, with lengths at
        // offsets 28, 30 and 32.
        at += 46 + nameSize + zip.U16(at + 30) + zip.U16(at + 32);
    }
    return true;
}

std::vector<QString> TZipArchive::Names() const
{
    std::vector<QString> names;
    names.reserve(entries_.size());
    for (const auto &entry : entries_)
        names.push_back(entry.first);
    return names;
}

bool TZipArchive::Read(const QString &name, QByteArray &part, QString &error) const
{
    part.clear();
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        error = QStringLiteral("The workbook has no part %1.").arg(name);
        return false;
    }
    const auto fail = [&](const QString &cause) {
        part.clear();
        error = QStringLiteral("The workbook's part %1 cannot be read: %2.").arg(name, cause);
        return false;
    };
    const TEntry &entry = found->second;
    if (entry.encrypted)
        return fail(QStringLiteral("it is encrypted"));
    // Checked before anything is allocated, so a small archive cannot claim a huge part; the
    // message shows 64 MB.
    if (entry.size > LargestPart)
        return fail(QStringLiteral("it is larger than %1 MB").arg(LargestPart / (1024 * 1024)));
    const TBytes zip(bytes_);
    if (!zip.Has(entry.local, 30) || zip.U32(entry.local) != LocalHeader)
        return fail(QStringLiteral("the archive is damaged"));
    // The local header's own lengths of name and extra field decide where the data starts, since
    // they may differ from those in the directory.
    const qsizetype data = entry.local + 30 + zip.U16(entry.local + 26) + zip.U16(entry.local + 28);
    if (!zip.Has(data, entry.packedSize))
        return fail(QStringLiteral("the archive is cut short"));
    if (entry.method == Stored) {
        // Stored data must be exactly as long as the part.
        if (entry.packedSize != entry.size)
            return fail(QStringLiteral("the archive is damaged"));
        part = bytes_.mid(data, entry.packedSize);
    } else if (entry.method != Deflated ||
               !Inflate(bytes_.constData() + data, entry.packedSize, entry.size, part)) {
        return fail(entry.method == Deflated ? QStringLiteral("the archive is damaged")
                                             : QStringLiteral("it is packed in a way not read"));
    }
    const auto checksum =
        crc32(0, reinterpret_cast<const Bytef *>(part.constData()), static_cast<uInt>(part.size()));
    // The CRC-32 is taken over the unpacked bytes and compared with the directory's value.
    if (checksum != entry.crc)
        return fail(QStringLiteral("its checksum does not match"));
    return true;
}
