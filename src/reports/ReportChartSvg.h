#pragma once

#include <QSizeF>
#include <QString>

struct TChartDescription;

// Writes a result chart as an SVG picture file of `sizeMm`, painted as the report paints
// it, with its texts as text. The file is replaced only by a complete picture: when it
// cannot be written, the previous file stays as it was and the result is false.
bool WriteReportChartSvg(const TChartDescription &description, const QString &path,
                         const QSizeF &sizeMm);
