#include "tools/MetricFormulas.h"

#include "engine/Units.h"
#include "tools/EnglishFormulas.h"

#include <array>
#include <limits>

namespace MetricFormulas {
namespace {
constexpr double CfmPerCubicMetrePerMinute = 35.314666721;
constexpr double GpmPerCubicMetrePerMinute = 264.179434502;
constexpr double FeetPerMetre = 3.280839895;
constexpr double PoundsPerNewton = 0.224808943;
constexpr double LbFtPerNm = 0.737562149;
constexpr double NmPerLbFt = 1.355817948;

// Inches of water gauge per unit: cm wg, Pa, kPa, mBar.
constexpr std::array<double, 4> InchesWaterPerUnit{0.393700787, 0.004014736, 4.014735773,
                                                   0.401473577};
// Feet of water head per unit: cm wg, Pa, kPa, mBar.
constexpr std::array<double, 4> FeetHeadPerUnit{0.032808399, 0.000334561, 0.000334561 * 1000.0,
                                                0.033456131};

// The fan formula's constant for pressure in inches of water gauge.
constexpr int EnglishFanUnitInchesWater = 2;
// The pump formula's constant for pressure as water head in feet.
constexpr int EnglishPumpUnitFeetHead = 0;
// Any kind but the calculation kind gives the rating factor 0.746.
constexpr int PowerKindRating = 0;

double PressureFactor(const std::array<double, 4> &factors, int unit)
{
    if (unit < 0 || static_cast<std::size_t>(unit) >= factors.size())
        return std::numeric_limits<double>::quiet_NaN();
    return factors[static_cast<std::size_t>(unit)];
}

double ToKw(double hp)
{
    return HpToKw(PowerKindRating, hp);
}
} // namespace

double FanKw(double cubicMetresPerMinute, double pressure, int pressureUnit, double fanEfficiency)
{
    const double cfm = cubicMetresPerMinute * CfmPerCubicMetrePerMinute;
    const double inchesWater = pressure * PressureFactor(InchesWaterPerUnit, pressureUnit);
    return ToKw(EnglishFormulas::FanHp(cfm, inchesWater, EnglishFanUnitInchesWater, fanEfficiency));
}

double PumpKw(double cubicMetresPerMinute, double pressure, int pressureUnit,
              double specificGravity, double pumpEfficiency)
{
    const double gpm = cubicMetresPerMinute * GpmPerCubicMetrePerMinute;
    const double feetHead = pressure * PressureFactor(FeetHeadPerUnit, pressureUnit);
    return ToKw(EnglishFormulas::PumpHp(gpm, feetHead, EnglishPumpUnitFeetHead, specificGravity,
                                        pumpEfficiency));
}

double RotatingKw(double rpm, double torqueNm)
{
    return ToKw(EnglishFormulas::RotatingHp(rpm, torqueNm * LbFtPerNm));
}

double LinearKw(double metresPerMinute, double forceNewtons)
{
    return ToKw(
        EnglishFormulas::LinearHp(metresPerMinute * FeetPerMetre, forceNewtons * PoundsPerNewton));
}

double TorqueFromKw(double kw, double rpm)
{
    // The shaft power step uses the exact factor, unlike the rating factor above.
    const double hp = KwToHp(PowerKindCalculation, kw);
    return EnglishFormulas::TorqueFromHp(hp, rpm) * NmPerLbFt;
}

double TorqueFromForce(double radiusMetres, double forceNewtons)
{
    return EnglishFormulas::TorqueFromForce(radiusMetres * FeetPerMetre,
                                            forceNewtons * PoundsPerNewton) *
           NmPerLbFt;
}

double AccelerationTorque(double fullLoadTorque, double breakdownTorque, double lockedRotorTorque)
{
    return EnglishFormulas::AccelerationTorque(fullLoadTorque * LbFtPerNm,
                                               breakdownTorque * LbFtPerNm,
                                               lockedRotorTorque * LbFtPerNm) *
           NmPerLbFt;
}
} // namespace MetricFormulas
