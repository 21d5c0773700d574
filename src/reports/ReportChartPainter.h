#pragma once

#include "workspace/charts/ChartDescription.h"
#include "workspace/charts/ChartRenderingGeometry.h"

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

// The result charts painted straight onto a report page from their descriptions: the
// axes, bars and lines where the shared chart geometry puts them, the series colours of
// the window's charts, value marks on pale boxes and the legend below, in the report's
// font. Text stays text and lines stay lines in a PDF. The window's Qt Charts rendering
// is several times slower per chart, which a report of a thousand pages cannot afford.

// Where the parts of a chart go, in pixels of a 96 dpi screen for a chart of `size`.
struct TReportChartLayout
{
    QRectF title;
    QRectF plot;
    QRectF leftTitle;
    QRectF bottomTitle;
    QRectF legend;
    TResolvedAxis left;
    TResolvedAxis bottom;
    std::vector<double> leftTicks;
    std::vector<double> bottomTicks;

    // A value of the chart at its place on the plot.
    QPointF Map(double x, double y) const;
};

TReportChartLayout LayOutReportChart(const TChartDescription &description, const QSizeF &size);

// Paints the chart into `target` of `painter`, laid out for the size the target has on the
// device as a 96 dpi screen would show it, so that text and lines keep their proportions
// on paper.
void PaintReportChart(const TChartDescription &description, QPainter &painter,
                      const QRectF &target);
