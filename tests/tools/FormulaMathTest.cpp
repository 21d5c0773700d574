/*
 * Checks the English and metric formula functions against values worked out by hand. Each case
 * bundles a name, a lambda that calls one formula, and the expected result. One parameterised test
 * runs every case from two instantiated suites, and both the name generator and PrintTo use the
 * case name so a failure points at the formula. A separate test feeds in division by zero and unit
 * indexes outside each formula's range, and expects a non-finite result rather than a number.
 */
#include "tools/EnglishFormulas.h"
#include "tools/MetricFormulas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
struct TMathCase
{
    std::string name;
    // Wrapping the call in a lambda lets cases call formulas with different argument lists, and
    // the formula runs only when the test body invokes it.
    std::function<double()> compute;
    double expected;
};

// Printing only the name keeps gtest's parameter dumps readable instead of showing the
// std::function member as raw bytes.
void PrintTo(const TMathCase &c, std::ostream *os)
{
    *os << c.name;
}

class FormulaMathTest : public ::testing::TestWithParam<TMathCase>
{
};

TEST_P(FormulaMathTest, MatchesHandWorkedValue)
{
    const TMathCase &c = GetParam();
    // The tolerance is absolute for small results and relative above 1. For 229.832222478 it is
    // about 0.00023; for 0.984 it stays 1e-6.
    EXPECT_NEAR(c.compute(), c.expected, 1e-6 * std::max(1.0, std::fabs(c.expected))) << c.name;
}

using namespace EnglishFormulas;
using namespace MetricFormulas;
using TAc = TAcCalculation;
// The worked comments below read these as 460 volts, 150 amperes, a power of 100 scaled by 1000,
// power factor 0.8 and efficiency 0.85. Each AC case solves for one of them or for kW or kVA.
const TThreePhaseInputs EnglishAc{460, 150, 100, 0.8, 0.85};
// Same order for metric: 400 volts and a power of 90, which becomes 90000 in the amperes case.
const TThreePhaseInputs MetricAc{400, 150, 90, 0.8, 0.85};

// Expected values: the formulas evaluated by hand with the inputs given.
INSTANTIATE_TEST_SUITE_P(
    English, FormulaMathTest,
    ::testing::Values(
        // 1000 x 50 / (0.95 x 33000)
        TMathCase{"FanPsft", [] { return FanHp(1000, 50, 0, 0.95); }, 1.594896332},
        // 1000 x 50 / (0.95 x 229)
        TMathCase{"FanPsi", [] { return FanHp(1000, 50, 1, 0.95); }, 229.832222478},
        // 1000 x 50 / (0.95 x 6356)
        TMathCase{"FanInchesWater", [] { return FanHp(1000, 50, 2, 0.95); }, 8.280613428},
        // 1000 x 10 x 1 / (0.95 x 3960)
        TMathCase{"PumpHead", [] { return PumpHp(1000, 10, 0, 1.0, 0.95); }, 2.658160553},
        // 1000 x 10 x 1 / (0.5 x 1713)
        TMathCase{"PumpPsi", [] { return PumpHp(1000, 10, 1, 1.0, 0.5); }, 11.675423234},
        // 500 x 20 x 1.2 / (0.8 x 3960): specific gravity scales the power
        TMathCase{"PumpGravity", [] { return PumpHp(500, 20, 0, 1.2, 0.8); }, 3.787878788},
        // 1750 x 10 / 5252
        TMathCase{"Rotating", [] { return RotatingHp(1750, 10); }, 3.332063976},
        // 1000 x 100 / 33000
        TMathCase{"Linear", [] { return LinearHp(1000, 100); }, 3.030303030},
        // 100 x 5252 / 1750
        TMathCase{"TorqueFromHp", [] { return TorqueFromHp(100, 1750); }, 300.114285714},
        TMathCase{"TorqueFromForce", [] { return EnglishFormulas::TorqueFromForce(10, 100); },
                  1000.0},
        // (10 + 50 + (100 + 50) / 2) / 3
        TMathCase{"Acceleration", [] { return EnglishFormulas::AccelerationTorque(100, 50, 10); },
                  45.0},
        TMathCase{"SynchronousSpeed", [] { return SynchronousSpeed(60, 4); }, 1800.0},
        TMathCase{"SynchronousSpeed50Hz", [] { return SynchronousSpeed(50, 8); }, 750.0},
        // (1800 - 1750) / 1800 x 100
        TMathCase{"Slip", [] { return MotorSlip(1800, 1750); }, 2.777777778},
        TMathCase{"Resistance", [] { return Resistance(24, 10); }, 2.4},
        TMathCase{"Current", [] { return Current(24, 2.4); }, 10.0},
        TMathCase{"Voltage", [] { return Voltage(10, 2.4); }, 24.0},
        // 100000 / (0.8 x 0.85 x 460 x 1.732)
        TMathCase{"AcAmperes", [] { return ThreePhase(TAc::Amperes, EnglishAc); }, 184.580308677},
        // 100000 / (460 x 1.732 x 150 x 0.8)
        TMathCase{"AcEfficiency", [] { return ThreePhase(TAc::Efficiency, EnglishAc); },
                  1.045955083},
        // 100000 / (0.85 x 460 x 1.732 x 150)
        TMathCase{"AcPowerFactor", [] { return ThreePhase(TAc::PowerFactor, EnglishAc); },
                  0.984428313},
        // 0.8 x 0.85 x 460 x 150 x 1.732 / 746
        TMathCase{"AcHorsePower", [] { return ThreePhase(TAc::HorsePower, EnglishAc); },
                  108.934906166},
        TMathCase{"AcKilowatts", [] { return ThreePhase(TAc::Kilowatts, EnglishAc); }, 81.26544},
        // 460 x 150 x 1.732 / 1000
        TMathCase{"AcVoltAmperes", [] { return ThreePhase(TAc::VoltAmperes, EnglishAc); },
                  119.508}),
    [](const auto &info) { return info.param.name; });

// Metric: flow x 35.314666721 CFM or x 264.179434502 GPM, pressures into in. wg. or
// feet of head, the English formula, then kW = HP x 0.746.
INSTANTIATE_TEST_SUITE_P(
    Metric, FormulaMathTest,
    ::testing::Values(
        // 35314.666721 x (50 x 0.393700787) / (0.95 x 6356) x 0.746
        TMathCase{"FanCmWg", [] { return FanKw(1000, 50, 0, 0.95); }, 85.886070453},
        TMathCase{"FanPa", [] { return FanKw(1000, 50, 1, 0.95); }, 0.875817144},
        TMathCase{"FanKpa", [] { return FanKw(1000, 50, 2, 0.95); }, 875.817094698},
        TMathCase{"FanMbar", [] { return FanKw(1000, 50, 3, 0.95); }, 87.581709404},
        // 264179.434502 x (10 x 0.032808399) / (0.95 x 3960) x 0.746
        TMathCase{"PumpCmWg", [] { return PumpKw(1000, 10, 0, 1.0, 0.95); }, 17.187158437},
        TMathCase{"PumpPa", [] { return PumpKw(1000, 10, 1, 1.0, 0.95); }, 0.175264661},
        TMathCase{"PumpKpa", [] { return PumpKw(1000, 10, 2, 1.0, 0.95); }, 175.264660544},
        TMathCase{"PumpMbar", [] { return PumpKw(1000, 10, 3, 1.0, 0.95); }, 17.526482294},
        // 1500 x (10 x 0.737562149) / 5252 x 0.746
        TMathCase{"Rotating", [] { return RotatingKw(1500, 10); }, 1.571462385},
        // (1000 x 3.280839895) x (100 x 0.224808943) / 33000 x 0.746
        TMathCase{"Linear", [] { return LinearKw(1000, 100); }, 1.667337464},
        // (100 / 0.7457) x 5252 / 1500 x 1.355817948
        TMathCase{"TorqueFromKw", [] { return TorqueFromKw(100, 1500); }, 636.605950820},
        // (10 x 3.280839895) x (100 x 0.224808943) x 1.355817948
        TMathCase{"TorqueFromForce", [] { return MetricFormulas::TorqueFromForce(10, 100); },
                  999.999999308},
        TMathCase{"Acceleration", [] { return MetricFormulas::AccelerationTorque(100, 50, 10); },
                  44.999999972},
        // 90000 / (0.8 x 0.85 x 400 x 1.732)
        TMathCase{"AcAmperes", [] { return ThreePhase(TAc::Amperes, MetricAc); }, 191.040619481},
        TMathCase{"AcVoltAmperes", [] { return ThreePhase(TAc::VoltAmperes, MetricAc); }, 103.92}),
    [](const auto &info) { return info.param.name; });

// Unit index 3 is past the English fan range of 0 to 2, and 2 is past the English pump range of 0
// and 1. The metric formulas accept 0 to 3, so 4 and -1 fall outside. Zero efficiency, zero speed,
// zero resistance and the zero synchronous speed in the slip all divide by zero.
TEST(FormulaMathFailures, DivisionByZeroAndUnknownUnitsAreNotFinite)
{
    EXPECT_FALSE(std::isfinite(FanHp(1000, 50, 0, 0)));
    // Zero flow over zero efficiency gives 0/0, a NaN rather than an infinity; std::isfinite
    // rejects both.
    EXPECT_FALSE(std::isfinite(FanHp(0, 50, 0, 0)));
    EXPECT_FALSE(std::isfinite(FanHp(1000, 50, 3, 0.95)));
    EXPECT_FALSE(std::isfinite(PumpHp(1000, 10, 2, 1, 0.95)));
    EXPECT_FALSE(std::isfinite(FanKw(1000, 50, 4, 0.95)));
    EXPECT_FALSE(std::isfinite(PumpKw(1000, 10, -1, 1, 0.95)));
    EXPECT_FALSE(std::isfinite(TorqueFromHp(100, 0)));
    EXPECT_FALSE(std::isfinite(TorqueFromKw(100, 0)));
    EXPECT_FALSE(std::isfinite(Resistance(24, 0)));
    EXPECT_FALSE(std::isfinite(MotorSlip(0, 0)));
    // Zero volts sits in the amperes denominator, and zero current in the efficiency denominator
    // on the next line.
    EXPECT_FALSE(std::isfinite(ThreePhase(TAc::Amperes, {0, 150, 100, 0.8, 0.85})));
    EXPECT_FALSE(std::isfinite(ThreePhase(TAc::Efficiency, {460, 0, 100, 0.8, 0.85})));
}
} // namespace
