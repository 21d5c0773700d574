#pragma once

#include <cstdint>
#include <initializer_list>

// The numbered feature switches (0..47) that decide which inputs, choices and
// calculation variants this build offers. A number outside 0..47 is never disabled.
class TFeatureSwitches
{
public:
    static constexpr int Count = 48;

    // The set this build starts with, before start-up disables its five switches.
    static TFeatureSwitches Initial();
    static TFeatureSwitches FromList(std::initializer_list<int> disabled);

    // True when switch n or a switch it depends on is disabled.
    bool IsDisabled(int n) const;
    // True when the own bit of n is set, dependencies aside.
    bool IsBitSet(int n) const;
    void Disable(int n);
    void Enable(int n);

    bool operator==(const TFeatureSwitches &) const = default;

private:
    std::uint64_t bits_ = 0;
};

// The process-wide set. Read-only once start-up has run; tests may replace it.
TFeatureSwitches &FeatureSwitches();

bool IsDisabled(int n);
// Sets bit n; reports "*** feature was already disabled." first when it was.
void DisableFeature(int n);
// The start-up step that runs before the first window: disables 5, 14, 24, 27, 33.
void DisableStartupFeatures();
