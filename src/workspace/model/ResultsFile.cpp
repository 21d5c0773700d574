/*
 * Writes a results workbook to a file whose extension, checked without regard to case, picks the
 * format: ".xlsx" goes to WriteResultsXlsx, and ".csv" receives only the systems sheet.
 */
#include "workspace/model/ResultsFile.h"

#include <QSaveFile>

std::optional<TResultsFileKind> ResultsFileKindOf(const QString &path)
{
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return TResultsFileKind::Csv;
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return TResultsFileKind::Xlsx;
    return std::nullopt;
}

bool WriteResultsFile(const QString &path, const TResultsWorkbook &workbook, QString &error)
{
    const std::optional<TResultsFileKind> kind = ResultsFileKindOf(path);
    if (!kind) {
        error = QStringLiteral("The file must end in .csv or .xlsx.");
        return false;
    }
    if (*kind == TResultsFileKind::Xlsx)
        return WriteResultsXlsx(path, workbook, error);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so an open or
    // write failure leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(SystemsSheetCsv(workbook.systems)) < 0 ||
        !file.commit()) {
        error = QStringLiteral("File Error.");
        return false;
    }
    return true;
}
