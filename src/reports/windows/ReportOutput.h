#pragma once

#include "reports/ReportPdf.h"
#include "reports/ReportRun.h"
#include "workspace/finalreport/FinalReportTexts.h"

#include <QString>
#include <QStringList>

class QWidget;

// The report's windows: thin wrappers that add a progress window, the printer dialog or
// the preview to the engine's functions, which take their devices and work without them.
// Only one report action runs at a time: while one prepares or paints, another gives
// Busy or false with the error "another report is being prepared".

// True while a run prepares or a report is painted through these functions.
bool ReportOutputBusy();

// Prepares with a progress window. `records` is the number expected (the bar's end);
// `label` holds "%1" for the records done and "%2" for `records`.
TReportRunResult PrepareReportWithProgress(TReportRun &run, IReportDataset &dataset, int records,
                                           const QString &label, QWidget *parent);

// A PDF file with a progress window. False with `error` empty when the user cancelled.
bool WriteReportPdfWithProgress(const TPreparedReport &report, const QString &path,
                                const TReportPdfSettings &settings, QWidget *parent,
                                QString *error);

// A file (pictures: one per page) in an export format with a progress window. False with
// `error` empty when the user cancelled; `written` receives the files.
bool WriteReportExportWithProgress(const TPreparedReport &report, const QString &path,
                                   TExportFormat format, QWidget *parent, QString *error,
                                   QStringList *written = nullptr);

// The printer dialog, then the printout with a progress window. False with `error` empty
// when the user cancelled.
bool PrintReportWithDialog(const TPreparedReport &report, const QString &documentName,
                           QWidget *parent, QString *error);

// The preview window: page navigation, zoom (starting at 100 %), print and page setup.
// Returns when the user closes it.
void PreviewReport(const TPreparedReport &report, const QString &documentName, QWidget *parent);
