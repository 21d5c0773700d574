#include "workspace/exchange/ZipPartsCheck.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <zlib.h>

namespace {

constexpr quint32 EndOfDirectory = 0x06054b50;
constexpr quint32 DirectoryEntry = 0x02014b50;
constexpr quint32 LocalHeader = 0x04034b50;
constexpr int Stored = 0;
constexpr int Deflated = 8;
// The end record and its longest comment.
constexpr qsizetype EndRecordSize = 22;
constexpr qsizetype LongestComment = 0xffff;

class TReader
{
public:
    explicit TReader(const QByteArray &bytes) : bytes_(bytes) {}

    bool Has(qsizetype at, qsizetype size) const
    {
        return at >= 0 && size >= 0 && at <= bytes_.size() - size;
    }
    quint32 U16(qsizetype at) const { return Byte(at) | Byte(at + 1) << 8; }
    quint32 U32(qsizetype at) const { return U16(at) | U16(at + 2) << 16; }
    QByteArray Mid(qsizetype at, qsizetype size) const { return bytes_.mid(at, size); }

private:
    quint32 Byte(qsizetype at) const { return static_cast<quint8>(bytes_[at]); }

    const QByteArray &bytes_;
};

bool Inflate(const QByteArray &packed, qsizetype size, QByteArray *out)
{
    out->resize(size);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(out->data());
    stream.avail_out = static_cast<uInt>(out->size());
    const int result = inflate(&stream, Z_FINISH);
    const bool whole = result == Z_STREAM_END && stream.total_out == static_cast<uLong>(size);
    inflateEnd(&stream);
    return whole;
}

bool WellFormed(const QByteArray &xml)
{
    if (xml.trimmed().isEmpty())
        return false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

bool ZipPartsAreWhole(const QByteArray &archive, QString *broken)
{
    const auto fail = [broken](const QString &what) {
        if (broken != nullptr)
            *broken = what;
        return false;
    };
    const TReader zip(archive);
    qsizetype end = archive.size() - EndRecordSize;
    const qsizetype earliest = std::max<qsizetype>(0, end - LongestComment);
    while (end >= earliest && !(zip.Has(end, 4) && zip.U32(end) == EndOfDirectory))
        --end;
    if (end < earliest || !zip.Has(end, EndRecordSize))
        return fail(QStringLiteral("the archive's directory"));
    const int entries = static_cast<int>(zip.U16(end + 10));
    qsizetype at = zip.U32(end + 16);
    for (int i = 0; i < entries; ++i) {
        if (!zip.Has(at, 46) || zip.U32(at) != DirectoryEntry)
            return fail(QStringLiteral("the archive's directory"));
        const int method = static_cast<int>(zip.U16(at + 10));
        const qsizetype packedSize = zip.U32(at + 20);
        const qsizetype size = zip.U32(at + 24);
        const qsizetype nameSize = zip.U16(at + 28);
        const qsizetype next = at + 46 + nameSize + zip.U16(at + 30) + zip.U16(at + 32);
        const QString name = QString::fromUtf8(zip.Mid(at + 46, nameSize));
        const qsizetype local = zip.U32(at + 42);
        if (!zip.Has(local, 30) || zip.U32(local) != LocalHeader)
            return fail(name);
        const qsizetype data = local + 30 + zip.U16(local + 26) + zip.U16(local + 28);
        if (!zip.Has(data, packedSize))
            return fail(name);
        QByteArray part;
        if (method == Stored)
            part = zip.Mid(data, packedSize);
        else if (method != Deflated || !Inflate(zip.Mid(data, packedSize), size, &part))
            return fail(name);
        if (part.size() != size)
            return fail(name);
        if ((name.endsWith(QStringLiteral(".xml")) || name.endsWith(QStringLiteral(".rels"))) &&
            !WellFormed(part))
            return fail(name);
        at = next;
    }
    return true;
}
