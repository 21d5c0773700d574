#pragma once

#include <QString>
#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class TResultChart;
class TResults;
struct TChartDescription;

// One chart sheet: the result chart of that design name, its "Show values:" list and,
// for the payback charts, the "X-axis Max:" list and the cumulation caption (CmLabel or
// CmLabel2). The lists hand the user's choice to the results, whose change comes back
// through Refresh.
class TResultChartWidget final : public QWidget
{
    Q_OBJECT

public:
    // `cumulationLabel` names the caption under a payback chart; empty for other charts.
    TResultChartWidget(TResults &results, const QString &chartName,
                       const QString &cumulationLabel = QString(), QWidget *parent = nullptr);

    // The lists and the caption as the results hold them now, and the chart when it is
    // shown; a hidden chart catches up when it is shown or asked for, because laying out
    // a chart is by far the dearest part of showing results.
    void Refresh();

    const QString &ChartName() const { return chartName_; }
    // The description this sheet shows; nullptr when the results hold no such chart.
    const TChartDescription *Description() const;
    // The chart, brought up to date first.
    TResultChart *Chart();
    QChartView *View() const { return view_; }
    QComboBox *ValuesList() const { return values_; }
    // nullptr for a chart without an "X-axis Max:" list.
    QComboBox *YearsList() const { return years_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the results' description unless the chart shows it already.
    void UpdateChart();

    TResults &results_;
    QString chartName_;
    TResultChart *chart_ = nullptr;
    QChartView *view_ = nullptr;
    QComboBox *values_ = nullptr;
    QComboBox *years_ = nullptr;
    QLabel *cumulation_ = nullptr;
};
