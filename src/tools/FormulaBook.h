#pragma once

#include "tools/FormulaTypes.h"

#include <array>
#include <string>

// The state and behaviour of one formulas window without its widgets: the stored
// value of every input field, the selected units, the three-phase choice and the
// result texts. The window hands in the texts its fields show; every event reads the
// fields of the formula concerned into the stored values, computes, and leaves the
// stored values for the window to show again. Beeps and warnings go through
// UserMessages().
class TFormulaBook
{
public:
    using TFieldTexts = std::array<std::string, FormulaFieldCount>;

    explicit TFormulaBook(TUnitSystem system);

    TUnitSystem System() const { return system_; }
    double Value(TFormulaField field) const { return values_[Index(field)]; }
    int PressureUnit(TPressureBox box) const;
    TAcCalculation AcCalculation() const { return acCalculation_; }
    // Empty until the formula first succeeds.
    const std::string &ResultText(TFormula formula) const { return results_[Index(formula)]; }
    // The stored value as its field shows it.
    std::string FieldText(TFormulaField field) const;
    TFieldTexts FieldTexts() const;
    bool IsEnabled(TFormulaField field) const;

    // The window is shown: every formula runs once on the stored values.
    void Show();
    // A field was left: its check runs (clamping with a beep), then its formula.
    void LeaveField(TFormulaField field, const TFieldTexts &texts);
    // A "&Calculate" button was pressed.
    void Calculate(TFormula formula, const TFieldTexts &texts);
    // A pressure-unit box changed; an index outside the box is ignored.
    void SetPressureUnit(TPressureBox box, int index, const TFieldTexts &texts);
    // SELAC changed: the three-phase fields are enabled anew and the formula runs.
    void SetAcCalculation(TAcCalculation calculation, const TFieldTexts &texts);

private:
    void ReadFields(TFormula formula, const TFieldTexts &texts);
    void Run(TFormula formula);
    double Compute(TFormula formula);
    std::string ResultWithUnit(TFormula formula, double value) const;

    TUnitSystem system_;
    std::array<double, FormulaFieldCount> values_{};
    std::array<int, 2> pressureUnits_{};
    TAcCalculation acCalculation_ = TAcCalculation::Amperes;
    std::array<std::string, FormulaCount> results_{};
};

// The books of the two windows; they keep their values for the whole run.
TFormulaBook &EnglishFormulaBook();
TFormulaBook &MetricFormulaBook();
