// What the window shows of a binned log: the figures, the series over time and the
// ten-row histogram.
#include "workspace/editor/DutyCycle.h"
#include "workspace/editor/DutyLogWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QGraphicsLayout>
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
constexpr std::ptrdiff_t MaxLines = 100;

QChart *NewChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    return chart;
}

// Ticks at 0, half and the top, which are whole tens as the tops are multiples of 20.
QValueAxis *PercentAxis(const QString &title, int maximum)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(0, maximum);
    // Three ticks stay readable however small the chart gets.
    axis->setTickCount(3);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

} // namespace

void TDutyLogWindow::ClearOutcome()
{
    result_.reset();
    apply_->setEnabled(false);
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
    // Small enough that the window fits a small screen; the charts take what room is left.
    const int height = 10 * fontMetrics().height();
    for (QChartView *view : {seriesView_, histogramView_}) {
        view->setMinimumSize(2 * height, height);
        layout->addWidget(view, 1);
    }
    return charts;
}

void TDutyLogWindow::ShowOutcome(const TDutyLogOutcome &outcome, const TDutyLogSettings &settings)
{
    ClearOutcome();
    if (!outcome.result) {
        ShowProblem(QString::fromStdString(outcome.error));
        return;
    }
    result_ = outcome.result;
    // Apply stays open, but the user sees what the rows leave out before taking them.
    QStringList warnings;
    for (const std::string &warning : result_->warnings)
        warnings << QStringLiteral("Warning: ") + QString::fromStdString(warning);
    message_->setText(warnings.join(u'\n'));
    apply_->setEnabled(true);
    for (const TDutyLogFigure &figure : DutyLogFigures(*result_)) {
        auto *value = new QLabel(QString::fromStdString(figure.value));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figures_->addRow(QString::fromStdString(figure.label) + u':', value);
    }
    fullScale_->setPlaceholderText(QString::fromStdString(LogDecimalText(result_->fullScale)));

    QChart *series = NewChart(QStringLiteral("Flow over time"));
    auto *hours = new QValueAxis;
    hours->setTitleText(QStringLiteral("Hours from the first sample"));
    hours->setLabelFormat(QStringLiteral("%.0f"));
    series->addAxis(hours, Qt::AlignBottom);
    QValueAxis *flow = PercentAxis(QStringLiteral("Flow (%)"), 100);
    series->addAxis(flow, Qt::AlignLeft);
    const std::vector<TDutyLogPlotPoint> points = session_.Plot(settings, PlotPoints);
    // Each stretch between gaps its own line, so no line is drawn across a gap; a log
    // with a great many gaps is drawn as one line rather than as countless series.
    const bool breakAtGaps =
        std::count_if(points.begin(), points.end(),
                      [](const TDutyLogPlotPoint &p) { return p.afterGap; }) < MaxLines;
    QLineSeries *line = nullptr;
    const QColor colour = QColor::fromRgb(static_cast<QRgb>(RgbOf(TDutyCycleColour::Blue)));
    for (const TDutyLogPlotPoint &point : points) {
        if (line == nullptr || (point.afterGap && breakAtGaps)) {
            line = new QLineSeries;
            line->setColor(colour);
            series->addSeries(line);
            line->attachAxis(hours);
            line->attachAxis(flow);
        }
        line->append(point.seconds / 3600.0, point.flowPercent);
    }
    hours->setRange(0, std::max(points.empty() ? 0.0 : points.back().seconds / 3600.0, 1.0));
    seriesView_->setChart(series);

    QChart *histogram = NewChart(QStringLiteral("Duty cycle"));
    auto *bars = new QBarSet(QStringLiteral("Time (%)"));
    QStringList flows;
    int highest = 0;
    for (int row = 0; row < DutyLogRowCount; ++row) {
        const int share = result_->timePercent[static_cast<std::size_t>(row)];
        bars->append(share);
        highest = std::max(highest, share);
        flows << QString::number(DutyLogRowFlow(row));
    }
    auto *barSeries = new QBarSeries;
    bars->setColor(QColor::fromRgb(static_cast<QRgb>(RgbOf(TDutyCycleColour::Blue))));
    barSeries->append(bars);
    barSeries->setLabelsVisible(true);
    barSeries->setLabelsFormat(QStringLiteral("@value"));
    histogram->addSeries(barSeries);
    auto *levels = new QBarCategoryAxis;
    levels->append(flows);
    levels->setTitleText(QStringLiteral("Flow (%)"));
    // Ten labels side by side: a size smaller, so that narrow charts still show them.
    QFont small = levels->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    levels->setLabelsFont(small);
    histogram->addAxis(levels, Qt::AlignBottom);
    const int top = std::min(100, (highest / 20 + 1) * 20);
    QValueAxis *time = PercentAxis(QStringLiteral("Time (%)"), top);
    histogram->addAxis(time, Qt::AlignLeft);
    barSeries->attachAxis(levels);
    barSeries->attachAxis(time);
    histogramView_->setChart(histogram);
}
