/*
 * Converts motor power between HP and kW by the factor the kind selects and kW to kVA by the power
 * factor, and gives a default motor efficiency by size.
 */
#include "engine/Units.h"

#include "engine/FeatureSwitches.h"

#include <limits>

double HpToKw(int kind, double x)
{
    return x * (kind == PowerKindCalculation ? HpToKwCalculation : HpToKwRating);
}

double KwToHp(int kind, double x)
{
    return x / (kind == PowerKindCalculation ? HpToKwCalculation : HpToKwRating);
}

double KwToKva(double powerFactor, double x)
{
    if (powerFactor == 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    return x / powerFactor;
}

double DefaultMotorEfficiency(double hp)
{
    if (IsDisabled(TFeature::MotorDefaults))
        return 0.0;
    // Each band includes its top: 5 HP gives 0.879, 5.5 HP gives 0.915.
    if (hp <= 5)
        return 0.879;
    if (hp <= 15)
        return 0.915;
    if (hp <= 40)
        return 0.936;
    if (hp <= 100)
        return 0.945;
    if (hp <= 200)
        return 0.952;
    return 0.958;
}
