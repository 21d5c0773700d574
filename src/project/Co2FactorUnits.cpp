/*
 * Converts CO2 factors between lb/kWh and kg/kWh and rounds each result to the decimals its unit
 * keeps.
 */
#include "project/Co2FactorUnits.h"

#include <cmath>

namespace {

double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

double Co2FactorLbToKg(double lbPerKwh)
{
    return Rounded(lbPerKwh * KgPerLb, Co2FactorKgDecimals);
}

double Co2FactorKgToLb(double kgPerKwh)
{
    // Example: 0.4536 kg gives 1.00002 lb and a coarse 1.000, which converts back to 0.4536 kg, so
    // 1.000 is returned. 1.0 kg gives a coarse 2.205, which converts back to 1.0002 kg, so 2.2046
    // is returned instead.
    const double exact = kgPerKwh / KgPerLb;
    const double coarse = Rounded(exact, Co2FactorLbDecimals);
    if (Co2FactorLbToKg(coarse) == Rounded(kgPerKwh, Co2FactorKgDecimals))
        return coarse;
    return Rounded(exact, Co2FactorKgDecimals);
}

double Co2FactorInUnit(double value, bool metric)
{
    return metric ? Co2FactorLbToKg(value) : Co2FactorKgToLb(value);
}
