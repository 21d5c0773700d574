/*
 * Manages the lifecycle of a system record through the field table. Reset clears every field.
 * SetDefaults resets the record, then writes a standard setup and a duty cycle for each flow
 * point. Assign copies every field from another record. SameAs compares every field of two
 * records. Each one does nothing and returns false unless the records involved report Ready.
 */
#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemFields.h"

namespace {

constexpr std::array<std::int16_t, TNrxEnergySystem::PointCount> DefaultFlowPercent{
    100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
// The standard duty cycle: shares of the operating time, adding up to 100.
constexpr std::array<std::int16_t, TNrxEnergySystem::PointCount> DefaultFlowTime{1,  2,  9,  17, 24,
                                                                                 17, 13, 11, 6,  0};

constexpr std::int16_t OneTimeRebate = 1;

} // namespace

bool TNrxEnergySystem::Reset()
{
    if (!Ready())
        return false;
    ClearSystemFields(*this);
    return true;
}

bool TNrxEnergySystem::SetDefaults()
{
    if (!Reset())
        return false;
    autoSearchDrive_ = false;
    bypassRequired_ = 0;
    SetFlowType(0);
    SetAcrossTheLine(false);
    SetNumberOfSystems(1);
    SetMotorPowerRebateInterval(OneTimeRebate);
    // Flow points are numbered from 1, but the default arrays start at 0, hence the j - 1.
    for (int j = 1; j <= PointCount; ++j) {
        SetFlowPercent(j, DefaultFlowPercent[j - 1]);
        SetFlowTime(j, DefaultFlowTime[j - 1]);
    }
    return true;
}

bool TNrxEnergySystem::Assign(const TNrxEnergySystem *source)
{
    // An unusable source would read as all zeros and wipe this record.
    if (!Ready() || source == nullptr || !source->Ready())
        return false;
    CopySystemFields(*this, *source);
    return true;
}

// compared reports whether a comparison took place. A false result with compared false means a
// record was null or not ready, not that the two records differ.
bool TNrxEnergySystem::SameAs(const TNrxEnergySystem *other, bool &compared) const
{
    compared = Ready() && other != nullptr && other->Ready();
    return compared && SameSystemFields(*this, *other);
}
