#pragma once

#include "workspace/exchange/ResultsExport.h"

#include <QString>
#include <optional>

enum class TResultsFileKind
{
    Csv,
    Xlsx,
};

// The kind a file name asks for by its extension; without one, CSV for standard output
// (StandardOutputName), a device or a pipe; none for any other.
std::optional<TResultsFileKind> ResultsFileKindOf(const QString &path);

// Everything an export writes: the CSV holds the systems table alone; the workbook has
// the sheets "Systems", "Cash Flow" and "Project".
struct TResultsWorkbook
{
    TSystemsSheet systems;
    TCashFlowSheet cashFlow;
    TProjectSheet project;
};

// Writes `path` as its extension asks, replacing an existing file only once the new one is
// complete. False, with `error` set to a sentence that names the file and the cause ("Cannot
// write t.csv: No space left on device."), when it could not be written.
bool WriteResultsFile(const QString &path, const TResultsWorkbook &workbook, QString &error);
// The workbook's bytes.
bool WriteResultsXlsx(const QString &path, const TResultsWorkbook &workbook, QString &error);
// "cannot write t.csv: cause" as a sentence of its own.
QString ResultsFileError(const QString &failure);
