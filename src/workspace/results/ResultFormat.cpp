/*
 * Turns result numbers into label texts through NumberText and FormatNumber. It also picks the
 * divisor and unit for the energy and CO2 labels from the present value.
 */
#include "workspace/results/ResultFormat.h"

#include "engine/NumberText.h"

#include <cmath>

QString NumberText(double value, int decimals)
{
    return QString::fromStdString(FormatNumber(value, 0, decimals, 0));
}

QString OneOrNoDecimalsText(double value)
{
    // For example, 12.0 gives 0 decimals ("12"), while 12.34 gives 1 decimal.
    return NumberText(value, std::trunc(value) == value ? 0 : 1);
}

QString CurrencyText(const QString &symbol, double value)
{
    return symbol + u' ' + NumberText(value, 0);
}

TColouredText PaybackText(double years)
{
    // Positive infinity is tested first, because it would otherwise also pass the "> 5" test.
    if (std::isinf(years) && years > 0)
        return {QStringLiteral("Never"), TResultColour::Red};
    if (years > 5)
        return {QStringLiteral("> 5 Years"), TResultColour::Blue};
    if (years == 0)
        return {QStringLiteral("Immediately"), TResultColour::Blue};
    return {NumberText(years, 3) + QStringLiteral(" Years"), TResultColour::Blue};
}

TUnitScale EnergyLabelUnit(double presentEnergy, bool autoPowerUnit)
{
    // For example, 1500 with the automatic unit on gives divisor 1000 and " MWh", while exactly
    // 1000 stays in kWh.
    if (autoPowerUnit && presentEnergy > 1000)
        return {1000, QStringLiteral(" MWh")};
    return {1, QStringLiteral(" kWh")};
}

double TonWeight(bool metric)
{
    return metric ? 1000 : 2000;
}

QString WeightName(bool metric)
{
    return metric ? QStringLiteral("Kg") : QStringLiteral("Lbs");
}

TUnitScale WeightLabelUnit(double presentCo2, bool metric)
{
    const double ton = TonWeight(metric);
    // The ton threshold is strict. For example, metric 1500 gives " Ton(s)" with divisor 1000,
    // while English 1500 stays " Lbs".
    if (presentCo2 > ton)
        return {ton, QStringLiteral(" Ton(s)")};
    return {1, u' ' + WeightName(metric)};
}
