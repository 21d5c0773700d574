#pragma once

#include "reports/ReportPainter.h"

#include <QString>

class QPrinter;

// Sets a printer up for `report`: the first page's paper, drawing from the paper's corner
// (the layout's margins are the report's own), the document name and the pages it offers.
void SetUpReportPrinter(QPrinter &printer, const TPreparedReport &report,
                        const QString &documentName);

// Prints the pages the printer's range asks for (all without a range); the printer makes
// the copies. Also the preview's painter. False with `error` set on failure; false with an
// empty `error` when the progress callback stopped it.
bool PrintReport(const TPreparedReport &report, QPrinter &printer,
                 const TReportPaintProgress &progress, QString *error);
