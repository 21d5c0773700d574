/*
 * Holds and updates the state behind a formulas window. Each event takes the texts the window's
 * fields show and parses the fields of one formula into values_ with ReadNumber. It then computes
 * through the English or metric function set chosen by system_, and stores either a formatted
 * result or the table's error text in results_. Field checks clamp a value, beep, and rewrite that
 * field's text before the formula reads it, so the stored value and the computation agree. One
 * book per unit system lives for the whole run.
 */
#include "tools/FormulaBook.h"

#include "engine/NumberText.h"
#include "project/UserMessages.h"
#include "tools/EnglishFormulas.h"
#include "tools/FormulaInputChecks.h"
#include "tools/FormulaTables.h"
#include "tools/MetricFormulas.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
constexpr int ResultDecimals = 2;

// Text that is not a number counts as 0. ParseFloat decides what is a number; its
// single precision would drop digits of long values, so an accepted text is read
// again as a double.
double ReadNumber(const std::string &text)
{
    // NaN as the fallback tells rejected text apart from a parsed 0.
    const float single = ParseFloat(text, 0, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(single))
        return 0;
    std::string normalized = NormalizeNumberText(text);
    const auto first = normalized.find_first_not_of(" \t+");
    const auto last = normalized.find_last_not_of(" \t");
    if (first == std::string::npos)
        return single;
    const char *begin = normalized.data() + first;
    const char *end = normalized.data() + last + 1;
    double value = 0;
    // The double counts only when from_chars consumes the whole trimmed text and gives a finite
    // value; otherwise the single-precision reading is kept.
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return single;
    return value;
}

std::size_t BoxIndex(TPressureBox box)
{
    // Pump maps to 1, so pressureUnits_ holds the fan unit at 0 and the pump unit at 1.
    return box == TPressureBox::Fan ? 0 : 1;
}

// The order in which showing the window runs the formulas.
constexpr std::array<TFormula, FormulaCount> ShowOrder{
    TFormula::FanPower,           TFormula::PumpPower,        TFormula::LinearPower,
    TFormula::RotatingPower,      TFormula::TorqueFromPower,  TFormula::TorqueFromForce,
    TFormula::AccelerationTorque, TFormula::SynchronousSpeed, TFormula::MotorSlip,
    TFormula::Resistance,         TFormula::Current,          TFormula::Voltage,
    TFormula::ThreePhase,
};
} // namespace

TFormulaBook::TFormulaBook(TUnitSystem system) : system_(system)
{
    // Every field starts at its table default for this book's system. The pressure units start at
    // index 0 and the three-phase choice at Amperes.
    for (std::size_t i = 0; i < FormulaFieldCount; ++i)
        values_[i] = DefaultValue(static_cast<TFormulaField>(i), system);
}

int TFormulaBook::PressureUnit(TPressureBox box) const
{
    return pressureUnits_[BoxIndex(box)];
}

std::string TFormulaBook::FieldText(TFormulaField field) const
{
    // Uses the field's own decimals, so POLES shows as a whole number and the other fields show
    // two decimals.
    return FormatNumber(Value(field), 0, FieldInfo(field).decimals, 0);
}

TFormulaBook::TFieldTexts TFormulaBook::FieldTexts() const
{
    TFieldTexts texts;
    for (std::size_t i = 0; i < FormulaFieldCount; ++i)
        texts[i] = FieldText(static_cast<TFormulaField>(i));
    return texts;
}

bool TFormulaBook::IsEnabled(TFormulaField field) const
{
    return IsFieldEnabled(field, acCalculation_);
}

void TFormulaBook::Show()
{
    // The stored values are turned into text once and read back, so this first run works on values
    // rounded to their shown decimals. Each formula reads only its own fields.
    const TFieldTexts texts = FieldTexts();
    for (TFormula formula : ShowOrder) {
        ReadFields(formula, texts);
        Run(formula);
    }
}

void TFormulaBook::LeaveField(TFormulaField field, const TFieldTexts &texts)
{
    const TFieldInfo &info = FieldInfo(field);
    // Unchecked fields go straight to their formula, which reads the texts as handed in.
    if (info.check == TFieldCheck::None) {
        Calculate(info.formula, texts);
        return;
    }
    const double typed = ReadNumber(texts[Index(field)]);
    // TorqueSpeed is the only other check, so anything that is not Efficiency is treated as the
    // torque speed. Example: 1.5 typed in FANEFF1 is stored as 1 and beeps, and the formula then
    // reads "1.00".
    const TCheckedValue checked =
        info.check == TFieldCheck::Efficiency ? ClampEfficiency(typed) : ClampTorqueSpeed(typed);
    if (checked.changed)
        UserMessages().Beep();
    values_[Index(field)] = checked.value;
    TFieldTexts rewritten = texts;
    // The checked value replaces the typed text in the copy given to the formula. Without this,
    // ReadFields would read the unclamped text back and undo the check.
    rewritten[Index(field)] = FieldText(field);
    Calculate(info.formula, rewritten);
}

void TFormulaBook::Calculate(TFormula formula, const TFieldTexts &texts)
{
    ReadFields(formula, texts);
    Run(formula);
}

void TFormulaBook::SetPressureUnit(TPressureBox box, int index, const TFieldTexts &texts)
{
    const auto count = static_cast<int>(PressureUnitNames(system_, box).size());
    // An index beyond the unit names of this system and box changes nothing and runs no formula.
    if (index < 0 || index >= count)
        return;
    pressureUnits_[BoxIndex(box)] = index;
    Calculate(box == TPressureBox::Fan ? TFormula::FanPower : TFormula::PumpPower, texts);
}

void TFormulaBook::SetAcCalculation(TAcCalculation calculation, const TFieldTexts &texts)
{
    // Only the stored choice changes here; the window asks IsEnabled for which fields take part.
    acCalculation_ = calculation;
    Calculate(TFormula::ThreePhase, texts);
}

void TFormulaBook::ReadFields(TFormula formula, const TFieldTexts &texts)
{
    // Overwrites only the fields of this formula; every other stored value is left as it was.
    for (TFormulaField field : FormulaFields(formula))
        values_[Index(field)] = ReadNumber(texts[Index(field)]);
}

void TFormulaBook::Run(TFormula formula)
{
    const double result = Compute(formula);
    if (std::isfinite(result)) {
        results_[Index(formula)] = ResultWithUnit(formula, result);
        return;
    }
    // On failure, fan and pump power (error text nullptr) keep their previous result, which is
    // empty if they never succeeded.
    if (const char *errorText = FormulaInfo(formula).errorText)
        results_[Index(formula)] = errorText;
}

double TFormulaBook::Compute(TFormula formula)
{
    using enum TFormulaField;
    const auto v = [this](TFormulaField field) { return Value(field); };
    const bool metric = system_ == TUnitSystem::Metric;
    const int fanUnit = PressureUnit(TPressureBox::Fan);
    const int pumpUnit = PressureUnit(TPressureBox::Pump);
    constexpr double Failed = std::numeric_limits<double>::quiet_NaN();

    switch (formula) {
    case TFormula::FanPower:
        return metric ? MetricFormulas::FanKw(v(F1), v(FANPRESS), fanUnit, v(FANEFF1))
                      : EnglishFormulas::FanHp(v(F1), v(FANPRESS), fanUnit, v(FANEFF1));
    case TFormula::PumpPower:
        return metric
                   ? MetricFormulas::PumpKw(v(GPM), v(PUMPPRES), pumpUnit, v(GRAVITY1), v(PUMPEFF1))
                   : EnglishFormulas::PumpHp(v(GPM), v(PUMPPRES), pumpUnit, v(GRAVITY1),
                                             v(PUMPEFF1));
    case TFormula::RotatingPower:
        return metric ? MetricFormulas::RotatingKw(v(SPEED1), v(TRQ1))
                      : EnglishFormulas::RotatingHp(v(SPEED1), v(TRQ1));
    case TFormula::LinearPower:
        return metric ? MetricFormulas::LinearKw(v(VELO), v(TRQ2))
                      : EnglishFormulas::LinearHp(v(VELO), v(TRQ2));
    case TFormula::TorqueFromPower:
        return metric ? MetricFormulas::TorqueFromKw(v(HP1), v(SPEED2))
                      : EnglishFormulas::TorqueFromHp(v(HP1), v(SPEED2));
    case TFormula::TorqueFromForce:
        return metric ? MetricFormulas::TorqueFromForce(v(RAD), v(FORCE1))
                      : EnglishFormulas::TorqueFromForce(v(RAD), v(FORCE1));
    case TFormula::AccelerationTorque:
        return metric ? MetricFormulas::AccelerationTorque(v(FLT), v(BDT), v(LRT))
                      : EnglishFormulas::AccelerationTorque(v(FLT), v(BDT), v(LRT));
    // From here on, both unit systems use the EnglishFormulas functions.
    case TFormula::SynchronousSpeed:
        // The pole count is corrected in place and its changed flag is ignored, so there is no
        // beep. The stored POLES then holds the even count used: 5 poles become 6, and 60 Hz gives
        // 1200 RPM.
        values_[Index(POLES)] = CorrectPoleCount(v(POLES)).value;
        return EnglishFormulas::SynchronousSpeed(v(FREQ), v(POLES));
    case TFormula::MotorSlip:
        // A full-load speed above the synchronous speed shows a warning and returns NaN, so the
        // slip result shows its error text.
        if (v(FULLSPEED) > v(SYNCSPEED)) {
            UserMessages().Show(TMessageKind::Warning, QString::fromUtf8(SlipWarningText));
            return Failed;
        }
        return EnglishFormulas::MotorSlip(v(SYNCSPEED), v(FULLSPEED));
    case TFormula::Resistance:
        return EnglishFormulas::Resistance(v(VOLTS), v(AMPS));
    case TFormula::Current:
        return EnglishFormulas::Current(v(VOLTS2), v(RES1));
    case TFormula::Voltage:
        return EnglishFormulas::Voltage(v(AMPS2), v(RES2));
    case TFormula::ThreePhase:
        // The braces fill TThreePhaseInputs in member order: volts, amps, kw, powerFactor,
        // efficiency. HP5 is the kW input.
        return EnglishFormulas::ThreePhase(acCalculation_,
                                           {v(VOLT5), v(CURR5), v(HP5), v(PF5), v(EFF5)});
    }
    return Failed;
}

std::string TFormulaBook::ResultWithUnit(TFormula formula, double value) const
{
    const TFormulaInfo &info = FormulaInfo(formula);
    // Three-phase units depend on the selected calculation in both systems; every other formula
    // takes the unit of this book's system.
    const char *unit = formula == TFormula::ThreePhase  ? AcResultUnit(acCalculation_)
                       : system_ == TUnitSystem::Metric ? info.metricUnit
                                                        : info.englishUnit;
    std::string text = FormatNumber(value, 0, ResultDecimals, 0);
    // An empty unit leaves the bare number.
    if (*unit != '\0')
        text.append(" ").append(unit);
    return text;
}

TFormulaBook &EnglishFormulaBook()
{
    // Built on first use and kept for the rest of the run, so values from one opening of a window
    // reappear in the next.
    static TFormulaBook book(TUnitSystem::English);
    return book;
}

TFormulaBook &MetricFormulaBook()
{
    static TFormulaBook book(TUnitSystem::Metric);
    return book;
}
