#pragma once

#include "tools/FormulaTypes.h"

#include <string>
#include <vector>

// The check a field runs when it is left, before its formula.
enum class TFieldCheck
{
    None,
    Efficiency,  // kept between 0.1 and 1
    TorqueSpeed, // 0 or less becomes 1
};

struct TFieldInfo
{
    const char *name; // the control's object name
    TFormula formula;
    double englishDefault;
    double metricDefault;
    int decimals; // shown with this many decimals
    TFieldCheck check;
};

struct TFormulaInfo
{
    const char *resultName; // object name of the result text
    const char *buttonName; // object name of its "&Calculate" button
    // Shown in place of the result when the arithmetic fails; nullptr keeps the
    // previous result instead.
    const char *errorText;
    const char *englishUnit; // begins with a blank; the three-phase units depend on SELAC
    const char *metricUnit;
};

const TFieldInfo &FieldInfo(TFormulaField field);
const TFormulaInfo &FormulaInfo(TFormula formula);
// The input fields of a formula, in the order they are shown.
std::vector<TFormulaField> FormulaFields(TFormula formula);
double DefaultValue(TFormulaField field, TUnitSystem system);

// The unit text of a three-phase result ("" for the plain efficiency and power factor).
const char *AcResultUnit(TAcCalculation calculation);
// The entries of the pressure-unit boxes and of SELAC, in their order.
std::vector<std::string> PressureUnitNames(TUnitSystem system, TPressureBox box);
std::vector<std::string> AcCalculationNames();

// Shown in place of the slip when the full load speed exceeds the synchronous speed.
inline constexpr const char *SlipWarningText =
    "Synchronous Speed must to be greater or equal to Full Load RPM!";
