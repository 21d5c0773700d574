#pragma once

#include <cstddef>

// Which window a formula book serves: the English one or its metric twin.
enum class TUnitSystem
{
    English,
    Metric,
};

// The input fields of a formulas window; the names are the controls' object names.
enum class TFormulaField
{
    F1,
    FANPRESS,
    FANEFF1,
    GPM,
    PUMPPRES,
    GRAVITY1,
    PUMPEFF1,
    TRQ1,
    SPEED1,
    TRQ2,
    VELO,
    HP1,
    SPEED2,
    FORCE1,
    RAD,
    FLT,
    BDT,
    LRT,
    FREQ,
    POLES,
    SYNCSPEED,
    FULLSPEED,
    VOLTS,
    AMPS,
    VOLTS2,
    RES1,
    AMPS2,
    RES2,
    VOLT5,
    CURR5,
    HP5,
    PF5,
    EFF5,
};
inline constexpr std::size_t FormulaFieldCount = 33;

// The formulas of a window, each with one result text and one "&Calculate" button.
enum class TFormula
{
    FanPower,
    PumpPower,
    RotatingPower,
    LinearPower,
    TorqueFromPower,
    TorqueFromForce,
    AccelerationTorque,
    SynchronousSpeed,
    MotorSlip,
    Resistance,
    Current,
    Voltage,
    ThreePhase,
};
inline constexpr std::size_t FormulaCount = 13;

// The entries of the three-phase choice box SELAC, in its order.
enum class TAcCalculation
{
    Amperes,
    Efficiency,
    PowerFactor,
    HorsePower,
    Kilowatts,
    VoltAmperes,
};
inline constexpr std::size_t AcCalculationCount = 6;

// The two pressure-unit boxes.
enum class TPressureBox
{
    Fan,  // PRESSURE1
    Pump, // PRESSURE2
};

inline constexpr std::size_t Index(TFormulaField field)
{
    return static_cast<std::size_t>(field);
}

inline constexpr std::size_t Index(TFormula formula)
{
    return static_cast<std::size_t>(formula);
}
