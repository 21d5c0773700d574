#pragma once

#include "tools/FormulaTypes.h"

// A value after an input check, and whether the check had to change it.
struct TCheckedValue
{
    double value = 0;
    bool changed = false;
};

// Efficiencies and power factors are kept between 0.1 and 1.
TCheckedValue ClampEfficiency(double value);
// The speed of the torque formula must be positive; 0 or less becomes 1.
TCheckedValue ClampTorqueSpeed(double value);
// A motor has an even number of poles, at least 2: the count is rounded (halves away
// from zero), 1 or less becomes 2, an odd count goes up by one, or down to 98 where
// that would reach 100.
TCheckedValue CorrectPoleCount(double poles);

// Whether a three-phase input field takes part in the selected calculation; fields
// outside the three-phase formula are always enabled.
bool IsFieldEnabled(TFormulaField field, TAcCalculation calculation);
