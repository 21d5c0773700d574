#pragma once

#include "workspace/results/ResultTexts.h"

#include <QString>

// How the result labels write numbers: always with the locale's separators (the
// separators of FormatNumber), with a fixed number of decimals unless said otherwise.

QString NumberText(double value, int decimals);
// One decimal when the value has a fractional part, else none.
QString OneOrNoDecimalsText(double value);
// The currency symbol, a blank and the value without decimals.
QString CurrencyText(const QString &symbol, double value);

struct TColouredText
{
    QString text;
    TResultColour colour = TResultColour::WindowText;
};

// A payback in years: "Never" in red for a system that never pays back; otherwise, in
// blue, "> 5 Years" above five years, "Immediately" at 0, else three decimals and " Years".
TColouredText PaybackText(double years);

// The unit a family of values is shown in and what divides them into it.
struct TUnitScale
{
    double divisor = 1;
    QString unit;

    bool operator==(const TUnitScale &) const = default;
};

// The energy labels: " kWh", or " MWh" (divided by 1000) when `presentEnergy` exceeds
// 1000 and the automatic power unit is on.
TUnitScale EnergyLabelUnit(double presentEnergy, bool autoPowerUnit);
// The CO2 labels: " Lbs" or " Kg", or " Ton(s)" (divided by 2000 English, 1000 metric)
// when `presentCo2` exceeds a ton.
TUnitScale WeightLabelUnit(double presentCo2, bool metric);
// The weight of a ton in the unit system: 2000 Lbs or 1000 Kg.
double TonWeight(bool metric);
// "Lbs" or "Kg".
QString WeightName(bool metric);
