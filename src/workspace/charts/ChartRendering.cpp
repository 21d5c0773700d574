/*
 * Draws a result chart with Qt Charts from a TChartDescription, and paints or prints such a chart
 * off screen. Show stores the description and rebuilds the Qt series only when their count, kinds
 * or object names change. It then sets the axes, refills the points and rebuilds the value marks,
 * in that order. series_ stays index for index with description_.series, and UpdateSeries and
 * UpdateMarks rely on that. A new plot area reruns the left axis with as many labels as fit, and
 * TChartMarksItem maps its marks to pixels only when it paints, so a layout change needs just a
 * repaint.
 */
#include "workspace/charts/ChartRendering.h"

#include "workspace/charts/ChartRenderingGeometry.h"

#include <QAreaSeries>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

// The value marks of a chart: each mark's text above its point (below a negative bar),
// on a pale box as a chart's marks are read. Positions are looked up while painting, so
// they always follow the chart's current layout.
class TChartMarksItem final : public QGraphicsItem
{
public:
    // One value mark: `value` is in the axis units of `series` and is mapped to pixels at paint
    // time; `below` puts the box under the point.
    struct TMark
    {
        QAbstractSeries *series = nullptr;
        QPointF value;
        QString text;
        bool below = false;
    };

    // Parented to the chart, so it draws in the chart's coordinates and is deleted with it.
    explicit TChartMarksItem(QChart *chart) : QGraphicsItem(chart), chart_(chart)
    {
        // Above the series and the legend of the chart.
        setZValue(10000);
    }

    // Replaces all marks at once and schedules a repaint; the bounding rectangle stays the
    // chart's.
    void SetMarks(std::vector<TMark> marks)
    {
        marks_ = std::move(marks);
        update();
    }
    const std::vector<TMark> &Marks() const { return marks_; }
    // The bounding rectangle is the chart's own rectangle, so a resize must tell the scene that
    // the geometry is about to change.
    void ChartResized() { prepareGeometryChange(); }

    QRectF boundingRect() const override { return chart_->rect(); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (marks_.empty())
            return;
        // In pixels of the chart, so that the marks keep their size on printers and in
        // PDF files, whose resolution would otherwise scale a point size once more.
        QFont font = chart_->font();
        // A font set in points gets a pixel size at 96 per inch, so 9 pt becomes 12 px; a font
        // already in pixels is kept.
        if (font.pixelSize() <= 0)
            font.setPixelSize(std::max(1, qRound(font.pointSizeF() * 96 / 72)));
        const QFontMetricsF metrics(font);
        painter->setFont(font);
        const QRectF plot = chart_->plotArea();
        for (const TMark &mark : marks_) {
            // Mapped here rather than stored, so a mark follows changes to the axis range and the
            // plot area without a rebuild.
            const QPointF at = chart_->mapToPosition(mark.value, mark.series);
            // ValueMarkBox keeps the box inside the plot area and puts it under the point when it
            // would leave the top.
            const QRectF box = ValueMarkBox(at, metrics.horizontalAdvance(mark.text),
                                            metrics.height(), mark.below, plot);
            painter->setPen(QColor(0x80, 0x80, 0x80));
            painter->setBrush(QColor(0xff, 0xff, 0xe1));
            painter->drawRect(box);
            painter->setPen(Qt::black);
            painter->drawText(box, Qt::AlignCenter, mark.text);
        }
    }

private:
    QChart *chart_;
    std::vector<TMark> marks_;
};

namespace {

QColor Colour(const TChartColour &colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QString Html(const QString &text)
{
    // Qt Charts reads titles and legend names as rich text; a system called
    // "<No Name>: 001" must not turn into a tag.
    return text.toHtmlEscaped();
}

// Labels as whole numbers unless the step between them needs decimals.
QString LabelFormat(double tickInterval)
{
    // The decimals are the places the step needs, capped at 6. A step of 0.2 gives ceil(0.70) = 1,
    // so "%.1f", and 0.05 gives ceil(1.30) = 2, so "%.2f". A step of 1 or more gives "%.0f".
    const int decimals =
        tickInterval >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(tickInterval))));
    return QStringLiteral("%.") + QString::number(decimals) + u'f';
}

void ApplyAxis(QValueAxis *axis, const QString &title, const TResolvedAxis &resolved)
{
    const QString html = Html(title.trimmed());
    if (axis->titleText() != html)
        axis->setTitleText(html);
    // Every change lays the axis out again, measuring each label: only real ones.
    const QString format = LabelFormat(resolved.tickInterval);
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
    if (axis->tickInterval() != resolved.tickInterval)
        axis->setTickInterval(resolved.tickInterval);
    // Both bounds go in one setRange, so the axis never takes a range that mixes an old bound with
    // a new one.
    if (axis->min() != resolved.minimum || axis->max() != resolved.maximum)
        axis->setRange(resolved.minimum, resolved.maximum);
}

// The outline of a bar series: up and down every bar, from left to right along 0.
QList<QPointF> BarOutline(const std::vector<TBarRect> &bars)
{
    // Sorted by left edge so the outline walks from left to right, whatever order the bars came
    // in.
    std::vector<TBarRect> sorted = bars;
    std::sort(sorted.begin(), sorted.end(),
              [](const TBarRect &a, const TBarRect &b) { return a.left < b.left; });
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(4 * sorted.size()));
    for (const TBarRect &bar : sorted) {
        // A bar's height is its top when above 0, else its bottom, which is 0 or negative. A bar
        // from 1 to 2 of value 5 adds (1,0), (1,5), (2,5), (2,0).
        const double height = bar.top > 0 ? bar.top : bar.bottom;
        points << QPointF(bar.left, 0) << QPointF(bar.left, height) << QPointF(bar.right, height)
               << QPointF(bar.right, 0);
    }
    return points;
}

// The lower edge of a bar area is a line along 0 from the outline's first x to its last, so the
// area fills between each bar's end and 0. An empty outline gives an empty line.
QList<QPointF> Baseline(const QList<QPointF> &outline)
{
    if (outline.isEmpty())
        return {};
    return {QPointF(outline.front().x(), 0), QPointF(outline.back().x(), 0)};
}

QList<QPointF> LinePoints(const TChartSeries &series)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.points.size()));
    for (const TChartPoint &p : series.points)
        points << QPointF(p.x, p.y);
    return points;
}

// Counts the series that have a title; the legend is shown only when there are two or more.
int TitledSeries(const TChartDescription &description)
{
    return static_cast<int>(
        std::count_if(description.series.begin(), description.series.end(),
                      [](const TChartSeries &s) { return !s.title.isEmpty(); }));
}

} // namespace

// Both axes last for the chart's whole life, and only the series are replaced. Dynamic ticks
// anchored at 0 put the labels at 0 plus multiples of the step.
TResultChart::TResultChart(QGraphicsItem *parent) : QChart(parent)
{
    bottomAxis_ = new QValueAxis;
    leftAxis_ = new QValueAxis;
    for (QValueAxis *axis : {bottomAxis_, leftAxis_}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
    }
    addAxis(bottomAxis_, Qt::AlignBottom);
    addAxis(leftAxis_, Qt::AlignLeft);
    setLocalizeNumbers(true);
    setBackgroundRoundness(0);
    QFont font = titleFont();
    font.setBold(true);
    // The title is bold and 25 % larger than the default font.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    setTitleFont(font);
    legend()->setAlignment(Qt::AlignBottom);
    marks_ = new TChartMarksItem(this);
    // Each new plot area refits the left axis labels to its height.
    connect(this, &QChart::plotAreaChanged, this, &TResultChart::FitLeftAxisLabels);
}

TResultChart::~TResultChart() = default;

void TResultChart::resizeEvent(QGraphicsSceneResizeEvent *event)
{
    QChart::resizeEvent(event);
    marks_->ChartResized();
}

QAbstractSeries *TResultChart::SeriesAt(int index) const
{
    return index >= 0 && index < static_cast<int>(series_.size())
               ? series_[static_cast<std::size_t>(index)]
               : nullptr;
}

QStringList TResultChart::VisibleMarks() const
{
    QStringList texts;
    for (const TChartMarksItem::TMark &mark : marks_->Marks())
        texts << mark.text;
    return texts;
}

// The Qt series can be reused only when the new description matches the shown one in count, kind
// and object name of every series, and series_ holds that many.
bool TResultChart::SameSeries(const TChartDescription &description) const
{
    if (description.series.size() != description_.series.size() ||
        series_.size() != description.series.size())
        return false;
    for (std::size_t i = 0; i < description.series.size(); ++i) {
        if (description.series[i].kind != description_.series[i].kind ||
            description.series[i].objectName != description_.series[i].objectName)
            return false;
    }
    return true;
}

void TResultChart::Show(const TChartDescription &description)
{
    // Decided before description_ is replaced, because SameSeries compares against the description
    // shown so far.
    const bool rebuild = !SameSeries(description);
    description_ = description;
    if (rebuild)
        BuildSeries(description);
    const QString title = Html(description.title);
    if (this->title() != title)
        setTitle(title);
    // Axes come first, then points, then marks; each step resolves the axes from description_
    // itself.
    UpdateAxes();
    UpdateSeries();
    UpdateMarks();
}

void TResultChart::BuildSeries(const TChartDescription &description)
{
    // removeAllSeries removes and deletes every series of the chart, so series_ is cleared with it
    // and refilled in description order.
    removeAllSeries();
    series_.clear();
    for (const TChartSeries &s : description.series) {
        const QColor colour = Colour(SeriesColour(s));
        QAbstractSeries *drawn = nullptr;
        if (s.kind == TSeriesKind::Bar) {
            // The points stay empty here; UpdateSeries fills the upper outline and the lower
            // baseline.
            auto *area = new QAreaSeries(new QLineSeries, new QLineSeries);
            area->setColor(colour);
            // No outline: it would also run along 0 between the bars.
            area->setPen(Qt::NoPen);
            drawn = area;
        } else {
            auto *line = new QLineSeries;
            QPen pen(colour);
            // Line series get a pen 2 wide with visible points, and FastLine series a pen 1 wide
            // without points.
            pen.setWidthF(s.kind == TSeriesKind::Line ? 2 : 1);
            line->setPen(pen);
            line->setPointsVisible(s.kind == TSeriesKind::Line);
            drawn = line;
        }
        drawn->setObjectName(s.objectName);
        // Attached after addSeries, because a series must be in the chart before an axis can
        // attach to it.
        addSeries(drawn);
        drawn->attachAxis(bottomAxis_);
        drawn->attachAxis(leftAxis_);
        series_.push_back(drawn);
    }
}

void TResultChart::UpdateSeries()
{
    const TResolvedAxis bottom = ResolveBottomAxis(description_);
    const bool legendShown = TitledSeries(description_) >= 2;
    legend()->setVisible(legendShown);
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const TChartSeries &s = description_.series[i];
        QAbstractSeries *drawn = series_[i];
        const QString name = Html(s.title);
        if (drawn->name() != name)
            drawn->setName(name);
        if (auto *area = qobject_cast<QAreaSeries *>(drawn)) {
            // Bars are recomputed against the resolved bottom axis because their width depends on
            // its span.
            const QList<QPointF> outline = BarOutline(BarRects(description_, i, bottom));
            area->upperSeries()->replace(outline);
            area->lowerSeries()->replace(Baseline(outline));
        } else if (auto *line = qobject_cast<QLineSeries *>(drawn)) {
            // All points are given, even those off the axis; only the marks and the left axis skip
            // them.
            line->replace(LinePoints(s));
        }
        // The markers of untitled series are hidden, so only named series appear in the legend.
        if (legendShown) {
            for (QLegendMarker *marker : legend()->markers(drawn))
                marker->setVisible(!s.title.isEmpty());
        }
    }
}

void TResultChart::UpdateAxes()
{
    ApplyAxis(bottomAxis_, description_.bottomAxis.title, ResolveBottomAxis(description_));
    // mostLeftLabels_ is 0 until the first plot area is known, so the first pass sets no limit on
    // the labels.
    ApplyAxis(leftAxis_, description_.leftAxis.title,
              ResolveLeftAxis(description_, mostLeftLabels_));
}

void TResultChart::FitLeftAxisLabels()
{
    // Qt gives each label the plot's height shared among them, less its padding above
    // and below.
    constexpr qreal LabelPadding = 4;
    // One label's share is the font height plus padding on both sides and one pixel. A plot 200
    // high with a 15 px font gives 200 / 24 = 8 labels, and never fewer than 3.
    const qreal line = QFontMetricsF(leftAxis_->labelsFont()).height() + 2 * LabelPadding + 1;
    const int most = std::max(3, static_cast<int>(plotArea().height() / line));
    // If the room for labels is unchanged, the axis is left as it is.
    if (most == mostLeftLabels_)
        return;
    mostLeftLabels_ = most;
    ApplyAxis(leftAxis_, description_.leftAxis.title,
              ResolveLeftAxis(description_, mostLeftLabels_));
    // Rebuilding the mark list makes its item repaint against the new left range.
    UpdateMarks();
}

void TResultChart::UpdateMarks()
{
    std::vector<TChartMarksItem::TMark> marks;
    const TResolvedAxis bottom = ResolveBottomAxis(description_);
    for (std::size_t i = 0; i < description_.series.size(); ++i) {
        const TChartSeries &s = description_.series[i];
        if (!s.marksVisible)
            continue;
        if (s.kind == TSeriesKind::Bar) {
            const std::vector<TBarRect> bars = BarRects(description_, i, bottom);
            for (std::size_t k = 0; k < bars.size(); ++k) {
                // Marks are matched to bars by index, because BarRects returns one bar per point
                // in point order.
                if (!IsOnAxis(bottom, s.points[k].x))
                    continue;
                const TBarRect &bar = bars[k];
                // A negative bar's mark hangs at its lower end; any other bar's mark sits at the
                // centre of its top.
                const bool below = s.points[k].y < 0;
                marks.push_back({series_[i],
                                 QPointF((bar.left + bar.right) / 2, below ? bar.bottom : bar.top),
                                 s.points[k].mark, below});
            }
        } else {
            for (const TChartPoint &p : s.points) {
                // A mark beyond the axis would be pinned to the plot's edge, over the others.
                if (IsOnAxis(bottom, p.x))
                    marks.push_back({series_[i], QPointF(p.x, p.y), p.mark, false});
            }
        }
    }
    marks_->SetMarks(std::move(marks));
}

void PaintChart(const TChartDescription &description, QPainter &painter, const QRectF &target)
{
    constexpr double ScreenDpi = 96;
    // The layout size is the target's size on the device, scaled to 96 dpi. 1200 device pixels at
    // 300 dpi lay out as 384, and render then scales the picture back up to fill the target.
    const QRectF onDevice = painter.transform().mapRect(target);
    // A painter without a device is treated as a screen, and the max guards against a dpi of 0.
    const double dpi =
        painter.device() != nullptr ? std::max(1, painter.device()->logicalDpiX()) : ScreenDpi;
    const QSizeF layout = onDevice.size() * (ScreenDpi / dpi);
    // A target too small to lay out paints nothing.
    if (layout.width() < 1 || layout.height() < 1)
        return;

    QGraphicsScene scene;
    // Once added, the chart belongs to the scene and is deleted with it when this function
    // returns.
    auto *chart = new TResultChart;
    scene.addItem(chart);
    chart->Show(description);
    // Shown before the resize, so the first layout already has its series and axes.
    chart->resize(layout);
    scene.render(&painter, target, QRectF(QPointF(0, 0), layout), Qt::IgnoreAspectRatio);
}

bool PrintChart(const TChartDescription &description, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The target is the device's full width and height in device units.
    const QRectF page(0, 0, device.width(), device.height());
    PaintChart(description, painter, page);
    // The result of end tells whether the painting on the device finished.
    return painter.end();
}
