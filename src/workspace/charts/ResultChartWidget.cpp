/*
 * Shows one named result chart in a chart view, with a list of values to show, an optional list
 * for the x-axis maximum and an optional cumulation note. The description is looked up by chart
 * name in results_ each time and may be missing. A choice in a list goes to results_, not to the
 * chart. Refresh then reads the description again, redraws only while the widget is visible and
 * brings the lists up to date. A hidden widget catches up when it is shown or when Chart() is
 * called.
 */
#include "workspace/charts/ResultChartWidget.h"

#include "workspace/charts/ChartRendering.h"
#include "workspace/results/Results.h"

#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QStringList Items(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Brings a list to the entries and the choice given, without reporting it as a choice.
void ShowList(QComboBox *list, const QStringList &entries, int index)
{
    // Signals are blocked while the list is brought up to date.
    const QSignalBlocker blocker(list);
    // The entries are replaced only when they differ, so an unchanged list is left untouched.
    if (Items(list) != entries) {
        list->clear();
        list->addItems(entries);
    }
    if (list->currentIndex() != index)
        list->setCurrentIndex(index);
}

QComboBox *List(const QString &name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    // The list widens to fit its longest entry.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

} // namespace

TResultChartWidget::TResultChartWidget(TResults &results, const QString &chartName,
                                       const QString &cumulationLabel, QWidget *parent)
    : QWidget(parent), results_(results), chartName_(chartName)
{
    setObjectName(chartName + QStringLiteral("Sheet"));
    const TChartDescription *description = Description();

    chart_ = new TResultChart;
    view_ = new QChartView(chart_, this);
    // A picture, no control: Tab passes it by.
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setObjectName(chartName);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(320, 240);

    auto *controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Show values:"), this));
    // Without a description the list gets no object name.
    values_ = List(description != nullptr ? description->valuesListName : QString(), this);
    controls->addWidget(values_);
    // Only a user's choice (activated) reaches results_, never the changes ShowList makes.
    connect(values_, &QComboBox::activated, this,
            [this](int index) { results_.SelectValues(chartName_, index); });
    // The years list exists only if the description at construction has years entries.
    if (description != nullptr && !description->yearsList.isEmpty()) {
        controls->addSpacing(16);
        controls->addWidget(new QLabel(QStringLiteral("X-axis Max:"), this));
        years_ = List(description->yearsListName, this);
        controls->addWidget(years_);
        connect(years_, &QComboBox::activated, this,
                [this](int index) { results_.SelectYears(chartName_, index); });
    }
    if (!cumulationLabel.isEmpty()) {
        controls->addSpacing(16);
        cumulation_ = new QLabel(this);
        cumulation_->setObjectName(cumulationLabel);
        // On a narrow screen the note takes two lines rather than widen the window.
        cumulation_->setWordWrap(true);
        cumulation_->setToolTip(
            QStringLiteral("Select Cumulative/Non-Cumulative in program setup"));
        controls->addWidget(cumulation_);
    }
    controls->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(controls);
    // Fills the lists and the note from the description right away.
    Refresh();
}

const TChartDescription *TResultChartWidget::Description() const
{
    return results_.Charts().Chart(chartName_);
}

TResultChart *TResultChartWidget::Chart()
{
    // Brings the chart up to date first, since it may lag behind while hidden.
    UpdateChart();
    return chart_;
}

void TResultChartWidget::showEvent(QShowEvent *event)
{
    // Catches up on descriptions that Refresh skipped while the widget was hidden.
    UpdateChart();
    QWidget::showEvent(event);
}

void TResultChartWidget::UpdateChart()
{
    const TChartDescription *description = Description();
    // Show runs only when the description differs from the one shown.
    if (description != nullptr && !(chart_->Description() == *description))
        chart_->Show(*description);
}

void TResultChartWidget::Refresh()
{
    const TChartDescription *description = Description();
    // Without a description nothing changes, including the lists.
    if (description == nullptr)
        return;
    if (isVisible())
        UpdateChart();
    ShowList(values_, description->valuesList, description->valuesIndex);
    if (years_ != nullptr)
        ShowList(years_, description->yearsList, description->yearsIndex);
    // The note's text is looked up by the label's object name.
    if (cumulation_ != nullptr)
        cumulation_->setText(results_.Texts().Text(cumulation_->objectName()));
}
