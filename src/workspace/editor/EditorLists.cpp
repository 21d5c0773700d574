/*
 * Builds the system editor's drop-down lists as text and code pairs, adding an optional entry only
 * while its feature switch is not disabled. The entries that are always present (across-the-line,
 * the per-power incentive unit) come first, so a list is never empty and index 0 is a usable
 * default. Codes stay fixed however many entries are left out, so a stored code is found with
 * IndexOfCode rather than by position.
 */
#include "workspace/editor/EditorLists.h"

namespace {

// Appends in call order, so the order of the AddOffered calls is the order the user sees.
void AddOffered(TCodedEntries &entries, const TFeatureSwitches &switches, const QString &text,
                int code, TFeature offeredWhile)
{
    if (!switches.IsDisabled(offeredWhile))
        entries.push_back({text, code});
}

void AddCustomMethods(TCodedEntries &entries, const TFeatureSwitches &switches,
                      const QString &custom1, const QString &custom2)
{
    AddOffered(entries, switches, custom1, FlowTypeCode::Custom1, TFeature::CustomControls);
    AddOffered(entries, switches, custom2, FlowTypeCode::Custom2, TFeature::CustomControls);
}

const QString AcrossTheLineText = QStringLiteral("None (Across-the-Line)");

} // namespace

TCodedEntries AppTypeEntries(const TFeatureSwitches &switches)
{
    TCodedEntries entries;
    AddOffered(entries, switches, QStringLiteral("Fan"), ApplicationCode::Fan, TFeature::Fan);
    AddOffered(entries, switches, QStringLiteral("Pump"), ApplicationCode::Pump, TFeature::Pump);
    AddOffered(entries, switches, QStringLiteral("Cooling Tower"), ApplicationCode::CoolingTower,
               TFeature::CoolingTower);
    return entries;
}

TCodedEntries FanFlowControlEntries(const TFeatureSwitches &switches, const QString &custom1,
                                    const QString &custom2)
{
    // With vane and damper both switched off, the list is across-the-line at index 0 (code 4)
    // followed by whichever custom methods are on, e.g. Custom1 (code 2) at index 1.
    TCodedEntries entries{{AcrossTheLineText, FlowTypeCode::AcrossTheLine}};
    AddOffered(entries, switches, QStringLiteral("Inlet Vane"), FlowTypeCode::InletVaneOrValve,
               TFeature::InletVane);
    AddOffered(entries, switches, QStringLiteral("Outlet Damper"), FlowTypeCode::OutletDamper,
               TFeature::OutletDamper);
    AddCustomMethods(entries, switches, custom1, custom2);
    return entries;
}

TCodedEntries PumpFlowControlEntries(const TFeatureSwitches &switches, const QString &custom1,
                                     const QString &custom2)
{
    TCodedEntries entries{{AcrossTheLineText, FlowTypeCode::AcrossTheLine}};
    // The valve has its own switch like the two fan methods; it is enabled in this build.
    AddOffered(entries, switches, QStringLiteral("Throttling Valve"),
               FlowTypeCode::InletVaneOrValve, TFeature::ThrottlingValve);
    AddCustomMethods(entries, switches, custom1, custom2);
    return entries;
}

TCodedEntries IncentiveUnitEntries(const TFeatureSwitches &switches, const QString &currencySymbol,
                                   bool powerUnitKw)
{
    const QString unit = powerUnitKw ? QStringLiteral("kW") : QStringLiteral("HP");
    // The unit follows the power setting: with "$" and kW the first entry reads "$/kW", with HP
    // "$/HP".
    TCodedEntries entries{{currencySymbol + u'/' + unit, IncentiveUnitCode::PerPowerUnit}};
    AddOffered(entries, switches, currencySymbol + QStringLiteral("/system"),
               IncentiveUnitCode::PerSystem, TFeature::RebatePerSystem);
    return entries;
}

TCodedEntries VoltageClassEntries()
{
    // Here the code equals the index, which lets a caller pass a selected index where a voltage
    // index is wanted.
    return {{QStringLiteral("208"), 0}, {QStringLiteral("240"), 1}, {QStringLiteral("480"), 2}};
}

int IndexOfCode(const TCodedEntries &entries, int code)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].code == code)
            return static_cast<int>(i);
    }
    return -1;
}
