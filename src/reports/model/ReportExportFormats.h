#pragma once

#include "workspace/finalreport/FinalReportTexts.h"

#include <QString>
#include <QStringList>
#include <optional>

// The file side of each export format of ExportSelection: the extension a written file
// gets, the save dialog's filter and the name the command line knows it by.

// The usual extension, without the dot: "pdf", "rtf", "html", "gif", "bmp", "jpg", "tif".
QString ReportExportExtension(TExportFormat format);
// Every extension a file of `format` may have, the usual one first ("jpg", "jpeg").
QStringList ReportExportExtensions(TExportFormat format);
// The save dialog's filter, e.g. "PDF files (*.pdf)".
QString ReportExportFilter(TExportFormat format);
// `path` ending in an extension of `format` ("report.jpeg" is kept); otherwise with the
// usual one added ("Plant A" becomes "Plant A.pdf").
QString ReportExportPath(const QString &path, TExportFormat format);
// The format named by an extension or a name of the command line, in any case: "pdf",
// "rtf", "html"/"htm", "gif", "bmp", "jpg"/"jpeg", "tif"/"tiff".
std::optional<TExportFormat> ReportExportFormatNamed(const QString &name);
// The format of a file name's extension.
std::optional<TExportFormat> ReportExportFormatOfPath(const QString &path);
