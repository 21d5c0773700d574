/*
 * Yearly rebates join the savings as the divisor; one-time rebates come off the costs first, and
 * costs they fully cover pay back at once (0 years).
 */
#include "engine/NrxPayback.h"

#include <limits>

double PaybackYears(double savings, double costs, double rebates, bool oneTimeRebates)
{
    constexpr double Never = std::numeric_limits<double>::infinity();
    if (!oneTimeRebates)
        return rebates + savings > 0 ? costs / (rebates + savings) : Never;
    if (!(savings > 0))
        return Never;
    const double remaining = costs - rebates;
    return remaining > 0 ? remaining / savings : 0.0;
}
