/*
 * Checks PaybackYears against a table of cases. With a one-time rebate the result is (costs −
 * rebates) / savings, floored at 0. With a yearly rebate it is costs / (savings + rebates).
 * Whenever nothing positive comes back each year, the result is infinity.
 */
#include "engine/NrxPayback.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Expected result when the yearly return is zero, negative or NaN. EXPECT_EQ matches infinity to
// infinity exactly.
constexpr double Never = std::numeric_limits<double>::infinity();
constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();

struct TPaybackCase
{
    const char *name;
    double savings;
    double costs;
    double rebates;
    bool oneTime;
    double years;
};

// The system's payback and the project's total share this rule; each analysis test
// checks it on real tables, these cases pin its edges.
TEST(NrxPayback, OneTimeRebatesLowerTheCostsYearlyRebatesAddToTheSavings)
{
    // Worked rows: (10000 − 1000) / 2000 = 4.5, and 10000 / (2000 + 500) = 4. A one-time rebate
    // above the costs gives 0, not a negative payback. Negative savings still give Never even
    // though the 20000 rebate exceeds the costs.
    const TPaybackCase cases[] = {
        {"one-time: costs less rebate over savings", 2000, 10000, 1000, true, 4.5},
        {"one-time: rebate covers the costs", 2000, 10000, 12000, true, 0},
        {"one-time: no savings", 0, 10000, 1000, true, Never},
        {"one-time: negative savings", -5, 10000, 20000, true, Never},
        {"one-time: savings that are no number", NoNumber, 10000, 0, true, Never},
        {"yearly: costs over rebate plus savings", 2000, 10000, 500, false, 4},
        {"yearly: rebate alone pays back", 0, 10000, 2500, false, 4},
        {"yearly: nothing comes back", 0, 10000, 0, false, Never},
        {"yearly: losses outweigh the rebate", -3000, 10000, 1000, false, Never},
    };
    for (const TPaybackCase &c : cases)
        EXPECT_EQ(PaybackYears(c.savings, c.costs, c.rebates, c.oneTime), c.years) << c.name;
}

} // namespace
