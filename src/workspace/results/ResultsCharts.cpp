/*
 * FillCharts rebuilds every result chart from its design state for one system and the project. It
 * plots the system's per-level values and picks each axis unit from the largest bar that will be
 * drawn. The result is stored as the printed charts before any user choice is applied. Four charts
 * then take back the "Show values:" and "X-axis Max:" choices of the charts the window showed
 * before, and the new set replaces them. The helpers decide scaling (AnyBarAbove), the comparison
 * lists (ComparePresentToDrive) and two-series plotting (PlotBoth).
 */
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"
#include "workspace/charts/ChartPlotting.h"
#include "workspace/results/ResultFormat.h"
#include "workspace/results/Results.h"

namespace {

// Flow share and time share per level; both are indexed alike.
struct TLevels
{
    TChartLevelValues flow;
    TChartLevelValues time;
};

// True when a level that draws a bar (flow and time share above 0) holds a value above
// `limit` in one of the series.
bool AnyBarAbove(const TLevels &levels, double limit, const TChartLevelValues &a,
                 const TChartLevelValues *b = nullptr)
{
    // Expects a, b and time to have at least as many entries as flow.
    for (std::size_t i = 0; i < levels.flow.size(); ++i) {
        // A level without flow or time draws no bar, so it does not decide the unit; e.g. 5000 kWh
        // at a level with 0 % time leaves the axis in kWh.
        if (!(levels.flow[i] > 0 && levels.time[i] > 0))
            continue;
        if (a[i] > limit || (b != nullptr && (*b)[i] > limit))
            return true;
    }
    return false;
}

// Rebuilds the "Show values:" list of a chart of the present system against the drive,
// with "None" chosen, and names its present-system series.
void ComparePresentToDrive(TChartDescription &chart, const QString &presentTitle)
{
    // Series 0 is the present system; its title carries the trailing space FillCharts adds.
    chart.series[0].title = presentTitle;
    chart.valuesList = {QStringLiteral("None"), QStringLiteral("Adjustable Frequency Drive"),
                        presentTitle};
    // Index 0 is "None".
    SelectChartValues(chart, 0);
}

void PlotBoth(TChartDescription &chart, const TLevels &levels, double divisor,
              const TChartLevelValues &present, const TChartLevelValues &drive)
{
    const TFeatureSwitches &switches = FeatureSwitches();
    // Both series use the same levels and divisor, so their bars stay comparable.
    PlotBars(&chart, &chart.series[0], levels.flow, divisor, present, levels.time, switches);
    PlotBars(&chart, &chart.series[1], levels.flow, divisor, drive, levels.time, switches);
}

} // namespace

// The charts start from their design state every time. The report prints them so; the
// window keeps the choices the user made in the one-series "Show values:" lists and the
// "X-axis Max:" lists.
void TResults::FillCharts(const TNrxEnergySystemAnalysis &system, const QString &projectName)
{
    TResultCharts charts = DesignResultCharts();

    const TFeatureSwitches &switches = FeatureSwitches();
    const QString systemText = texts_.Text(QStringLiteral("SystemIdLabel"));
    // The present system's title is the flow type text, or the system type when that is empty.
    QString presentTitle = texts_.Text(QStringLiteral("FlowType"));
    if (presentTitle.isEmpty())
        presentTitle = texts_.Text(QStringLiteral("SystemType"));
    presentTitle += u' ';
    const TLevels levels{system.FlowPercentValues(), system.FlowTimeValues()};
    const bool automatic = project_.Globals.AutoPowerUnit;
    const QString currency = project_.CurrencySymbol();

    {
        TChartDescription &chart = charts.co2Emissions;
        const TChartLevelValues present = system.Co2Values(PresentMethod);
        const TChartLevelValues drive = system.Co2Values(DriveMethod);
        const double ton = TonWeight(Metric());
        double divisor = 1;
        QString unit = u' ' + WeightName(Metric());
        // Switches to tons whenever a drawn bar of either series exceeds one ton in the current
        // weight unit. Unlike the energy and power charts, this ignores AutoPowerUnit.
        if (AnyBarAbove(levels, ton, present, &drive)) {
            divisor = ton;
            unit = QStringLiteral(" Ton(s)/") +
                   (Metric() ? QStringLiteral("Metric") : QStringLiteral("US"));
        }
        chart.title = QStringLiteral("CO2 Emissions: ") + systemText;
        chart.leftAxis.title = QStringLiteral("CO2 Emissions (") + unit + u')';
        ComparePresentToDrive(chart, presentTitle);
        PlotBoth(chart, levels, divisor, present, drive);
    }
    {
        charts.dutyCycle.title = QStringLiteral("Duty Cycle: ") + systemText;
        // The time share is both the plotted value and the time argument. The step-3 duty cycle is
        // plotted the same way.
        PlotBars(&charts.dutyCycle, &charts.dutyCycle.series[0], levels.flow, 1, levels.time,
                 levels.time, switches);
        PlotBars(&charts.step3DutyCycle, &charts.step3DutyCycle.series[0], levels.flow, 1,
                 levels.time, levels.time, switches);
    }
    {
        TChartDescription &chart = charts.energySavings;
        const TChartLevelValues savings = system.EnergyDifferenceValues(PresentMethod);
        // Scaling happens only with the automatic unit; e.g. a drawn bar of 1500 kWh makes the
        // axis MWh and the bar 1.5.
        const bool mega = automatic && AnyBarAbove(levels, 1000, savings);
        chart.title = QStringLiteral("Annual Energy Savings: ") + systemText;
        chart.leftAxis.title = mega ? QStringLiteral("Power (MWh)") : QStringLiteral("Power (kWh)");
        PlotBars(&chart, &chart.series[0], levels.flow, mega ? 1000 : 1, savings, levels.time,
                 switches);
    }
    {
        TChartDescription &chart = charts.energyUsage;
        const TChartLevelValues present = system.EnergyValues(PresentMethod);
        const TChartLevelValues drive = system.EnergyValues(DriveMethod);
        const bool mega = automatic && AnyBarAbove(levels, 1000, present, &drive);
        chart.title = QStringLiteral("Annual Energy Usage: ") + systemText;
        chart.leftAxis.title = mega ? QStringLiteral("Power (MWh)") : QStringLiteral("Power (kWh)");
        ComparePresentToDrive(chart, presentTitle);
        PlotBoth(chart, levels, mega ? 1000 : 1, present, drive);
    }
    {
        TChartDescription &chart = charts.payback;
        chart.title = QStringLiteral("Simple Payback: ") + systemText;
        PlotPayback(&chart, &chart.series[0], &chart.series[1],
                    system.NetCashFlowValues(PresentMethod), currency);
    }
    {
        TChartDescription &chart = charts.powerRequired;
        const TChartLevelValues present = system.PowerValues(PresentMethod);
        const TChartLevelValues drive = system.PowerValues(DriveMethod);
        const bool mega = automatic && AnyBarAbove(levels, 1000, present, &drive);
        chart.title = QStringLiteral("Power Required: ") + systemText;
        chart.leftAxis.title = mega ? QStringLiteral("Power (MW)") : QStringLiteral("Power (kW)");
        ComparePresentToDrive(chart, presentTitle);
        PlotBoth(chart, levels, mega ? 1000 : 1, present, drive);
    }
    {
        TChartDescription &chart = charts.projectPayback;
        chart.title = QStringLiteral("Simple Payback: ") + projectName;
        PlotPayback(&chart, &chart.series[0], &chart.series[1],
                    analysis_.NetCashFlowTotalValues(PresentMethod), currency);
    }
    // Taken before the window's choices are restored, so the report prints the default view.
    printedCharts_ = charts;
    // Only these four charts take back earlier choices. The three comparison charts keep the
    // "None" that ComparePresentToDrive chose.
    for (TChartDescription *chart :
         {&charts.dutyCycle, &charts.energySavings, &charts.payback, &charts.projectPayback}) {
        // charts_ always holds a full set from DesignResultCharts, so each objectName is found
        // there.
        const TChartDescription *before = charts_.Chart(chart->objectName);
        SelectChartValues(*chart, before->valuesIndex);
        if (!chart->yearsList.isEmpty())
            SelectChartYears(*chart, before->yearsIndex);
    }
    // Replaced last, so the lookups above read the choices of the charts shown before.
    charts_ = std::move(charts);
}
