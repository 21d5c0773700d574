// What the window shows of a binned log: the figures, the series over time and the
// ten-row histogram.
#include "workspace/DutyLogWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

// Enough points for a smooth line across any screen; a year of minutes would stall it.
constexpr std::size_t PlotPoints = 2000;

// Every chart starts with its legend hidden and 4-pixel margins; ClearOutcome and ShowOutcome both
// build their charts here.
QChart *NewChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// A value axis from 0 to `maximum` whose labels show whole numbers.
QValueAxis *PercentAxis(const QString &title, double maximum)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(0, maximum);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

} // namespace

// Drops the held result, disables Apply, empties the figures form and puts blank charts with the
// same titles into both views.
void TDutyLogWindow::ClearOutcome()
{
    result_.reset();
    apply_->setEnabled(false);
    // Removing row 0 until the count reaches zero takes out each row of the form.
    while (figures_->rowCount() > 0)
        figures_->removeRow(0);
    seriesView_->setChart(NewChart(QStringLiteral("Flow over time")));
    histogramView_->setChart(NewChart(QStringLiteral("Duty cycle")));
}

QWidget *TDutyLogWindow::BuildCharts()
{
    auto *charts = new QWidget(this);
    auto *layout = new QVBoxLayout(charts);
    layout->setContentsMargins(0, 0, 0, 0);
    seriesView_ = new QChartView(charts);
    seriesView_->setObjectName(QStringLiteral("chtDutyLog_Series"));
    seriesView_->setRenderHint(QPainter::Antialiasing);
    histogramView_ = new QChartView(charts);
    histogramView_->setObjectName(QStringLiteral("chtDutyLog_Histogram"));
    histogramView_->setRenderHint(QPainter::Antialiasing);
    // Both views need at least 14 text lines of height and twice that in width, and they get equal
    // stretch so they share any extra height.
    const int height = 14 * fontMetrics().height();
    for (QChartView *view : {seriesView_, histogramView_}) {
        view->setMinimumSize(2 * height, height);
        layout->addWidget(view, 1);
    }
    return charts;
}

void TDutyLogWindow::ShowOutcome(const TDutyLogOutcome &outcome, const TDutyLogSettings &settings)
{
    // Clearing first means a failed run leaves no figures or charts of an earlier result beside
    // the problem message.
    ClearOutcome();
    if (!outcome.result) {
        ShowProblem(QString::fromStdString(outcome.error));
        return;
    }
    message_->clear();
    result_ = outcome.result;
    apply_->setEnabled(true);
    for (const TDutyLogFigure &figure : DutyLogFigures(*result_)) {
        auto *value = new QLabel(QString::fromStdString(figure.value));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figures_->addRow(QString::fromStdString(figure.label) + u':', value);
    }
    // The computed full scale goes in as placeholder text, so the field shows it only while
    // nothing has been typed.
    fullScale_->setPlaceholderText(QString::fromStdString(LogDecimalText(result_->fullScale)));

    QChart *series = NewChart(QStringLiteral("Flow over time"));
    auto *line = new QLineSeries;
    double lastHour = 0;
    // Plot receives PlotPoints as its point budget; lastHour ends as the hour of the last point,
    // seconds / 3600, so 7200 s gives 2.
    for (const TDutyLogPlotPoint &point : session_.Plot(settings, PlotPoints)) {
        lastHour = point.seconds / 3600.0;
        line->append(lastHour, point.flowPercent);
    }
    series->addSeries(line);
    auto *hours = new QValueAxis;
    hours->setTitleText(QStringLiteral("Hours from the first sample"));
    // The hour axis spans at least one hour, so a log shorter than an hour, or one with no points,
    // still gets a usable range.
    hours->setRange(0, std::max(lastHour, 1.0));
    hours->setLabelFormat(QStringLiteral("%.0f"));
    series->addAxis(hours, Qt::AlignBottom);
    QValueAxis *flow = PercentAxis(QStringLiteral("Flow (%)"), 100);
    series->addAxis(flow, Qt::AlignLeft);
    line->attachAxis(hours);
    line->attachAxis(flow);
    seriesView_->setChart(series);

    QChart *histogram = NewChart(QStringLiteral("Duty cycle"));
    auto *bars = new QBarSet(QStringLiteral("Time (%)"));
    QStringList flows;
    int highest = 0;
    // One bar per row, DutyLogRowCount in all, each labelled on the category axis with its row's
    // flow value.
    for (int row = 0; row < DutyLogRowCount; ++row) {
        const int share = result_->timePercent[static_cast<std::size_t>(row)];
        bars->append(share);
        highest = std::max(highest, share);
        flows << QString::number(DutyLogRowFlow(row));
    }
    auto *barSeries = new QBarSeries;
    barSeries->append(bars);
    barSeries->setLabelsVisible(true);
    barSeries->setLabelsFormat(QStringLiteral("@value"));
    histogram->addSeries(barSeries);
    auto *levels = new QBarCategoryAxis;
    levels->append(flows);
    levels->setTitleText(QStringLiteral("Flow (%)"));
    histogram->addAxis(levels, Qt::AlignBottom);
    // Rounds the tallest bar up to the next multiple of ten above it, leaving room over the bars;
    // a highest share of 37 gives 40, and 40 gives 50.
    QValueAxis *time = PercentAxis(QStringLiteral("Time (%)"), (highest / 10 + 1) * 10);
    histogram->addAxis(time, Qt::AlignLeft);
    barSeries->attachAxis(levels);
    barSeries->attachAxis(time);
    histogramView_->setChart(histogram);
}
