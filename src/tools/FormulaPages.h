#pragma once

#include "tools/FormulaTypes.h"

#include <vector>

// What the pages of a formulas window show: the groups of each page with their
// captions, fields and unit texts. The windows build their controls from this.

// Where a row's unit goes: a fixed text, or one of the pressure-unit boxes.
enum class TRowUnit
{
    Text,
    FanPressureBox,  // PRESSURE1
    PumpPressureBox, // PRESSURE2
};

struct TFormulaRow
{
    const char *caption;
    TFormulaField field;
    TRowUnit unit;
    const char *englishUnit; // "" for none
    const char *metricUnit;
};

struct TFormulaGroup
{
    const char *title;
    TFormula formula;
    std::vector<TFormulaRow> rows;
};

struct TFormulaPage
{
    const char *englishTitle;
    const char *metricTitle;
    std::vector<TFormulaGroup> groups;
};

const std::vector<TFormulaPage> &FormulaPages();

inline constexpr const char *EnglishWindowTitle = "Useful Formulas (English Units)";
inline constexpr const char *MetricWindowTitle = "Useful Formulas (Metric Units)";
inline constexpr const char *AcChoiceCaption = "Select Calculation";
