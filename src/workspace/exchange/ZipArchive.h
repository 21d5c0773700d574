#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

// The parts of a zip archive (a workbook), read from its bytes: stored or deflated parts,
// each checked against the size and checksum its directory records. Archives of more than
// 65535 parts or 4 GB (zip64) and encrypted parts are not read.
class TZipArchive
{
public:
    // Whether the bytes start as a zip archive does.
    static bool LooksLikeZip(const QByteArray &bytes);

    // False, with `error` set, when the bytes hold no directory this reads.
    bool Open(const QByteArray &bytes, QString &error);
    bool Contains(const QString &name) const { return entries_.count(name) != 0; }
    // Every part's name, in the order of the names.
    std::vector<QString> Names() const;
    // The part named `name` ("xl/workbook.xml"); false, with `error` set, when it is
    // missing, larger than a workbook part can sensibly be, or damaged.
    bool Read(const QString &name, QByteArray &part, QString &error) const;

private:
    struct TEntry
    {
        qsizetype local = 0;
        qsizetype packedSize = 0;
        qsizetype size = 0;
        int method = 0;
        quint32 crc = 0;
        bool encrypted = false;
    };

    QByteArray bytes_;
    std::map<QString, TEntry> entries_;
};
