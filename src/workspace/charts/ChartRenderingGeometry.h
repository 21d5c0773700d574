#pragma once

#include "workspace/charts/ChartDescription.h"

#include <QPointF>
#include <QRectF>
#include <vector>

// Where a result chart's bars and axes go, worked out from its description alone, so that
// the window and the report draw the same picture and tests can check it without drawing.

// An axis as drawn: both bounds resolved and the step between its labels.
struct TResolvedAxis
{
    double minimum = 0;
    double maximum = 0;
    double tickInterval = 1;

    bool operator==(const TResolvedAxis &) const = default;
};

// One bar in axis units: from `left` to `right`, and from 0 to its height (`bottom` is
// the lower of the two, so a negative bar hangs below 0).
struct TBarRect
{
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;

    bool operator==(const TBarRect &) const = default;
};

// A step of 1, 2 or 5 times a power of ten that splits `span` into about `count` parts.
double NiceTickInterval(double span, int count);

// True when `x` lies within the range of `axis`: points outside it are not shown, carry
// no mark and have no say in the left axis.
bool IsOnAxis(const TResolvedAxis &axis, double x);

// The bottom axis. A bound the description leaves automatic follows the data: bar charts
// keep half the space between two positions free beside the outer bars, line charts
// start at their first point. The label step is the axis increment when there is one.
TResolvedAxis ResolveBottomAxis(const TChartDescription &chart);
// The left axis. Automatic bounds enclose every point on the bottom axis and 0 (bars
// stand on 0), rounded outward to the label step. With `mostLabels` above 0 the step is
// made coarser until the axis has no more labels than that (at least three, which a
// range across 0 needs), for a chart too low for its labels.
TResolvedAxis ResolveLeftAxis(const TChartDescription &chart, int mostLabels = 0);

// The bars of the bar series at `seriesIndex` in axis units, one per point, in point
// order. The bars at one position share the width the bar width percent gives of the
// space each bar has (the axis span divided by the number of bars), side by side in the
// order of the series. Empty for a series that is not a bar series.
std::vector<TBarRect> BarRects(const TChartDescription &chart, std::size_t seriesIndex,
                               const TResolvedAxis &bottom);

// A colour by its red, green and blue parts (0 to 255), so that the window and the report
// paint a series alike without this layer knowing a painting library.
struct TChartColour
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const TChartColour &) const = default;
};

// The colour the charts give a series, by its design name: the present system warm, the
// drive green, single series blue, the payback zero line black.
TChartColour SeriesColour(const TChartSeries &series);

// The box of a value mark whose text is `textWidth` wide in a font `lineHeight` high,
// in the painter's units: centred above point `at` (below it for a negative bar), with a
// little room around the text. Marks at the edges stay inside `plot`, clear of the axis
// labels and the title; one that would leave the top goes beneath its point instead.
QRectF ValueMarkBox(const QPointF &at, double textWidth, double lineHeight, bool below,
                    const QRectF &plot);
