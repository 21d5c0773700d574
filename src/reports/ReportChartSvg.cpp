/*
 * Writes one chart as an SVG picture. The size in millimetres is converted to 96 dpi pixels, with
 * the view box equal to that size. The chart is painted with PaintReportChart into a QSvgGenerator
 * that writes to the output file's device. The file is committed only after painting has ended
 * successfully.
 */
#include "reports/ReportChartSvg.h"

#include "project/OutputFile.h"
#include "reports/ReportChartPainter.h"

#include <QPainter>
#include <QSvgGenerator>

namespace {

// The chart is laid out as a 96 dpi screen shows it.
constexpr int Dpi = 96;
constexpr double MmPerInch = 25.4;

} // namespace

bool WriteReportChartSvg(const TChartDescription &description, const QString &path,
                         const QSizeF &sizeMm)
{
    // Example: 195.9 mm gives 195.9 / 25.4 * 96 ≈ 740.4, rounded to 740 px, and 109 mm gives about
    // 411.97, rounded to 412 px.
    const QSize size(qRound(sizeMm.width() / MmPerInch * Dpi),
                     qRound(sizeMm.height() / MmPerInch * Dpi));
    if (size.width() < 1 || size.height() < 1)
        return false;
    TOutputFile file(path);
    if (!file.Open())
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&file.Device());
    generator.setResolution(Dpi);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(description.title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintReportChart(description, painter, QRectF(QPointF(0, 0), size));
    // Commit is reached only when painting has finished. Every earlier return leaves the output
    // file uncommitted.
    if (!painter.end())
        return false;
    return file.Commit();
}
