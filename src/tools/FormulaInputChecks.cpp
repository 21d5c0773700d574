/*
 * Input corrections for the formulas window, each returning the corrected value and whether it
 * changed. The file also holds the rule for which three-phase fields take part in each
 * calculation.
 */
#include "tools/FormulaInputChecks.h"

#include <cmath>

namespace {
constexpr double LowestEfficiency = 0.1;
constexpr double HighestEfficiency = 1.0;
constexpr double HighestPoleCount = 98.0;
} // namespace

TCheckedValue ClampEfficiency(double value)
{
    // A NaN passes both comparisons and comes back unchanged.
    if (value < LowestEfficiency)
        return {LowestEfficiency, true};
    if (value > HighestEfficiency)
        return {HighestEfficiency, true};
    return {value, false};
}

TCheckedValue ClampTorqueSpeed(double value)
{
    if (value <= 0)
        return {1.0, true};
    return {value, false};
}

TCheckedValue CorrectPoleCount(double poles)
{
    // Written as a negation so that NaN also becomes 2.
    if (!(poles > 1))
        return {2.0, true};
    // The field shows whole poles, so the speed is worked out from the count shown.
    double count = std::round(poles);
    // Example: 4.6 rounds to 5, which is odd and becomes 6. 99 becomes 100 and is then set to 98.
    if (std::fmod(count, 2.0) != 0) {
        count += 1;
        if (count >= 100)
            count = HighestPoleCount;
    }
    // changed is also true when only the rounding moved the value, as from 4.2 to 4.
    return {count, count != poles};
}

bool IsFieldEnabled(TFormulaField field, TAcCalculation calculation)
{
    using enum TAcCalculation;
    switch (field) {
    case TFormulaField::VOLT5:
        return true;
    case TFormulaField::CURR5:
        // The Amperes calculation yields the current, so CURR5 is not one of its inputs.
        return calculation != Amperes;
    case TFormulaField::HP5:
        return calculation == Amperes || calculation == Efficiency || calculation == PowerFactor;
    case TFormulaField::PF5:
        return calculation == Amperes || calculation == Efficiency || calculation == HorsePower ||
               calculation == Kilowatts;
    case TFormulaField::EFF5:
        return calculation == Amperes || calculation == PowerFactor || calculation == HorsePower ||
               calculation == Kilowatts;
    default:
        return true;
    }
}
