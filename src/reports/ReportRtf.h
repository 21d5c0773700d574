#pragma once

#include "reports/ReportPainter.h"

#include <QString>

class QIODevice;

// A report as RTF for word processors: one section per page with the page's paper and
// margins, the texts as real text in their fonts, colours and alignment and in the lines
// and sizes the painter draws them, items that stand side by side as the cells of tables so
// that they stay where the page has them, frames of texts and pictures as their borders,
// shapes and ruled lines as drawing objects placed from the paper's corner, and pictures
// (charts, logos) as PNG at their size on paper.

// Writes to an open device. False with `error` set on failure; false with an empty `error`
// when the progress callback stopped it.
bool WriteReportRtf(const TPreparedReport &report, QIODevice &output,
                    const TReportPaintProgress &progress, QString *error);

// The file in one piece: an existing file is replaced only by a complete RTF and stays as
// it was after a failure or a stop.
bool WriteReportRtfFile(const TPreparedReport &report, const QString &path,
                        const TReportPaintProgress &progress, QString *error);
