/*
 * Builds the descriptions of the result charts and changes them when a list entry is chosen. Small
 * helpers assemble bar and payback descriptions from shared parts, and DesignResultCharts fills
 * one TResultCharts with them. Lookup by design name walks the report charts first and the step-3
 * chart last. SelectChartValues and SelectChartYears turn a list index into series mark visibility
 * or a fixed bottom-axis end, and leave the description alone when the index is outside its list.
 */
#include "workspace/charts/ResultCharts.h"

#include <utility>

namespace {

// Every bar series built by Bars gets this whole-number, thousands-grouped mark format; series
// built by Line leave markFormat at its default.
const QString BarMarkFormat = QStringLiteral("#,##0");
const QString DriveTitle = QStringLiteral("Adjustable Frequency Drive");
// Index into YearsEntries: entry 4 is "5 Years", which SelectChartYears turns into a bottom-axis
// maximum of 5.
constexpr int FiveYearsIndex = 4;

// Without a title the series stays untitled, as the present-system series of the two-series charts
// does.
TChartSeries Bars(const QString &objectName, const QString &title = QString())
{
    TChartSeries series;
    series.objectName = objectName;
    series.title = title;
    series.kind = TSeriesKind::Bar;
    series.markFormat = BarMarkFormat;
    return series;
}

// The caller picks Line or FastLine; no mark format is set, unlike Bars.
TChartSeries Line(const QString &objectName, const QString &title, TSeriesKind kind)
{
    TChartSeries series;
    series.objectName = objectName;
    series.title = title;
    series.kind = kind;
    return series;
}

// Flow levels run along the bottom of every bar chart; the axis increment is what
// snapping rounds the range to.
TChartDescription BarChart(const QString &objectName, const QString &leftTitle)
{
    TChartDescription chart;
    chart.objectName = objectName;
    chart.leftAxis.title = leftTitle;
    chart.bottomAxis.title = QStringLiteral("Flow (%)");
    chart.bottomAxis.increment = 10;
    return chart;
}

// The list is "None" followed by the one entry, so under SelectChartValues entry 1 shows the
// series' marks and entry 0 hides them.
TChartDescription OneSeriesBarChart(const QString &objectName, const QString &leftTitle,
                                    TChartSeries series, const QString &valuesListName,
                                    const QString &valuesEntry)
{
    TChartDescription chart = BarChart(objectName, leftTitle);
    chart.series.push_back(std::move(series));
    chart.valuesListName = valuesListName;
    chart.valuesList = {QStringLiteral("None"), valuesEntry};
    return chart;
}

// Series order matters: SelectChartValues treats series 0 as the present system and series 1 as
// the drive, and recognises this layout by two series with a bar first.
TChartDescription TwoSeriesBarChart(const QString &objectName, const QString &leftTitle,
                                    const QString &presentSeries, const QString &driveSeries,
                                    const QString &valuesListName)
{
    TChartDescription chart = BarChart(objectName, leftTitle);
    chart.series.push_back(Bars(presentSeries));
    chart.series.push_back(Bars(driveSeries, DriveTitle));
    chart.valuesListName = valuesListName;
    chart.valuesList = {QStringLiteral("None"), DriveTitle};
    return chart;
}

// Yields "1 Year", "2 Years" up to "5 Years": five entries where index i stands for i + 1 years.
QStringList YearsEntries()
{
    QStringList entries = {QStringLiteral("1 Year")};
    for (int years = 2; years <= 5; ++years)
        entries << QString::number(years) + QStringLiteral(" Years");
    return entries;
}

// A titled "Savings" line plus an untitled fast line, with no left-axis title and no bottom-axis
// increment, unlike the bar charts.
TChartDescription PaybackChart(const QString &objectName, const QString &lineName,
                               const QString &zeroName, const QString &valuesListName,
                               const QString &yearsListName)
{
    TChartDescription chart;
    chart.objectName = objectName;
    chart.bottomAxis.title = QStringLiteral("Years");
    chart.series.push_back(Line(lineName, QStringLiteral("Savings"), TSeriesKind::Line));
    chart.series.push_back(Line(zeroName, QString(), TSeriesKind::FastLine));
    chart.valuesListName = valuesListName;
    chart.valuesList = {QStringLiteral("None"), QStringLiteral("Payback")};
    chart.yearsListName = yearsListName;
    chart.yearsList = YearsEntries();
    // Must follow the yearsList assignment, since the range check would otherwise reject index 4
    // and leave the axis automatic.
    SelectChartYears(chart, FiveYearsIndex);
    return chart;
}

} // namespace

// The pointers point into this object, so they live only as long as it does; a copy of
// TResultCharts answers with pointers into the copy.
std::vector<const TChartDescription *> TResultCharts::ReportCharts() const
{
    return {&payback,      &dutyCycle,     &powerRequired, &energyUsage,
            &co2Emissions, &energySavings, &projectPayback};
}

// Shares the const lookup; the result points into this non-const object, so dropping const on it
// gives back a pointer the caller may change.
TChartDescription *TResultCharts::Chart(const QString &objectName)
{
    return const_cast<TChartDescription *>(std::as_const(*this).Chart(objectName));
}

// Report charts are searched first, then the step-3 chart; a name matching none gives nullptr, and
// with a repeated name the first in report order wins.
const TChartDescription *TResultCharts::Chart(const QString &objectName) const
{
    for (const TChartDescription *chart : ReportCharts()) {
        if (chart->objectName == objectName)
            return chart;
    }
    return step3DutyCycle.objectName == objectName ? &step3DutyCycle : nullptr;
}

TResultCharts DesignResultCharts()
{
    TResultCharts charts;
    const QString power = QStringLiteral("Power (kW)");
    const QString energy = QStringLiteral("Power (kWh)");
    charts.dutyCycle =
        OneSeriesBarChart(QStringLiteral("DutyChart3"), QStringLiteral("Time (%)"),
                          Bars(QStringLiteral("DutySeries2")), QStringLiteral("DutyCycleValue"),
                          QStringLiteral("Duty Cycle"));
    charts.payback = PaybackChart(QStringLiteral("PaybackChart1"), QStringLiteral("PaybackChart"),
                                  QStringLiteral("PaybackNull"), QStringLiteral("PaybackValues"),
                                  QStringLiteral("YearsCombo"));
    charts.powerRequired = TwoSeriesBarChart(
        QStringLiteral("PowerChart1"), power, QStringLiteral("PowerRequired_Compare"),
        QStringLiteral("PowerRequired_Drive"), QStringLiteral("PowerRequiredValues"));
    charts.energyUsage = TwoSeriesBarChart(
        QStringLiteral("PowerChart2"), energy, QStringLiteral("PowerRequired_Anu_Compare"),
        QStringLiteral("PowerRequired_Anu_Drive"), QStringLiteral("AnnualEnergyValues"));
    charts.energySavings =
        OneSeriesBarChart(QStringLiteral("SaveChart"), energy,
                          Bars(QStringLiteral("SavingsChart"), QStringLiteral("Savings ")),
                          QStringLiteral("EnergySavingsValues"), QStringLiteral("Energy Savings"));
    charts.co2Emissions = TwoSeriesBarChart(
        QStringLiteral("Co2Chart"), QStringLiteral("CO2 Emissions ( Lbs)"),
        QStringLiteral("Co2_Required_Anu_Compare"), QStringLiteral("Co2_Required_Anu_Drive"),
        QStringLiteral("AnnualCo2Values"));
    charts.projectPayback =
        PaybackChart(QStringLiteral("PaybackChart2"), QStringLiteral("PaybackChart2Total"),
                     QStringLiteral("PaybackNull2"), QStringLiteral("PaybackVal2"),
                     QStringLiteral("YearsCombo2"));
    // The step-3 chart gets no values or years list, so both Select functions ignore every index
    // for it.
    charts.step3DutyCycle = BarChart(QStringLiteral("chtDutyCycle"), QStringLiteral("Time (%)"));
    charts.step3DutyCycle.series.push_back(Bars(QStringLiteral("brsDutyCycle")));
    return charts;
}

void SelectChartValues(TChartDescription &chart, int index)
{
    // Also covers charts with an empty list: any index fails here and nothing changes.
    if (index < 0 || index >= chart.valuesList.size())
        return;
    chart.valuesIndex = index;
    // Payback charts also have two series, but their first is a line, so they take the else
    // branch: only the savings line toggles and the zero line is never touched. Example: a payback
    // chart with index 1 ("Payback") shows the savings marks.
    if (chart.series.size() == 2 && chart.series[0].kind == TSeriesKind::Bar) {
        chart.series[0].marksVisible = index == 2;
        chart.series[1].marksVisible = index == 1;
    } else if (!chart.series.empty()) {
        chart.series[0].marksVisible = index == 1;
    }
}

void SelectChartYears(TChartDescription &chart, int index)
{
    // Bar charts have an empty years list, so this returns for them and their axis stays
    // automatic.
    if (index < 0 || index >= chart.yearsList.size())
        return;
    chart.yearsIndex = index;
    // The axis must stop choosing its own end, or the maximum below would have no effect; index 0
    // gives 1 year, index 4 gives 5.
    chart.bottomAxis.automaticMaximum = false;
    chart.bottomAxis.maximum = index + 1;
}
