#pragma once

#include "engine/FeatureSwitches.h"

#include <QString>
#include <QStringList>
#include <vector>

// The drop-down lists of the system editor as data: each entry carries the integer code
// that the system record stores, so a window fills its combo boxes from these and a
// selection is always read back as a code.

struct TCodedEntry
{
    QString text;
    int code = 0;

    bool operator==(const TCodedEntry &) const = default;
};

using TCodedEntries = std::vector<TCodedEntry>;

// Codes of ApplicationType.
namespace ApplicationCode {
inline constexpr int Fan = 0;
inline constexpr int Pump = 1;
inline constexpr int CoolingTower = 2;
} // namespace ApplicationCode

// Codes of FlowType: 0 is the inlet vane of a fan and the throttling valve of a pump.
namespace FlowTypeCode {
inline constexpr int InletVaneOrValve = 0;
inline constexpr int OutletDamper = 1;
inline constexpr int Custom1 = 2;
inline constexpr int Custom2 = 3;
inline constexpr int AcrossTheLine = 4;
} // namespace FlowTypeCode

// Codes of MotorPowerRebatePer.
namespace IncentiveUnitCode {
inline constexpr int PerPowerUnit = 0;
inline constexpr int PerSystem = 1;
} // namespace IncentiveUnitCode

// "Type:": the applications this build offers.
TCodedEntries AppTypeEntries(const TFeatureSwitches &switches);

// "Flow Control:" of fans and of pumps. The custom methods carry the names that the
// program setup gives them.
TCodedEntries FanFlowControlEntries(const TFeatureSwitches &switches, const QString &custom1,
                                    const QString &custom2);
TCodedEntries PumpFlowControlEntries(const TFeatureSwitches &switches, const QString &custom1,
                                     const QString &custom2);

// The incentive unit: currency per HP (or per kW), and per system while that is offered.
TCodedEntries IncentiveUnitEntries(const TFeatureSwitches &switches, const QString &currencySymbol,
                                   bool powerUnitKw);

// "Voltage:": the code is the entry's index.
TCodedEntries VoltageClassEntries();

// The first entry with `code`; -1 when there is none.
int IndexOfCode(const TCodedEntries &entries, int code);
