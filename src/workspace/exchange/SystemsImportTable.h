#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// A systems table as a file holds it, before its cells are judged: separated text (see
// SystemsCsv.h) or the systems sheet of an Excel workbook, told apart by their bytes.
struct TImportTable
{
    // Row 1 is the header.
    QList<QStringList> rows;
    // Where each row starts: the file's line, or the sheet's row.
    QList<int> lines;
    // Separated text: what separates the fields. A workbook: none, and the sheet read.
    QChar separator;
    QString sheet;

    bool IsWorkbook() const { return separator.isNull(); }
    // The decimal mark of a column whose cells show none: what the table's other number
    // columns show, else what goes with the separator (";" with ",", as German
    // spreadsheets write it); a workbook stores its numbers with ".".
    QChar FallbackMark(int pointColumns, int commaColumns) const;
    // How the table was read, for a message about a cell that is no number:
    // "The table was read with ";" between fields and "," as this column's decimal mark."
    QString ReadingNote(QChar mark) const;
    // The same for a header row in which no column is known.
    QString HeaderNote() const;
};

// The sheet of a workbook that holds the systems: the one export writes them into, else
// the first.
inline const QString SystemsSheetName = QStringLiteral("Systems");

// False, with `error` set, when the bytes hold no table this reads.
bool ReadImportTable(const QByteArray &bytes, TImportTable &table, QString &error);

// The decimal mark of each of `columns` (places in the row): what its cells show, else the
// table's fallback.
std::map<int, QChar> DecimalMarks(const TImportTable &table, const std::vector<int> &columns);
