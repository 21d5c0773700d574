/*
 * Turns a system's stored codes into display texts: its name, its application, its flow-control
 * method and its supply voltage. The flow-control text is found in a list that is built for each
 * application from the feature switches. A method whose feature is disabled therefore shows as
 * empty text.
 */
#include "workspace/model/SystemDataNames.h"

#include "engine/FeatureSwitches.h"
#include "project/ProjectInfo.h"

#include <utility>
#include <vector>

namespace {

using TFlowControlEntry = std::pair<int, QString>;

// Pairs of flow-type code and text. Across-the-line always comes first. Fans add inlet vane (0)
// and outlet damper (1), and every other application adds throttling valve (0). Codes 2 and 3
// carry the project's custom titles. Each entry is added only while its feature is not disabled.
std::vector<TFlowControlEntry> FlowControlList(int application, const TProjectGlobals &globals,
                                               const TFeatureSwitches &switches)
{
    std::vector<TFlowControlEntry> list = {
        {AcrossTheLineFlowControl, QStringLiteral("None (Across-the-Line)")}};
    if (application == FanApplication) {
        if (!switches.IsDisabled(TFeature::InletVane))
            list.emplace_back(0, QStringLiteral("Inlet Vane"));
        if (!switches.IsDisabled(TFeature::OutletDamper))
            list.emplace_back(1, QStringLiteral("Outlet Damper"));
    } else {
        if (!switches.IsDisabled(TFeature::ThrottlingValve))
            list.emplace_back(0, QStringLiteral("Throttling Valve"));
    }
    if (!switches.IsDisabled(TFeature::CustomControls)) {
        list.emplace_back(2, globals.Custom1Title);
        list.emplace_back(3, globals.Custom2Title);
    }
    return list;
}

} // namespace

QString SystemText(int index, const std::string &systemName)
{
    if (!systemName.empty())
        return QString::fromStdString(systemName);
    // An unnamed system shows its index padded to three digits, e.g. index 7 gives "<No Name>:
    // 007".
    return QStringLiteral("<No Name>: ") + QString::asprintf("%.3d", index);
}

QString ApplicationName(int application)
{
    switch (application) {
    case FanApplication:
        return QStringLiteral("Fan");
    case PumpApplication:
        return QStringLiteral("Pump");
    case CoolingTowerApplication:
        return QStringLiteral("Cooling Tower");
    default:
        return QString();
    }
}

QString FlowControlText(int application, int flowType, const TProjectGlobals &globals,
                        const TFeatureSwitches &switches)
{
    // A cooling tower shows "Bypass" whatever its flow type; an application that is neither fan,
    // pump nor tower gets empty text.
    if (application == CoolingTowerApplication)
        return QStringLiteral("Bypass");
    if (application != FanApplication && application != PumpApplication)
        return QString();
    // A flow type that is missing from the list, for example because its feature was switched off,
    // falls through to empty text.
    for (const TFlowControlEntry &entry : FlowControlList(application, globals, switches)) {
        if (entry.first == flowType)
            return entry.second;
    }
    return QString();
}

QString VoltageText(int code)
{
    // Codes 0, 1 and 2 read as 208, 240 and 480; any other code gives empty text.
    switch (code) {
    case 0:
        return QStringLiteral("208");
    case 1:
        return QStringLiteral("240");
    case 2:
        return QStringLiteral("480");
    default:
        return QString();
    }
}
