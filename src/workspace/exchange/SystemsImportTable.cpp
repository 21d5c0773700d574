/*
 * Turns a file's bytes into a TImportTable and settles the decimal mark of its number columns. Zip
 * bytes are read as the systems sheet of a workbook, and any other bytes as decoded separated
 * text. The separator, or the sheet name for a workbook, is kept so that the messages can say how
 * the table was read. DecimalMarks lets each column's data cells vote for a mark. A column whose
 * cells show none takes a table-wide fallback, which follows the other columns' majority or the
 * separator.
 */
#include "workspace/exchange/SystemsImportTable.h"

#include "workspace/exchange/SystemsCsv.h"
#include "workspace/exchange/TableNumbers.h"
#include "workspace/exchange/WorkbookSheet.h"
#include "workspace/exchange/ZipArchive.h"

namespace {

QString SeparatorText(QChar separator)
{
    // A tab would not show in a message, so it is named in words; any other separator is quoted,
    // for example ";".
    return separator == u'\t' ? QStringLiteral("tabs") : u'"' + QString(separator) + u'"';
}

} // namespace

QChar TImportTable::FallbackMark(int pointColumns, int commaColumns) const
{
    // The mark shown by more columns wins, so 3 point columns against 1 comma column give "." A
    // tie, including 0 against 0, goes by the separator: ";" gives ",", and anything else gives
    // ".", including a workbook's null separator.
    if (pointColumns != commaColumns)
        return pointColumns > commaColumns ? QChar(u'.') : QChar(u',');
    return separator == u';' ? QChar(u',') : QChar(u'.');
}

QString TImportTable::ReadingNote(QChar mark) const
{
    if (IsWorkbook())
        return QStringLiteral("The sheet \"%1\" of the workbook was read with \"%2\" as this "
                              "column's decimal mark.")
            .arg(sheet, QString(mark));
    return QStringLiteral("The table was read with %1 between fields and \"%2\" as this "
                          "column's decimal mark.")
        .arg(SeparatorText(separator), QString(mark));
}

QString TImportTable::HeaderNote() const
{
    if (IsWorkbook())
        return QStringLiteral("The first row of the sheet \"%1\" of the workbook was read.")
            .arg(sheet);
    return QStringLiteral("Its first row was read with %1 between fields.")
        .arg(SeparatorText(separator));
}

bool ReadImportTable(const QByteArray &bytes, TImportTable &table, QString &error)
{
    // The table is reset first, so a failed read leaves it empty and a workbook keeps the null
    // separator that IsWorkbook tests.
    table = {};
    if (TZipArchive::LooksLikeZip(bytes)) {
        TWorkbookSheet sheet;
        if (!ReadWorkbookSheet(bytes, SystemsSheetName, sheet, error))
            return false;
        table.sheet = sheet.name;
        table.rows = std::move(sheet.rows);
        table.lines = std::move(sheet.lines);
        return true;
    }
    TCsvTable csv;
    if (!ParseCsv(DecodeCsvText(bytes), csv, error))
        return false;
    table.separator = csv.separator;
    table.rows = std::move(csv.rows);
    table.lines = std::move(csv.lines);
    return true;
}

std::map<int, QChar> DecimalMarks(const TImportTable &table, const std::vector<int> &columns)
{
    std::map<int, TDecimalMarkVote> votes;
    int points = 0;
    int commas = 0;
    for (const int column : columns) {
        TDecimalMarkVote &vote = votes[column];
        // The loop starts at 1 to skip the header row. Rows too short to reach the column add
        // nothing to its vote.
        for (qsizetype r = 1; r < table.rows.size(); ++r) {
            const QStringList &cells = table.rows.at(r);
            if (column < cells.size())
                vote.Take(cells.at(column));
        }
        // Each column that shows a mark counts once toward the table-wide tally, whatever its
        // number of rows.
        if (vote.Shown()) {
            const QChar mark = vote.Mark(QChar());
            points += mark == u'.' ? 1 : 0;
            commas += mark == u',' ? 1 : 0;
        }
    }
    const QChar fallback = table.FallbackMark(points, commas);
    std::map<int, QChar> marks;
    // A column whose cells showed a mark keeps it; the others take the fallback.
    for (const auto &[column, vote] : votes)
        marks[column] = vote.Mark(fallback);
    return marks;
}
