#pragma once

#include "reports/ReportPainter.h"

#include <QString>

class QIODevice;

// A report as one HTML file that a browser shows and prints like the paper: every page a
// block of the paper's size, every object placed in millimetres with its font, colours and
// frame, texts as searchable text and pictures (charts too) as inline SVG. Nothing is
// referenced outside the file, so it can be mailed on its own.

// Writes to an open device. False with `error` set on failure; false with an empty `error`
// when the progress callback stopped it.
bool WriteReportHtml(const TPreparedReport &report, QIODevice &output,
                     const TReportPaintProgress &progress, QString *error);

// The file in one piece: an existing file is replaced only by a complete file and stays as
// it was after a failure or a stop.
bool WriteReportHtmlFile(const TPreparedReport &report, const QString &path,
                         const TReportPaintProgress &progress, QString *error);
