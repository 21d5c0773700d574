/*
 * Describes the five pages that both formulas windows build their controls from. Each page has an
 * English and a metric title. Each group names the formula its button runs. Each row ties a
 * caption to one input field and gives either fixed unit texts for both systems or one of the
 * pressure-unit boxes. The data is built once and shared by reference.
 */
#include "tools/FormulaPages.h"

namespace {
using enum TFormulaField;
using F = TFormula;

constexpr TRowUnit Text = TRowUnit::Text;

// Called only from FormulaPages, so the nested vectors are built a single time.
std::vector<TFormulaPage> BuildPages()
{
    // The pages come in this order: horse power, torque, AC motor, Ohm's law, power AC. Rows with
    // a pressure box leave both unit texts empty because the box shows the unit. Rows without a
    // unit, such as efficiencies, the pole count and the power factor, use "" in both systems. The
    // three-phase power row reads kW in both systems, matching the kW its formula takes.
    return {
        {"Horse Power",
         "Power (kW)",
         {
             {"Fan and Blower Motor Applications:",
              F::FanPower,
              {
                  {"Flow:", F1, Text, "CFM", "M^3/Min."},
                  {"Pressure:", FANPRESS, TRowUnit::FanPressureBox, "", ""},
                  {"Fan Efficiency:", FANEFF1, Text, "", ""},
              }},
             {"Pump Motor Applications:",
              F::PumpPower,
              {
                  {"Flow:", GPM, Text, "GPM (US)", "M^3/Min."},
                  {"Pressure:", PUMPPRES, TRowUnit::PumpPressureBox, "", ""},
                  {"Specific Gravity:", GRAVITY1, Text, "Weight Liquid / Water",
                   "Weight Liquid / Water"},
                  {"Pump Efficiency:", PUMPEFF1, Text, "", ""},
              }},
             {"Rotating objects:",
              F::RotatingPower,
              {
                  {"Torque:", TRQ1, Text, "Ft.Lbs", "Nm"},
                  {"Speed:", SPEED1, Text, "RPM", "RPM"},
              }},
             {"Objects in Linear Motion:",
              F::LinearPower,
              {
                  {"Force:", TRQ2, Text, "Lbs", "N"},
                  {"Velocity:", VELO, Text, "ft/min", "Mtr/Min."},
              }},
         }},
        {"Torque",
         "Torque",
         {
             {"Torque Calculation",
              F::TorqueFromPower,
              {
                  {"Power:", HP1, Text, "HP", "kW"},
                  {"Speed:", SPEED2, Text, "RPM", "RPM"},
              }},
             {"Torque Calculation",
              F::TorqueFromForce,
              {
                  {"Force:", FORCE1, Text, "Lbs", "N"},
                  {"Radius:", RAD, Text, "Ft.", "Mtr."},
              }},
             {"Average Acceleration Torque",
              F::AccelerationTorque,
              {
                  {"Full Load Torque:", FLT, Text, "Ft.Lbs", "Nm"},
                  {"Breakdown Torque:", BDT, Text, "Ft.Lbs", "Nm"},
                  {"Locked-Rotor Torque:", LRT, Text, "Ft.Lbs", "Nm"},
              }},
         }},
        {"AC Motor",
         "AC Motor",
         {
             {"Synchronous Speed",
              F::SynchronousSpeed,
              {
                  {"Frequency:", FREQ, Text, "Hz", "Hz"},
                  {"Number of Motor Poles:", POLES, Text, "", ""},
              }},
             {"Motor Slip",
              F::MotorSlip,
              {
                  {"Synchronous Speed:", SYNCSPEED, Text, "RPM", "RPM"},
                  {"Full Load Speed:", FULLSPEED, Text, "RPM", "RPM"},
              }},
         }},
        {"Ohms Law",
         "Ohms Law",
         {
             {"Calculate Resistance",
              F::Resistance,
              {
                  {"Voltage:", VOLTS, Text, "V.", "V."},
                  {"Current:", AMPS, Text, "A.", "A."},
              }},
             {"Calculate Current (Amps)",
              F::Current,
              {
                  {"Voltage:", VOLTS2, Text, "V.", "V."},
                  {"Resistance:", RES1, Text, "Ohm", "Ohm"},
              }},
             {"Calculate Voltage (V)",
              F::Voltage,
              {
                  {"Current:", AMPS2, Text, "A.", "A."},
                  {"Resistance:", RES2, Text, "Ohm", "Ohm"},
              }},
         }},
        {"Power AC",
         "Power AC",
         {
             {"Three Phase AC Calculations",
              F::ThreePhase,
              {
                  {"Voltage:", VOLT5, Text, "V.", "V."},
                  {"Current:", CURR5, Text, "A.", "A."},
                  {"Power:", HP5, Text, "kW", "kW"},
                  {"Power Factor:", PF5, Text, "", ""},
                  {"Efficiency:", EFF5, Text, "", ""},
              }},
         }},
    };
}
} // namespace

const std::vector<TFormulaPage> &FormulaPages()
{
    // Built on the first call; every later call returns the same vector, so references into it
    // stay valid for the rest of the run.
    static const std::vector<TFormulaPage> pages = BuildPages();
    return pages;
}
