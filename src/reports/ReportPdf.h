#pragma once

#include "reports/ReportPainter.h"

#include <QString>

class QIODevice;

// A report as PDF: real text in embedded fonts, charts painted as vectors, no outline,
// no page background and no restrictions (printing, changing, copying and annotating
// are all allowed). Author and subject are a single blank each, so the file names no
// person.
struct TReportPdfSettings
{
    QString title = QStringLiteral("Energy Savings Estimation Report");
    QString creator = QStringLiteral("Corvane Wattmere");
    // Print-optimised keeps raster pictures (a company logo) at their full resolution;
    // the e-mail attachment turns it off to stay small.
    bool printOptimised = true;
};

// Writes to an open device. False with `error` set on failure; false with an empty
// `error` when the progress callback stopped it.
bool WriteReportPdf(const TPreparedReport &report, QIODevice &output,
                    const TReportPdfSettings &settings, const TReportPaintProgress &progress,
                    QString *error);

// Writes the file in one piece: an existing file is replaced only by a complete PDF, and
// stays as it was after a failure or a stop.
bool WriteReportPdfFile(const TPreparedReport &report, const QString &path,
                        const TReportPdfSettings &settings, const TReportPaintProgress &progress,
                        QString *error);
