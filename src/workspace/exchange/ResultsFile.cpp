/*
 * Chooses CSV or XLSX from a path's ending and writes the results that way, turning any failure
 * into one sentence. The CSV path opens a TOutputFile, writes the systems table, then commits.
 */
#include "workspace/exchange/ResultsFile.h"

#include "project/OutputFile.h"

std::optional<TResultsFileKind> ResultsFileKindOf(const QString &path)
{
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return TResultsFileKind::Csv;
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return TResultsFileKind::Xlsx;
    // Standard output, a device or a pipe takes the text.
    if (OutputTargetOf(path).kind != TOutputTarget::TKind::File)
        return TResultsFileKind::Csv;
    return std::nullopt;
}

QString ResultsFileError(const QString &failure)
{
    QString text = failure;
    // Only the first letter changes, so "cannot write t.csv: cause" becomes "Cannot write t.csv:
    // cause.".
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + u'.';
}

bool WriteResultsFile(const QString &path, const TResultsWorkbook &workbook, QString &error)
{
    error.clear();
    const std::optional<TResultsFileKind> kind = ResultsFileKindOf(path);
    if (!kind) {
        error = QStringLiteral("The file must end in .csv or .xlsx.");
        return false;
    }
    if (*kind == TResultsFileKind::Xlsx)
        return WriteResultsXlsx(path, workbook, error);
    TOutputFile file(path);
    if (file.Open()) {
        file.Device().write(SystemsSheetCsv(workbook.systems));
        // A failed open and a failed commit both fall through to the same error below.
        if (file.Commit())
            return true;
    }
    error = ResultsFileError(file.Error());
    return false;
}
