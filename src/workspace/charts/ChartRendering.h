#pragma once

#include "workspace/charts/ChartDescription.h"

#include <QChart>
#include <QColor>
#include <QRectF>
#include <vector>

class QAbstractSeries;
class QLineSeries;
class QPagedPaintDevice;
class QPainter;
class QValueAxis;
class TChartMarksItem;

// A result chart drawn with Qt Charts from its description. Both axes are value axes, so
// bars stand at their flow positions: Qt's bar series only know categories, so each bar
// series is drawn as one area series whose outline runs up and down every bar. Value
// marks are painted by an item of our own with the texts of the description, so that
// they read exactly as the description writes them ("#,##0", the currency).
//
// Show() again with a description of the same series updates the points in place, which
// keeps a refresh cheap; other series are built anew.
class TResultChart final : public QChart
{
public:
    explicit TResultChart(QGraphicsItem *parent = nullptr);
    ~TResultChart() override;
    TResultChart(const TResultChart &) = delete;
    TResultChart &operator=(const TResultChart &) = delete;

    void Show(const TChartDescription &description);
    const TChartDescription &Description() const { return description_; }

    QValueAxis *BottomAxis() const { return bottomAxis_; }
    QValueAxis *LeftAxis() const { return leftAxis_; }
    // The Qt series drawing series `index` of the description: a QAreaSeries for bars, a
    // QLineSeries for lines. nullptr for an index out of range.
    QAbstractSeries *SeriesAt(int index) const;
    // The value marks shown now, in series and point order.
    QStringList VisibleMarks() const;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent *event) override;

private:
    bool SameSeries(const TChartDescription &description) const;
    void BuildSeries(const TChartDescription &description);
    void UpdateSeries();
    void UpdateAxes();
    void UpdateMarks();
    // As many left-axis labels as the plot's height has room for: Qt shows a label it
    // cannot give its line height as "…".
    void FitLeftAxisLabels();

    TChartDescription description_;
    QValueAxis *bottomAxis_ = nullptr;
    QValueAxis *leftAxis_ = nullptr;
    std::vector<QAbstractSeries *> series_;
    TChartMarksItem *marks_ = nullptr;
    // The left axis's labels that fit the plot (0: not laid out yet, no limit).
    int mostLeftLabels_ = 0;
};

// Paints the chart of `description` into `target` of `painter`, laid out for the size the
// target has on the painter's device as a 96 dpi screen would show it, so that text and
// lines keep their proportions on paper. Text stays text on vector devices.
void PaintChart(const TChartDescription &description, QPainter &painter, const QRectF &target);

// One page with the chart filling the device's page inside its margins. False when the
// device cannot be painted on.
bool PrintChart(const TChartDescription &description, QPagedPaintDevice &device);
