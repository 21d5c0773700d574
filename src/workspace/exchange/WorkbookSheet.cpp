/*
 * Reads one sheet of an xlsx workbook from its bytes into rows of cell texts. ReadWorkbookSheet
 * opens the zip and follows the package relations to the workbook part. It lists the sheets, picks
 * one, and resolves that sheet's part and the shared-strings part through the workbook's
 * relations. The shared strings must be read before the sheet, because TSheetReader replaces each
 * string cell's index with the text at that index as it streams the sheet XML. TSheetReader
 * gathers the cells of each row and hands every row that has a value over to the TWorkbookSheet.
 */
#include "workspace/exchange/WorkbookSheet.h"

#include "workspace/exchange/ZipArchive.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A spreadsheet has at most 16384 columns (XFD) and 1048576 rows.
constexpr int MostColumns = 16384;
// Row numbers above this bound make StartRow report the part as damaged.
constexpr int MostRows = 1048576;
// A table of 250 systems has some ten thousand cells; a sheet that would need a hundred
// times as many (empty cells before a far one included) is no systems table, and a small
// packed part must not make the reader hold it.
constexpr qsizetype MostCells = 1000000;

struct TSheetEntry
{
    // The sheet's name as the workbook lists it, which is matched against `preferred`.
    QString name;
    // The sheet's r:id, matched against the Id of an entry in the workbook's relations part.
    QString relation;
};

struct TRelation
{
    QString id;
    QString type;
    QString target;
};

// The folder of a part, with its slash: "xl/" for "xl/workbook.xml".
QString FolderOf(const QString &part)
{
    // A part without a slash lies at the root: lastIndexOf gives -1, so the folder is "".
    return part.left(part.lastIndexOf(u'/') + 1);
}

// A relation's target as a part name: relative to the folder of the part that has it,
// or from the archive's root when it starts with "/".
QString PartName(const QString &folder, const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    // Example: folder "xl/" and target "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml"; a
    // target "../docProps/app.xml" drops "xl" and gives "docProps/app.xml".
    QStringList parts = (folder + target).split(u'/');
    QStringList resolved;
    for (const QString &part : parts) {
        if (part == QStringLiteral(".."))
            resolved.removeLast();
        else if (part != QStringLiteral(".") && !part.isEmpty())
            resolved.append(part);
    }
    return resolved.join(u'/');
}

// The relations file of a part: "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
QString RelationsOf(const QString &part)
{
    // A part at the root, such as "workbook.xml", gives "_rels/workbook.xml.rels".
    return FolderOf(part) + QStringLiteral("_rels/") + part.mid(part.lastIndexOf(u'/') + 1) +
           QStringLiteral(".rels");
}

// The value of the attribute `name` in any namespace but none ("r:id").
QString NamespacedAttribute(const QXmlStreamAttributes &attributes, QStringView name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        // The `sheet` element has plain attributes as well as r:id; requiring a namespace makes
        // only the prefixed "id" match.
        if (attribute.name() == name && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    }
    return {};
}

QString XmlError(const QString &part, const QXmlStreamReader &reader)
{
    // The reader's line points at the place in the part's XML where parsing stopped.
    return QStringLiteral("The workbook's part %1 is damaged: %2 (line %3).")
        .arg(part, reader.errorString())
        .arg(reader.lineNumber());
}

bool ReadRelations(const QByteArray &xml, const QString &part, std::vector<TRelation> &relations,
                   QString &error)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // Every Relationship element is kept in document order; on an XML error the ones read so
        // far stay in `relations`, but false is returned.
        if (reader.isStartElement() && reader.name() == u"Relationship") {
            const QXmlStreamAttributes a = reader.attributes();
            relations.push_back({a.value(QStringLiteral("Id")).toString(),
                                 a.value(QStringLiteral("Type")).toString(),
                                 a.value(QStringLiteral("Target")).toString()});
        }
    }
    if (reader.hasError()) {
        error = XmlError(part, reader);
        return false;
    }
    return true;
}

// Excel writes characters XML cannot hold as "_xHHHH_" (a carriage return as "_x000D_").
QString Unescaped(const QString &text)
{
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    // Example: "_x000D_" passes the checks, its four hex digits give 0x0D, and `i += 6` together
    // with the loop's increment skips all seven characters; text such as "_xZZZZ_" fails the hex
    // parse and is copied as it stands.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'_' && i + 6 < text.size() && text.at(i + 1) == u'x' &&
            text.at(i + 6) == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out.append(QChar(static_cast<char16_t>(code)));
                i += 6;
                continue;
            }
        }
        out.append(text.at(i));
    }
    return out;
}

// The text of a string item (<si> or <is>): its <t> elements, also those of rich-text
// runs, but not the phonetic hints (<rPh>). The reader stands on the item's start.
QString StringItem(QXmlStreamReader &reader)
{
    QString text;
    // A depth counter, since the text of <t> elements inside a phonetic hint must not join the
    // item's text.
    int phonetic = 0;
    const QString item = reader.name().toString();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"rPh")
                ++phonetic;
            else if (reader.name() == u"t" && phonetic == 0)
                text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.isEndElement()) {
            if (reader.name() == u"rPh")
                --phonetic;
            else if (reader.name() == item)
                break;
        }
    }
    return Unescaped(text);
}

bool ReadSharedStrings(const QByteArray &xml, const QString &part, QStringList &strings,
                       QString &error)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // The position of each <si> in this list is the index that a cell of type "s" names.
        if (reader.isStartElement() && reader.name() == u"si")
            strings.append(StringItem(reader));
    }
    if (reader.hasError()) {
        error = XmlError(part, reader);
        return false;
    }
    return true;
}

// "AB12" -> column 27 (from 0); none when the reference is no cell of a sheet.
std::optional<int> ColumnOfReference(QStringView reference)
{
    int column = 0;
    qsizetype letters = 0;
    // At most four letters are read; the digits that follow them are not looked at.
    while (letters < reference.size() && letters < 4 && reference.at(letters).isLetter()) {
        const char16_t c = reference.at(letters).toUpper().unicode();
        if (c < u'A' || c > u'Z')
            return std::nullopt;
        // Base-26 with A as 1: "AB" gives 1*26 + 2 = 28, and returning column - 1 gives 27; "XFD"
        // gives exactly 16384, the last column allowed.
        column = column * 26 + (c - u'A' + 1);
        ++letters;
    }
    if (letters == 0 || column > MostColumns)
        return std::nullopt;
    return column - 1;
}

class TSheetReader
{
public:
    TSheetReader(const QStringList &strings, TWorkbookSheet &sheet)
        : strings_(strings), sheet_(sheet)
    {
    }

    // Each <row> start first flushes the previous row through StartRow; the EndRow after the loop
    // flushes the last row, which no further <row> would.
    bool Read(const QByteArray &xml, const QString &part, QString &error)
    {
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            if (reader.name() == u"row" && !StartRow(reader, part, error))
                return false;
            if (reader.name() == u"c" && !ReadCell(reader, part, error))
                return false;
        }
        if (reader.hasError()) {
            error = XmlError(part, reader);
            return false;
        }
        EndRow();
        return true;
    }

private:
    bool StartRow(QXmlStreamReader &reader, const QString &part, QString &error)
    {
        EndRow();
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringView number = attributes.value(QStringLiteral("r"));
        bool ok = true;
        // A row without "r" follows the previous one; the first such row gets 1 because line_
        // starts at 0.
        line_ = number.isEmpty() ? line_ + 1 : number.toInt(&ok);
        if (!ok || line_ < 1 || line_ > MostRows) {
            error = QStringLiteral("The workbook's part %1 is damaged: a row numbered \"%2\".")
                        .arg(part, number.toString().left(12));
            return false;
        }
        // -1 makes a first cell without "r" land in column 0.
        column_ = -1;
        return true;
    }

    void EndRow()
    {
        const bool hasValue = std::any_of(row_.begin(), row_.end(), [](const QString &cell) {
            // Rows whose cells are all empty or blanks are dropped, and `lines` is filled
            // alongside `rows` so both stay the same length.
            return !cell.trimmed().isEmpty();
        });
        if (hasValue) {
            // Only cells of kept rows count towards MostCells, so blank rows never use up the
            // limit.
            kept_ += row_.size();
            sheet_.rows.append(row_);
            sheet_.lines.append(line_);
        }
        row_.clear();
    }

    bool ReadCell(QXmlStreamReader &reader, const QString &part, QString &error)
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        const QStringView reference = attributes.value(QStringLiteral("r"));
        if (reference.isEmpty()) {
            // A cell without a reference follows the previous cell of the row.
            ++column_;
        } else if (const std::optional<int> column = ColumnOfReference(reference)) {
            column_ = *column;
        } else {
            error = QStringLiteral("The workbook's part %1 is damaged: a cell named \"%2\".")
                        .arg(part, reference.toString().left(12));
            return false;
        }
        if (column_ >= MostColumns) {
            error = QStringLiteral("The workbook's part %1 has a cell beyond the last column.")
                        .arg(part);
            return false;
        }
        // Counts the cells this row would have after padding. Example: with 999990 cells kept, a
        // cell at column 20 needs 21 more, exceeding one million, so the read stops.
        if (kept_ + std::max<qsizetype>(row_.size(), column_ + 1) > MostCells) {
            error = QStringLiteral("The sheet \"%1\" has more than %2 cells: it holds no "
                                   "systems table.")
                        .arg(sheet_.name)
                        .arg(MostCells);
            return false;
        }
        const QString type = attributes.value(QStringLiteral("t")).toString();
        QString value;
        while (!reader.atEnd()) {
            reader.readNext();
            // Other children of a cell, such as a formula's <f>, are skipped whole, so that only
            // the cached value in <v> is taken.
            if (reader.isStartElement() && reader.name() == u"v")
                value = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (reader.isStartElement() && reader.name() == u"is")
                value = StringItem(reader);
            else if (reader.isStartElement())
                reader.skipCurrentElement();
            else if (reader.isEndElement() && reader.name() == u"c")
                break;
        }
        // Type "s" holds an index into the shared strings, "str" a formula's string result that
        // may carry _xHHHH_ escapes; inline strings were unescaped by StringItem, and numbers and
        // booleans stay as stored.
        if (type == u"s") {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok || index < 0 || index >= strings_.size()) {
                error = QStringLiteral("The workbook's part %1 is damaged: a cell names shared "
                                       "string %2, of %3.")
                            .arg(part, value.left(12))
                            .arg(strings_.size());
                return false;
            }
            value = strings_.at(index);
        } else if (type == u"str") {
            value = Unescaped(value);
        }
        // Pads with empty cells up to the column: a first cell at "C5" makes the row "", "",
        // value. A second cell with the same column overwrites the first.
        while (row_.size() <= column_)
            row_.append(QString());
        row_[column_] = value;
        return true;
    }

    // A reference, so the list passed in must outlive the reader; ReadWorkbookSheet keeps it alive
    // for the whole read.
    const QStringList &strings_;
    TWorkbookSheet &sheet_;
    QStringList row_;
    // The cells of the rows kept so far.
    qsizetype kept_ = 0;
    // The sheet's number of the row being gathered.
    int line_ = 0;
    // The column of the last cell read in the current row.
    int column_ = -1;
};

} // namespace

bool ReadWorkbookSheet(const QByteArray &bytes, const QString &preferred, TWorkbookSheet &sheet,
                       QString &error)
{
    // Reset first, so that every early failure leaves an empty sheet.
    sheet = {};
    TZipArchive archive;
    if (!archive.Open(bytes, error))
        return false;
    // One buffer is reused for each part read in turn.
    QByteArray xml;

    // The workbook part, as the package's relations name it.
    QString workbook = QStringLiteral("xl/workbook.xml");
    if (archive.Contains(QStringLiteral("_rels/.rels"))) {
        std::vector<TRelation> relations;
        if (!archive.Read(QStringLiteral("_rels/.rels"), xml, error) ||
            !ReadRelations(xml, QStringLiteral("_rels/.rels"), relations, error))
            return false;
        for (const TRelation &relation : relations) {
            // If several relations name an office document, the last one decides; a target
            // starting with "/" is read from the root, any other one relative to the root.
            if (relation.type.endsWith(QStringLiteral("/officeDocument")))
                workbook = PartName(QString(), relation.target);
        }
    }
    if (!archive.Contains(workbook)) {
        error = QStringLiteral("The file is a zip archive but no Excel workbook: it has no "
                               "part %1.")
                    .arg(workbook);
        return false;
    }

    std::vector<TSheetEntry> sheets;
    if (!archive.Read(workbook, xml, error))
        return false;
    {
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == u"sheet")
                sheets.push_back({reader.attributes().value(QStringLiteral("name")).toString(),
                                  NamespacedAttribute(reader.attributes(), u"id")});
        }
        if (reader.hasError()) {
            error = XmlError(workbook, reader);
            return false;
        }
    }
    if (sheets.empty()) {
        error = QStringLiteral("The workbook has no sheet.");
        return false;
    }
    // The first sheet is the default; the first sheet whose name matches `preferred`, case
    // ignored, replaces it.
    const TSheetEntry *chosen = &sheets.front();
    for (const TSheetEntry &entry : sheets) {
        if (entry.name.compare(preferred, Qt::CaseInsensitive) == 0) {
            chosen = &entry;
            break;
        }
    }

    const QString relationsPart = RelationsOf(workbook);
    std::vector<TRelation> relations;
    // The workbook's relations part must exist: without it no sheet can be located.
    if (!archive.Read(relationsPart, xml, error) ||
        !ReadRelations(xml, relationsPart, relations, error))
        return false;
    QString sheetPart;
    QString stringsPart;
    for (const TRelation &relation : relations) {
        if (relation.id == chosen->relation)
            sheetPart = PartName(FolderOf(workbook), relation.target);
        if (relation.type.endsWith(QStringLiteral("/sharedStrings")))
            stringsPart = PartName(FolderOf(workbook), relation.target);
    }
    if (sheetPart.isEmpty()) {
        error = QStringLiteral("The workbook does not say where its sheet \"%1\" is.")
                    .arg(chosen->name);
        return false;
    }

    QStringList strings;
    // The shared-strings part is optional; without it the list stays empty, and any cell of type
    // "s" then fails the index check.
    if (!stringsPart.isEmpty() && (!archive.Read(stringsPart, xml, error) ||
                                   !ReadSharedStrings(xml, stringsPart, strings, error)))
        return false;
    if (!archive.Read(sheetPart, xml, error))
        return false;
    sheet.name = chosen->name;
    TSheetReader reader(strings, sheet);
    if (!reader.Read(xml, sheetPart, error)) {
        // The reader may have appended rows before it failed, so the sheet is cleared again.
        sheet = {};
        return false;
    }
    return true;
}
