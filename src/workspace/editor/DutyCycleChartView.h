#pragma once

#include "workspace/editor/DutyCycleChart.h"

#include <QWidget>

// The system editor's small duty-cycle chart: bars of the time shares over the flows,
// painted straight from the chart description so that what is drawn is what was tested.
class TDutyCycleChartView final : public QWidget
{
    Q_OBJECT

public:
    explicit TDutyCycleChartView(QWidget *parent = nullptr);

    void SetChart(const TDutyCycleChart &chart);
    const TDutyCycleChart &Chart() const { return chart_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TDutyCycleChart chart_;
};
