#include "engine/FeatureSwitches.h"

#include "engine/DebugMessage.h"

#include <array>

namespace {

struct TDependency
{
    int feature;
    std::array<int, 2> dependsOn; // -1 ends the list
};

// A switch also counts as disabled when one of these is; tested in this order.
constexpr std::array<TDependency, 8> Dependencies{{
    {5, {12, -1}},
    {10, {8, -1}},
    {11, {8, -1}},
    {14, {8, -1}},
    {15, {9, 12}},
    {26, {9, 12}},
    {34, {29, 12}},
    {39, {38, -1}},
}};

constexpr std::array<int, 5> StartupDisabled{5, 14, 24, 27, 33};

} // namespace

TFeatureSwitches TFeatureSwitches::Initial()
{
    return FromList({2, 3, 4, 7, 10, 13, 16, 17, 18, 19, 20, 21, 22, 30, 32, 35, 36, 37, 38, 41});
}

TFeatureSwitches TFeatureSwitches::FromList(std::initializer_list<int> disabled)
{
    TFeatureSwitches set;
    for (int n : disabled)
        set.Disable(n);
    return set;
}

bool TFeatureSwitches::IsBitSet(int n) const
{
    return n >= 0 && n < Count && (bits_ >> n) & 1U;
}

bool TFeatureSwitches::IsDisabled(int n) const
{
    for (const TDependency &dependency : Dependencies) {
        if (dependency.feature != n)
            continue;
        for (int other : dependency.dependsOn) {
            if (other >= 0 && IsBitSet(other))
                return true;
        }
    }
    return IsBitSet(n);
}

void TFeatureSwitches::Disable(int n)
{
    if (n >= 0 && n < Count)
        bits_ |= std::uint64_t{1} << n;
}

void TFeatureSwitches::Enable(int n)
{
    if (n >= 0 && n < Count)
        bits_ &= ~(std::uint64_t{1} << n);
}

TFeatureSwitches &FeatureSwitches()
{
    static TFeatureSwitches set = TFeatureSwitches::Initial();
    return set;
}

bool IsDisabled(int n)
{
    return FeatureSwitches().IsDisabled(n);
}

void DisableFeature(int n)
{
    if (FeatureSwitches().IsBitSet(n))
        DebugMessage("*** feature was already disabled.");
    FeatureSwitches().Disable(n);
}

void DisableStartupFeatures()
{
    for (int n : StartupDisabled)
        DisableFeature(n);
}
