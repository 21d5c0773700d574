/*
 * Lays out step 4's life-cycle group, with selectable value labels and a settings line on the left
 * and a chart view on the right. Refresh copies the texts of a TLifeCycleView at once but only
 * stores its chart description. The chart is redrawn by UpdateChart, which runs on Refresh while
 * the group is visible, on showEvent, and on every Chart() call, and it redraws only when the
 * stored description differs from the chart's current one.
 */
#include "workspace/results/LifeCycleGroup.h"

#include "workspace/charts/ChartRendering.h"
#include "workspace/results/LifeCycleView.h"

#include <QChartView>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Each value shows "N/A" until the first Refresh and can be selected with the mouse for copying.
QLabel *Value(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("N/A"), parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TLifeCycleGroup::TLifeCycleGroup(const QString &objectName, QWidget *parent)
    : QGroupBox(QStringLiteral("Life-Cycle Economics"), parent)
{
    setObjectName(objectName);
    npv_ = Value(QStringLiteral("LifeCycleNpv"), this);
    irr_ = Value(QStringLiteral("LifeCycleIrr"), this);
    payback_ = Value(QStringLiteral("LifeCycleDiscountedPayback"), this);
    energy_ = Value(QStringLiteral("LifeCycleEnergy"), this);
    co2_ = Value(QStringLiteral("LifeCycleCo2"), this);
    settings_ = new QLabel(this);
    settings_->setObjectName(QStringLiteral("LifeCycleSettings"));
    settings_->setWordWrap(true);

    // The form and column layouts get no parent here; they come under this group's ownership once
    // `layout`, which is installed on `this`, takes them in.
    auto *figures = new QFormLayout;
    figures->addRow(QStringLiteral("Net present value:"), npv_);
    figures->addRow(QStringLiteral("Internal rate of return:"), irr_);
    figures->addRow(QStringLiteral("Discounted payback:"), payback_);
    figures->addRow(QStringLiteral("Lifetime energy saved:"), energy_);
    figures->addRow(QStringLiteral("Lifetime CO2 saved:"), co2_);
    auto *left = new QVBoxLayout;
    left->addLayout(figures);
    left->addWidget(settings_);
    left->addStretch(1);

    chart_ = new TResultChart;
    // QChartView takes ownership of the chart it is given, so `chart_` needs no parent of its own.
    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("LifeCycleChart"));
    view_->setRenderHint(QPainter::Antialiasing);
    // A picture, no control: Tab passes it by.
    view_->setFocusPolicy(Qt::NoFocus);
    // High enough for a few labels on the left axis besides the title, the legend and the
    // years below.
    view_->setMinimumSize(320, 18 * fontMetrics().height());

    auto *layout = new QHBoxLayout(this);
    // Stretch factors 2 and 3: the figures get two fifths of any extra width and the chart three
    // fifths.
    layout->addLayout(left, 2);
    layout->addWidget(view_, 3);
}

void TLifeCycleGroup::Refresh(const TLifeCycleView &view)
{
    npv_->setText(view.npv);
    irr_->setText(view.irr);
    payback_->setText(view.discountedPayback);
    energy_->setText(view.lifetimeEnergy);
    co2_->setText(view.lifetimeCo2);
    settings_->setText(view.settings);
    // The chart description is only stored here. A hidden group defers the redraw to showEvent or
    // Chart().
    shownChart_ = view.chart;
    if (isVisible())
        UpdateChart();
}

TResultChart *TLifeCycleGroup::Chart()
{
    // Called so a caller such as a print or export path gets the latest chart even while the group
    // is hidden.
    UpdateChart();
    return chart_;
}

void TLifeCycleGroup::showEvent(QShowEvent *event)
{
    // The redraw comes before the base handler, so the chart is already current when the view
    // first paints.
    UpdateChart();
    QGroupBox::showEvent(event);
}

void TLifeCycleGroup::UpdateChart()
{
    if (!(chart_->Description() == shownChart_))
        chart_->Show(shownChart_);
}
