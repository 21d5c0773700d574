/*
 * Tables that drive the formula book: one TFieldInfo per input field and one TFormulaInfo per
 * formula, each found by its enumeration value. The file also holds the three-phase unit texts and
 * the entries of the choice boxes. The lookups index the arrays directly, so the rows must stay in
 * the exact order of TFormulaField and TFormula. A moved row would give a field the wrong
 * defaults, formula or check.
 */
#include "tools/FormulaTables.h"

#include <array>

namespace {
using enum TFormulaField;
using F = TFormula;
using C = TFieldCheck;

// The formula column also sets membership: FormulaFields collects every field whose row names a
// formula, so each field belongs to exactly one formula. English and metric defaults differ only
// for the speeds, the frequency, the line voltage and the three-phase power. PF5 uses the
// Efficiency check, so power factors are clamped to the same range.
constexpr std::array<TFieldInfo, FormulaFieldCount> Fields{{
    {"F1", F::FanPower, 1000, 1000, 2, C::None},
    {"FANPRESS", F::FanPower, 50, 50, 2, C::None},
    {"FANEFF1", F::FanPower, 0.95, 0.95, 2, C::Efficiency},
    {"GPM", F::PumpPower, 1000, 1000, 2, C::None},
    {"PUMPPRES", F::PumpPower, 10, 10, 2, C::None},
    {"GRAVITY1", F::PumpPower, 1.0, 1.0, 2, C::None},
    {"PUMPEFF1", F::PumpPower, 0.95, 0.95, 2, C::Efficiency},
    {"TRQ1", F::RotatingPower, 10, 10, 2, C::None},
    {"SPEED1", F::RotatingPower, 1750, 1500, 2, C::None},
    {"TRQ2", F::LinearPower, 100, 100, 2, C::None},
    {"VELO", F::LinearPower, 1000, 1000, 2, C::None},
    {"HP1", F::TorqueFromPower, 100, 100, 2, C::None},
    {"SPEED2", F::TorqueFromPower, 1750, 1500, 2, C::TorqueSpeed},
    {"FORCE1", F::TorqueFromForce, 100, 100, 2, C::None},
    {"RAD", F::TorqueFromForce, 10, 10, 2, C::None},
    {"FLT", F::AccelerationTorque, 100, 100, 2, C::None},
    {"BDT", F::AccelerationTorque, 50, 50, 2, C::None},
    {"LRT", F::AccelerationTorque, 10, 10, 2, C::None},
    {"FREQ", F::SynchronousSpeed, 60, 50, 2, C::None},
    {"POLES", F::SynchronousSpeed, 4, 4, 0, C::None},
    {"SYNCSPEED", F::MotorSlip, 1800, 1500, 2, C::None},
    {"FULLSPEED", F::MotorSlip, 1750, 1458, 2, C::None},
    {"VOLTS", F::Resistance, 24, 24, 2, C::None},
    {"AMPS", F::Resistance, 10, 10, 2, C::None},
    {"VOLTS2", F::Current, 24, 24, 2, C::None},
    {"RES1", F::Current, 2.4, 2.4, 2, C::None},
    {"AMPS2", F::Voltage, 10, 10, 2, C::None},
    {"RES2", F::Voltage, 2.4, 2.4, 2, C::None},
    {"VOLT5", F::ThreePhase, 460, 400, 2, C::None},
    {"CURR5", F::ThreePhase, 150, 150, 2, C::None},
    {"HP5", F::ThreePhase, 100, 90, 2, C::None},
    {"PF5", F::ThreePhase, 0.8, 0.8, 2, C::Efficiency},
    {"EFF5", F::ThreePhase, 0.85, 0.85, 2, C::Efficiency},
}};

// Rotating and linear power cannot fail on finite inputs; their error text only
// covers a result too large to show.
constexpr std::array<TFormulaInfo, FormulaCount> Formulas{{
    {"FANHP", "CALC1", nullptr, " HP", " kW"},
    {"PUMPHP", "CALC2", nullptr, " HP", " kW"},
    {"ROTHP", "CALC3", "Error", " HP", " kW"},
    {"LINEARHP", "CALC4", "Error", " HP", " kW"},
    {"TRQ1CALC", "CALC5", "Error!", " LbFt", " Nm"},
    {"TRQCALC2", "CALC6", "Error", " LbFt", " Nm"},
    {"TRQCALC3", "CALC7", "Error!", " LbFt", " Nm"},
    {"SPD", "CALC8", "Error", " RPM", " RPM"},
    {"SLIP", "CALC9", "Error!", " %", " %"},
    {"O1", "CALC10", "Error", " Ohm(s)", " Ohm(s)"},
    {"O2", "CALC11", "Error", " Amp(s)", " Amp(s)"},
    {"O3", "CALC12", "Error", " Volt(s)", " Volt(s)"},
    {"ACC", "BitBtn12", " Error", "", ""},
}};

// Indexed by TAcCalculation's value, so it must stay in the enumeration's order.
constexpr std::array<const char *, AcCalculationCount> AcUnits{" A.", "", "", " HP", " kW", " KVA"};
} // namespace

const TFieldInfo &FieldInfo(TFormulaField field)
{
    return Fields[Index(field)];
}

const TFormulaInfo &FormulaInfo(TFormula formula)
{
    return Formulas[Index(formula)];
}

std::vector<TFormulaField> FormulaFields(TFormula formula)
{
    std::vector<TFormulaField> fields;
    // Scans every row on each call and returns a new vector, with the fields in enumeration order.
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (Fields[i].formula == formula)
            fields.push_back(static_cast<TFormulaField>(i));
    }
    return fields;
}

double DefaultValue(TFormulaField field, TUnitSystem system)
{
    const TFieldInfo &info = FieldInfo(field);
    // Any system other than English takes the metric default.
    return system == TUnitSystem::English ? info.englishDefault : info.metricDefault;
}

const char *AcResultUnit(TAcCalculation calculation)
{
    return AcUnits[static_cast<std::size_t>(calculation)];
}

std::vector<std::string> PressureUnitNames(TUnitSystem system, TPressureBox box)
{
    // Both metric boxes offer the same four units, while the English boxes have three and two.
    // SetPressureUnit checks indexes against these lists.
    if (system == TUnitSystem::Metric)
        return {"cm wg", "Pa", "kPa", "mBar"};
    if (box == TPressureBox::Fan)
        return {"PSFt", "PSI", "in. wg."};
    return {"Water Head in feet", "PSI"};
}

std::vector<std::string> AcCalculationNames()
{
    // The entries follow TAcCalculation's order.
    return {"Amperes", "Efficiency", "Power Factor", "Horse Power", "kW", "Volt-Amperes"};
}
