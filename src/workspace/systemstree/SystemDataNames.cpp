/*
 * Turns a system's codes into display texts. Each code lookup finds the entry in an editor list
 * through IndexOfCode and gives an empty string when the code is absent, and SystemText falls back
 * to a numbered placeholder for an unnamed system.
 */
#include "workspace/systemstree/SystemDataNames.h"

#include "engine/FeatureSwitches.h"
#include "project/ProjectInfo.h"

namespace {

// The text of the entry with `code`; empty when the list has none.
QString TextOfCode(const TCodedEntries &entries, int code)
{
    const int index = IndexOfCode(entries, code);
    // A negative index means the code is absent; it is checked before being cast to size_t.
    return index >= 0 ? entries[static_cast<std::size_t>(index)].text : QString();
}

} // namespace

QString SystemText(int index, const std::string &systemName)
{
    if (!systemName.empty())
        return QString::fromStdString(systemName);
    // For example, index 7 gives "<No Name>: 007"; %.3d pads to at least three digits, so 1234
    // keeps all four.
    return QStringLiteral("<No Name>: ") + QString::asprintf("%.3d", index);
}

QString ApplicationName(int application)
{
    // Every application by name, whether or not this build offers it.
    return TextOfCode(AppTypeEntries(TFeatureSwitches{}), application);
}

QString FlowControlText(int application, int flowType, const TProjectGlobals &globals,
                        const TFeatureSwitches &switches)
{
    // A cooling tower is answered before any list is built, whatever flowType holds.
    if (application == CoolingTowerApplication)
        return QStringLiteral("Bypass");
    if (application != FanApplication && application != PumpApplication)
        return QString();
    // Both lists take the project's custom titles, so the same code can read differently in
    // another project.
    const TCodedEntries entries =
        application == FanApplication
            ? FanFlowControlEntries(switches, globals.Custom1Title, globals.Custom2Title)
            : PumpFlowControlEntries(switches, globals.Custom1Title, globals.Custom2Title);
    return TextOfCode(entries, flowType);
}

QString VoltageText(int code)
{
    return TextOfCode(VoltageClassEntries(), code);
}
