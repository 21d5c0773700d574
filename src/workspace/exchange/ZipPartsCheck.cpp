/*
 * Opens the archive with TZipArchive, reads each part in name order and stops at the first that
 * fails to read or, for .xml and .rels parts, fails to parse; that part's name goes to `broken`.
 */
#include "workspace/exchange/ZipPartsCheck.h"

#include "workspace/exchange/ZipArchive.h"

#include <QXmlStreamReader>

namespace {

bool WellFormed(const QByteArray &xml)
{
    // Blank or whitespace-only text is rejected here without parsing.
    if (xml.trimmed().isEmpty())
        return false;
    QXmlStreamReader reader(xml);
    // Reads every token to the end, so a document cut off partway leaves the reader in error.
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
    // The reader of imported workbooks checks each part's size and checksum.
    TZipArchive zip;
    QString error;
    if (!zip.Open(archive, error))
        return fail(QStringLiteral("the archive's directory"));
    for (const QString &name : zip.Names()) {
        QByteArray part;
        if (!zip.Read(name, part, error))
            return fail(name);
        if ((name.endsWith(QStringLiteral(".xml")) || name.endsWith(QStringLiteral(".rels"))) &&
            !WellFormed(part))
            return fail(name);
    }
    return true;
}
