/*
 * Paints a chart description in two passes. LayOutReportChart resolves both axes and their ticks,
 * then cuts the given size from the edges inward. The title band comes off the top. The legend,
 * the bottom-axis title and a band for bottom tick labels come off the bottom. The left-axis title
 * and the widest left tick label come off the left, and what remains is the plot. PaintReportChart
 * works out the size the target has on a 96 dpi screen, lays the chart out for that size and
 * scales the painter so layout pixels fill the target. It then draws the grid and axes, the
 * series, the title, the legend and finally the value marks, so the marks lie on top. Fonts are
 * built anew for each layout and each paint.
 */
#include "reports/ReportChartPainter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// These sizes are in layout pixels, so they scale with the chart. MostTicks caps each axis at 61
// tick values.
constexpr double ScreenDpi = 96;
constexpr double Margin = 10;
constexpr double Gap = 5;
constexpr double MarkerSize = 5;
constexpr int MostTicks = 60;
// The size a chart's title may shrink to, about 6 points on a 96 dpi screen.
constexpr int SmallestTitlePixels = 8;

const QString Family = QStringLiteral("Liberation Sans");
const QColor TextColour(0x40, 0x40, 0x40);
const QColor GridColour(0xdd, 0xdd, 0xdd);
const QColor AxisColour(0x99, 0x99, 0x99);
const QColor MarkBorder(0x80, 0x80, 0x80);
const QColor MarkFill(0xff, 0xff, 0xe1);

// Pixel sizes: under the painter's scaling they keep their size relative to the chart.
QFont Font(double pixels, bool bold)
{
    QFont font(Family);
    // The pixel size is truncated to a whole number.
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Made for each chart: fonts must not outlive the application.
struct TChartFonts
{
    QFont label = Font(12, false);
    QFont axisTitle = Font(12, true);
    QFont title = Font(16, true);
};

// Whole numbers unless the step between labels needs decimals, with the locale's
// separators, as the window's axes write them.
int Decimals(double tickInterval)
{
    // Example: an interval of 0.05 gives -log10 ≈ 1.30, which rounds up to 2 decimals. An interval
    // of 0.5 gives 1 decimal, and an interval of 2 gives none. Very small intervals are capped at
    // 6 decimals.
    return tickInterval >= 1 ? 0
                             : std::min(6, static_cast<int>(std::ceil(-std::log10(tickInterval))));
}

QString Label(double value, double tickInterval)
{
    // No "-0" below a rounding error.
    if (std::abs(value) < tickInterval * 1e-9)
        value = 0;
    return QLocale().toString(value, 'f', Decimals(tickInterval));
}

std::vector<double> Ticks(const TResolvedAxis &axis)
{
    std::vector<double> ticks;
    const double step = axis.tickInterval;
    // The negated test also rejects NaN, so an interval that is zero, negative or not a number
    // gives no ticks.
    if (!(step > 0))
        return ticks;
    // This is the first multiple of the step at or above the minimum. The tolerance matters for
    // rounding: a minimum of 0.1 * 3 is stored a hair above 0.3 and divides to just over 3.
    // Without the tolerance, the first tick would jump to 0.4.
    const double first = std::ceil(axis.minimum / step - 1e-9) * step;
    for (int i = 0; i <= MostTicks; ++i) {
        const double value = first + i * step;
        // A tick that lies on the maximum up to rounding is kept. The loop stops at the first tick
        // beyond it, or after MostTicks + 1 values.
        if (value > axis.maximum + step * 1e-9)
            break;
        ticks.push_back(value);
    }
    return ticks;
}

QColor Colour(const TChartColour &colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

bool LegendShown(const TChartDescription &description)
{
    // The legend appears only when at least two series have a title.
    return std::count_if(description.series.begin(), description.series.end(),
                         [](const TChartSeries &s) { return !s.title.isEmpty(); }) >= 2;
}

void DrawMark(QPainter &painter, const QFontMetricsF &metrics, const QRectF &plot, QPointF at,
              const QString &text, bool below)
{
    // The box is sized from the text's advance and line height. ValueMarkBox places it from the
    // point, the side and the plot.
    const QRectF box =
        ValueMarkBox(at, metrics.horizontalAdvance(text), metrics.height(), below, plot);
    painter.setPen(MarkBorder);
    painter.setBrush(MarkFill);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

void DrawSeries(QPainter &painter, const TChartDescription &description,
                const TReportChartLayout &layout)
{
    painter.save();
    // The clip is the plot widened by one marker size on the left, right and top, but not below.
    // Markers at those edges therefore show whole, while nothing spills below the bottom axis.
    painter.setClipRect(layout.plot.adjusted(-MarkerSize, -MarkerSize, MarkerSize, 0));
    for (std::size_t i = 0; i < description.series.size(); ++i) {
        const TChartSeries &series = description.series[i];
        const QColor colour = Colour(SeriesColour(series));
        if (series.kind == TSeriesKind::Bar) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            // normalized() keeps each rectangle valid whichever mapped corner lies higher on the
            // page, because page y grows downwards.
            for (const TBarRect &bar : BarRects(description, i, layout.bottom))
                painter.drawRect(
                    QRectF(layout.Map(bar.left, bar.top), layout.Map(bar.right, bar.bottom))
                        .normalized());
            continue;
        }
        QPolygonF line;
        for (const TChartPoint &p : series.points) {
            // Points with a non-finite y are dropped, so the line runs straight between the finite
            // points on either side of them.
            if (std::isfinite(p.y))
                line << layout.Map(p.x, p.y);
        }
        // A Line series is drawn 2 px wide with round markers. Any other series kind that is not a
        // bar gets a plain 1 px line.
        QPen pen(colour, series.kind == TSeriesKind::Line ? 2 : 1);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        if (series.kind == TSeriesKind::Line) {
            painter.setBrush(colour);
            for (const QPointF &point : line)
                painter.drawEllipse(point, MarkerSize / 2, MarkerSize / 2);
        }
    }
    painter.restore();
}

void DrawMarks(QPainter &painter, const TChartDescription &description,
               const TReportChartLayout &layout, const TChartFonts &fonts)
{
    painter.setFont(fonts.label);
    const QFontMetricsF metrics(fonts.label);
    for (std::size_t i = 0; i < description.series.size(); ++i) {
        const TChartSeries &series = description.series[i];
        if (!series.marksVisible)
            continue;
        if (series.kind == TSeriesKind::Bar) {
            const std::vector<TBarRect> bars = BarRects(description, i, layout.bottom);
            for (std::size_t k = 0; k < bars.size() && k < series.points.size(); ++k) {
                // A negative bar carries its mark at its lower end, drawn below it. `k` stays
                // within both the bar count and the point count.
                const bool below = series.points[k].y < 0;
                const QPointF at = layout.Map((bars[k].left + bars[k].right) / 2,
                                              below ? bars[k].bottom : bars[k].top);
                DrawMark(painter, metrics, layout.plot, at, series.points[k].mark, below);
            }
        } else {
            for (const TChartPoint &p : series.points) {
                // A point with a non-finite y gets no mark, which matches the line drawn for it.
                if (std::isfinite(p.y))
                    DrawMark(painter, metrics, layout.plot, layout.Map(p.x, p.y), p.mark, false);
            }
        }
    }
}

void DrawAxes(QPainter &painter, const TChartDescription &description,
              const TReportChartLayout &layout, const TChartFonts &fonts)
{
    const QRectF &plot = layout.plot;
    painter.setPen(QPen(GridColour, 1));
    // Grid lines cross the whole plot at each tick. Only the tick's own coordinate is mapped, so
    // the 0 passed for the other coordinate has no effect.
    for (double y : layout.leftTicks)
        painter.drawLine(QPointF(plot.left(), layout.Map(0, y).y()),
                         QPointF(plot.right(), layout.Map(0, y).y()));
    for (double x : layout.bottomTicks)
        painter.drawLine(QPointF(layout.Map(x, 0).x(), plot.top()),
                         QPointF(layout.Map(x, 0).x(), plot.bottom()));

    painter.setFont(fonts.label);
    painter.setPen(TextColour);
    const QFontMetricsF metrics(fonts.label);
    for (double y : layout.leftTicks) {
        // Each left label is right-aligned in a box 200 px wide that ends Gap to the left of the
        // plot, and is centred on its tick. Each bottom label is centred in a box 200 px wide
        // under its tick.
        const QRectF box(plot.left() - Gap - 200, layout.Map(0, y).y() - metrics.height() / 2, 200,
                         metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                         Label(y, layout.left.tickInterval));
    }
    for (double x : layout.bottomTicks) {
        const QRectF box(layout.Map(x, 0).x() - 100, plot.bottom() + Gap, 200, metrics.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                         Label(x, layout.bottom.tickInterval));
    }
    painter.setPen(QPen(AxisColour, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    painter.setFont(fonts.axisTitle);
    painter.setPen(TextColour);
    painter.drawText(layout.bottomTitle, Qt::AlignCenter, description.bottomAxis.title.trimmed());
    if (!description.leftAxis.title.trimmed().isEmpty()) {
        painter.save();
        // The painter is rotated a quarter turn about the band's centre, with width and height
        // swapped, so the left title reads from bottom to top along the band.
        painter.translate(layout.leftTitle.center());
        painter.rotate(-90);
        const QRectF rotated(-layout.leftTitle.height() / 2, -layout.leftTitle.width() / 2,
                             layout.leftTitle.height(), layout.leftTitle.width());
        painter.drawText(rotated, Qt::AlignCenter, description.leftAxis.title.trimmed());
        painter.restore();
    }
}

void DrawLegend(QPainter &painter, const TChartDescription &description,
                const TReportChartLayout &layout, const TChartFonts &fonts)
{
    if (layout.legend.isEmpty())
        return;
    painter.setFont(fonts.label);
    const QFontMetricsF metrics(fonts.label);
    // Each colour swatch is square, with a side of 70% of the text height.
    const double box = metrics.height() * 0.7;
    std::vector<const TChartSeries *> shown;
    double width = 0;
    for (const TChartSeries &series : description.series) {
        if (series.title.isEmpty())
            continue;
        shown.push_back(&series);
        // The whole row is measured first so that it can be centred. Each entry counts its swatch,
        // a gap, its text and three gaps after it.
        width += box + Gap + metrics.horizontalAdvance(series.title) + 3 * Gap;
    }
    double x = layout.legend.center().x() - width / 2;
    const double y = layout.legend.center().y();
    for (const TChartSeries *series : shown) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Colour(SeriesColour(*series)));
        painter.drawRect(QRectF(x, y - box / 2, box, box));
        x += box + Gap;
        painter.setPen(TextColour);
        const double textWidth = metrics.horizontalAdvance(series->title);
        painter.drawText(QRectF(x, y - metrics.height() / 2, textWidth + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, series->title);
        x += textWidth + 3 * Gap;
    }
}

} // namespace

QPointF TReportChartLayout::Map(double x, double y) const
{
    // The mapping is linear, with page y inverted. Example: with a bottom axis from 0 to 10 and a
    // plot starting at x 50 and 200 px wide, x = 2.5 maps to 50 + 0.25 * 200 = 100.
    const double px =
        plot.left() + (x - bottom.minimum) / (bottom.maximum - bottom.minimum) * plot.width();
    const double py =
        plot.bottom() - (y - left.minimum) / (left.maximum - left.minimum) * plot.height();
    return {px, py};
}

TReportChartLayout LayOutReportChart(const TChartDescription &description, const QSizeF &size)
{
    TReportChartLayout layout;
    layout.left = ResolveLeftAxis(description);
    layout.bottom = ResolveBottomAxis(description);
    layout.leftTicks = Ticks(layout.left);
    layout.bottomTicks = Ticks(layout.bottom);

    const TChartFonts fonts;
    const QFontMetricsF label(fonts.label);
    const QFontMetricsF axisTitle(fonts.axisTitle);
    const QFontMetricsF title(fonts.title);
    // Bands are cut from the edges inward. The title comes off the top; then the legend, the
    // bottom-axis title and the tick-label band come off the bottom, in that order.
    double top = Margin;
    double bottom = size.height() - Margin;
    double left = Margin;
    const double right = size.width() - Margin;

    if (!description.title.trimmed().isEmpty()) {
        layout.title = QRectF(Margin, top, size.width() - 2 * Margin, title.height());
        top += title.height() + Gap;
    }
    if (LegendShown(description)) {
        layout.legend =
            QRectF(Margin, bottom - label.height(), size.width() - 2 * Margin, label.height());
        bottom -= label.height() + Gap;
    }
    if (!description.bottomAxis.title.trimmed().isEmpty()) {
        layout.bottomTitle = QRectF(Margin, bottom - axisTitle.height(), size.width() - 2 * Margin,
                                    axisTitle.height());
        bottom -= axisTitle.height() + Gap;
    }
    // Room for the bottom tick labels is always kept, even when the axis has no ticks.
    bottom -= label.height() + Gap;
    if (!description.leftAxis.title.trimmed().isEmpty()) {
        // The left-axis title first spans from the current top to the current bottom. Its bottom
        // is later moved to the plot's bottom, so the title centres on the plot rather than on the
        // bottom labels.
        layout.leftTitle = QRectF(left, top, axisTitle.height(), bottom - top);
        left += axisTitle.height() + Gap;
    }
    double labelWidth = 0;
    for (double y : layout.leftTicks)
        labelWidth =
            std::max(labelWidth, label.horizontalAdvance(Label(y, layout.left.tickInterval)));
    left += labelWidth + Gap;
    // The outer labels reach half their width beyond the plot.
    double overhang = 0;
    // Half the width of the last bottom label is kept clear on the right, so that centred label
    // stays inside the margin.
    if (!layout.bottomTicks.empty())
        overhang =
            label.horizontalAdvance(Label(layout.bottomTicks.back(), layout.bottom.tickInterval)) /
            2;
    // Half a label height is left above the plot, so the label centred on the top tick is not cut
    // off.
    top += label.height() / 2;
    layout.plot = QRectF(QPointF(left, top),
                         QPointF(std::max(left + 1, right - overhang), std::max(top + 1, bottom)));
    if (!layout.leftTitle.isEmpty())
        layout.leftTitle.setBottom(layout.plot.bottom());
    return layout;
}

void PaintReportChart(const TChartDescription &description, QPainter &painter, const QRectF &target)
{
    const QPaintDevice *device = painter.device();
    // The target is measured in device units and converted to a 96 dpi screen. Example: 1250
    // device pixels on a 600 dpi printer give 1250 * 96 / 600 = 200 layout pixels. A missing
    // device counts as 96 dpi, and a reported dpi below 1 counts as 1.
    const double dpi = device != nullptr ? std::max(1, device->logicalDpiX()) : ScreenDpi;
    const QRectF onDevice = painter.transform().mapRect(target);
    const QSizeF size = onDevice.size() * (ScreenDpi / dpi);
    if (size.width() < 1 || size.height() < 1)
        return;
    const TReportChartLayout layout = LayOutReportChart(description, size);

    painter.save();
    painter.translate(target.topLeft());
    // This scaling maps layout pixels back onto the target in the painter's own coordinates.
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const TChartFonts fonts;
    DrawAxes(painter, description, layout, fonts);
    DrawSeries(painter, description, layout);
    if (!layout.title.isEmpty()) {
        // A long title (a project's name in it) shrinks to the chart's width, and only at
        // the smallest size is it cut, so that it never reaches past the picture.
        QFont font = fonts.title;
        QString title = description.title.trimmed();
        // The font shrinks one pixel at a time, from 16 px down to at most SmallestTitlePixels,
        // until the title fits the band's width.
        while (QFontMetricsF(font).horizontalAdvance(title) > layout.title.width() &&
               font.pixelSize() > SmallestTitlePixels)
            font.setPixelSize(font.pixelSize() - 1);
        const QFontMetricsF metrics(font);
        // The title is cut with an ellipsis only when it is still too wide at the smallest size.
        if (metrics.horizontalAdvance(title) > layout.title.width())
            title = metrics.elidedText(title, Qt::ElideRight, layout.title.width());
        painter.setFont(font);
        painter.setPen(TextColour);
        painter.drawText(layout.title, Qt::AlignCenter, title);
    }
    DrawLegend(painter, description, layout, fonts);
    // Marks are drawn last, so they lie over the series, the grid and the legend.
    DrawMarks(painter, description, layout, fonts);
    painter.restore();
}
