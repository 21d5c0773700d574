#pragma once

#include "workspace/charts/ChartDescription.h"

#include <QGroupBox>

class QChartView;
class QLabel;
class TResultChart;
struct TLifeCycleView;

// "Life-Cycle Economics" of step 4: the figures of one system or of the project beside
// the chart of the cumulative discounted cash flow.
class TLifeCycleGroup final : public QGroupBox
{
    Q_OBJECT

public:
    explicit TLifeCycleGroup(const QString &objectName, QWidget *parent = nullptr);

    void Refresh(const TLifeCycleView &view);

    QLabel *Npv() const { return npv_; }
    QLabel *Irr() const { return irr_; }
    QLabel *DiscountedPayback() const { return payback_; }
    QLabel *LifetimeEnergy() const { return energy_; }
    QLabel *LifetimeCo2() const { return co2_; }
    QLabel *Settings() const { return settings_; }
    // The chart, brought up to the last view first.
    TResultChart *Chart();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Redrawing the chart is the dear part of a refresh: a hidden group draws it when it
    // is shown.
    void UpdateChart();

    TChartDescription shownChart_;
    QLabel *npv_ = nullptr;
    QLabel *irr_ = nullptr;
    QLabel *payback_ = nullptr;
    QLabel *energy_ = nullptr;
    QLabel *co2_ = nullptr;
    QLabel *settings_ = nullptr;
    TResultChart *chart_ = nullptr;
    QChartView *view_ = nullptr;
};
