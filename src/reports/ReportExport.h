#pragma once

#include "reports/ReportPainter.h"
#include "workspace/finalreport/FinalReportTexts.h"

#include <QString>
#include <QStringList>

// A prepared report written in one of the export formats of ExportSelection. Every
// writer replaces an existing file only by a complete one: after a failure or a stop the
// old files are as they were.

// Writes `path` (which carries its extension already, ReportExportPath). Pictures are one
// file per page: `written` receives every file written. False with `error` set on
// failure; false with an empty `error` when the progress callback stopped it.
bool WriteReportExport(const TPreparedReport &report, const QString &path, TExportFormat format,
                       const TReportPaintProgress &progress, QString *error,
                       QStringList *written = nullptr);
