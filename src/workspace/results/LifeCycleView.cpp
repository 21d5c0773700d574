/*
 * Turns TLifeCycleEconomics results into the texts and chart description that TLifeCycleView
 * carries. CumulativeDiscountedFlows builds the yearly running sums, and the local Chart function
 * draws them as bars, adds a zero line and, when there is a payback time, a vertical payback line.
 * BuildLifeCycleView formats each figure with the project's currency and units, then attaches the
 * chart.
 */
#include "workspace/results/LifeCycleView.h"

#include "workspace/results/ResultFormat.h"

#include <algorithm>

namespace {

const QString NoValue = QStringLiteral("\u2014");
// Above this a rate of return only says that the drive pays for itself at once; the
// number itself is in the export and the JSON.
constexpr double HighestShownIrr = 1000;

QString Scaled(double value, const TUnitScale &scale, int decimals)
{
    // A divisor of 1 skips the division, though the result would be the same. With a divisor of
    // 1000, a value of 12500 becomes 12.5 before formatting with `decimals` places and the scale's
    // unit.
    const double shown = scale.divisor == 1 ? value : value / scale.divisor;
    return NumberText(shown, decimals) + scale.unit;
}

TChartDescription Chart(const TLifeCycleEconomics &economics, const QString &symbol,
                        const QString &title)
{
    TChartDescription chart;
    chart.objectName = QStringLiteral("LifeCycleChart");
    chart.title = QStringLiteral("Cumulative Discounted Cash Flow: ") + title;
    chart.bottomAxis.title = QStringLiteral("Years");
    chart.bottomAxis.automaticMinimum = false;
    chart.bottomAxis.automaticMaximum = false;
    // Bars sit at whole years 0..N, so the axis runs half a year past each end. For example, Years
    // = 10 gives -0.5 to 10.5, and neither end bar is cut off.
    chart.bottomAxis.minimum = -0.5;
    chart.bottomAxis.maximum = economics.Settings.Years + 0.5;
    chart.leftAxis.title = symbol;

    TChartSeries bars;
    bars.objectName = QStringLiteral("DiscountedCashFlow");
    bars.title = QStringLiteral("Cumulative discounted cash flow");
    bars.kind = TSeriesKind::Bar;
    bars.markFormat = QStringLiteral("#,##0");
    bars.barWidthPercent = 70;
    const std::vector<double> cumulative = CumulativeDiscountedFlows(economics);
    for (std::size_t t = 0; t < cumulative.size(); ++t)
        bars.points.push_back(
            {static_cast<double>(t), cumulative[t], NumberText(cumulative[t], 0)});

    TChartSeries zero;
    zero.objectName = QStringLiteral("DiscountedCashFlowZero");
    zero.kind = TSeriesKind::FastLine;
    // A flat line at zero across the full axis range, against which bars above or below show gain
    // or loss.
    zero.points = {{-0.5, 0, {}}, {economics.Settings.Years + 0.5, 0, {}}};

    chart.series = {bars, zero};
    if (economics.DiscountedPayback) {
        // A vertical line through the whole range of the bars at the payback time.
        const auto [low, high] = std::minmax_element(cumulative.begin(), cumulative.end());
        TChartSeries payback;
        payback.objectName = QStringLiteral("DiscountedPaybackYear");
        payback.title = QStringLiteral("Discounted payback");
        payback.kind = TSeriesKind::Line;
        const double at = *economics.DiscountedPayback;
        // Clamping the ends against 0 makes the line cross the zero line even when all bars lie on
        // one side. For example, bars {-5000, -2000, 1500} with payback 1.6 give a line at x = 1.6
        // from -5000 to 1500.
        payback.points = {{at, std::min(*low, 0.0), {}}, {at, std::max(*high, 0.0), {}}};
        chart.series.push_back(payback);
    }
    return chart;
}

} // namespace

std::vector<double> CumulativeDiscountedFlows(const TLifeCycleEconomics &economics)
{
    std::vector<double> cumulative;
    // Year t's flow is divided by (1 + rate/100)^t, and year 0 is not discounted. For example, at
    // 5 % the flows {-1000, 300, 300} give -1000, -714.29 and -442.18. No cash flows give an empty
    // vector.
    const double factor = 1 + economics.Settings.DiscountRate / 100;
    double discount = 1;
    double running = 0;
    for (double flow : economics.CashFlows) {
        running += flow / discount;
        cumulative.push_back(running);
        discount *= factor;
    }
    return cumulative;
}

TLifeCycleView BuildLifeCycleView(const TLifeCycleEconomics &economics,
                                  const TLifeCycleUnits &units, const QString &title)
{
    TLifeCycleView view;
    view.economics = economics;
    const TEconomicsSettings &s = economics.Settings;
    view.npv = CurrencyText(units.currencySymbol, economics.Npv);
    // The comparison is strict, so an IRR of exactly 1000 is still shown as a number.
    if (!economics.Irr)
        view.irr = NoValue;
    else if (*economics.Irr > HighestShownIrr)
        view.irr = QStringLiteral("> ") + NumberText(HighestShownIrr, 0) + QStringLiteral(" %");
    else
        view.irr = NumberText(*economics.Irr, 1) + QStringLiteral(" %");
    // The fallback cites the period. For example, Years = 20 without a payback reads "> 20 Years".
    view.discountedPayback =
        economics.DiscountedPayback
            ? NumberText(*economics.DiscountedPayback, 2) + QStringLiteral(" Years")
            : QStringLiteral("> %1 Years").arg(s.Years);
    // The unit scale is chosen from the value itself; energy is shown with no decimals and CO2
    // with two.
    view.lifetimeEnergy =
        Scaled(economics.LifetimeEnergySavings,
               EnergyLabelUnit(economics.LifetimeEnergySavings, units.autoPowerUnit), 0);
    view.lifetimeCo2 = Scaled(economics.LifetimeCo2Savings,
                              WeightLabelUnit(economics.LifetimeCo2Savings, units.metric), 2);
    // The multi-argument arg fills %2 and %3 in one pass, so a "%" inside a formatted number is
    // not substituted again.
    view.settings = QStringLiteral("%1 years, discount rate %2 %, energy price escalation %3 % "
                                   "per year")
                        .arg(s.Years)
                        .arg(NumberText(s.DiscountRate, 1), NumberText(s.Escalation, 1));
    view.chart = Chart(economics, units.currencySymbol, title);
    return view;
}
