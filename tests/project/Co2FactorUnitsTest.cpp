#include "project/Co2FactorUnits.h"

#include "common/TestEnvironment.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct TFactorCase
{
    double pounds;
    double kilograms;
};

// The built-in factors and the limit of the edits, by the exact factor 1 lb = 0.45359237 kg.
TEST(Co2FactorUnitsTest, PoundsGoToKilogramsByTheExactFactor)
{
    const TFactorCase cases[] = {
        {0.705, 0.3198}, {0.419, 0.1901}, {0.55, 0.2495}, {1.0, 0.4536}, {2.0, 0.9072}, {0, 0},
    };
    for (const TFactorCase &c : cases) {
        EXPECT_DOUBLE_EQ(Co2FactorLbToKg(c.pounds), c.kilograms) << c.pounds;
        EXPECT_DOUBLE_EQ(Co2FactorInUnit(c.pounds, true), c.kilograms) << c.pounds;
        EXPECT_DOUBLE_EQ(Co2FactorKgToLb(c.kilograms), c.pounds) << c.kilograms;
        EXPECT_DOUBLE_EQ(Co2FactorInUnit(c.kilograms, false), c.pounds) << c.kilograms;
    }
}

// Switching back and forth never drifts: every factor the pound edits show (three
// decimals) and every factor the kilogram edits show (four) comes back as it was.
TEST(Co2FactorUnitsTest, AFactorTakenToTheOtherUnitAndBackIsTheFactorAgain)
{
    for (int thousandths = 0; thousandths <= 2000; ++thousandths) {
        const double pounds = thousandths / 1000.0;
        ASSERT_DOUBLE_EQ(Co2FactorKgToLb(Co2FactorLbToKg(pounds)), pounds);
    }
    for (int tenThousandths = 0; tenThousandths <= 9072; ++tenThousandths) {
        const double kilograms = tenThousandths / 10000.0;
        ASSERT_DOUBLE_EQ(Co2FactorLbToKg(Co2FactorKgToLb(kilograms)), kilograms);
    }
}

// A kilogram factor that three pound decimals cannot carry keeps a fourth.
TEST(Co2FactorUnitsTest, KilogramsThatThreePoundDecimalsCannotCarryKeepAFourth)
{
    EXPECT_DOUBLE_EQ(Co2FactorKgToLb(0.3333), 0.7348);
    EXPECT_DOUBLE_EQ(Co2FactorKgToLb(0.3198), 0.705);
}

} // namespace
