/*
 * Builds the readable results view. It writes a header, then one fixed-width row per present
 * system comparing method 3 with method 1 summed over all units, then the project totals for
 * method 3. Fixed wraps FormatNumber with a width and decimal count. Years prints "never" for a
 * payback that is not finite. The padding widths in each row are chosen to line up under the
 * column titles of the header string, so the two must change together.
 */
#include "ResultsTable.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NumberText.h"
#include "project/Project.h"
#include "workspace/systemstree/SystemDataNames.h"

#include <cmath>

namespace {

constexpr int DriveMethod = 1;
constexpr int PresentMethod = 3;

QString Fixed(double value, int width, int decimals)
{
    return QString::fromStdString(FormatNumber(value, width, decimals, NumberFixed));
}

QString Years(double value, int width)
{
    // An infinite or NaN payback prints as "never" padded on the left to the column width. At
    // width 16 that is 11 spaces and "never".
    if (!std::isfinite(value))
        return QStringLiteral("never").rightJustified(width);
    return Fixed(value, width, 2);
}

QString ProjectTypeName(int type)
{
    // Only types 0 and 1 have names; any other value reads "<Not Defined>".
    switch (type) {
    case 0:
        return QStringLiteral("Single System Project");
    case 1:
        return QStringLiteral("Multi System Project");
    default:
        return QStringLiteral("<Not Defined>");
    }
}

} // namespace

QString ResultsTable(const TProject &project, const TNrxEnergyProjectAnalysis &analysis,
                     const TFeatureSwitches &switches)
{
    QString text;
    text += QStringLiteral("Project type: %1\nSystems: %2\nPower unit: %3\n\n")
                .arg(ProjectTypeName(project.ProjectType))
                .arg(analysis.SystemCount())
                .arg(analysis.PowerUnitKw() ? QStringLiteral("kW") : QStringLiteral("HP"));
    text += QStringLiteral("Present flow control against the drive, per system (all units):\n");
    text += QStringLiteral(
        "Slot  System                   Application   Flow control     Units  Hours/yr"
        "  Drive kWh/yr  Present kWh/yr  kWh saved/yr  Cost saved/yr  Payback (years)\n");
    // Slots with no system produce no row, so the slot numbers printed can skip.
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        const TNrxEnergySystemAnalysis *system = analysis.System(slot);
        if (system == nullptr)
            continue;
        // Concatenated rather than substituted: a system name may contain "%1".
        text += QString::number(slot).rightJustified(4) + QStringLiteral("  ") +
                QString::fromStdString(system->SystemName()).left(24).leftJustified(24) + u' ' +
                ApplicationName(system->ApplicationType()).leftJustified(13) + u' ' +
                FlowControlText(system->ApplicationType(), system->FlowType(), project.Globals,
                                switches)
                    .leftJustified(16) +
                u' ' + QString::number(system->NumberOfSystems()).rightJustified(5) + u' ' +
                Fixed(system->AnnualHours(), 9, 0) + u' ' +
                Fixed(system->AnnualEnergyAllUnits(DriveMethod), 13, 0) + u' ' +
                Fixed(system->AnnualEnergyAllUnits(PresentMethod), 15, 0) + u' ' +
                Fixed(system->EnergySavingsAllUnits(PresentMethod), 13, 0) + u' ' +
                Fixed(system->CostSavingsAllUnits(PresentMethod), 14, 2) + u' ' +
                Years(system->Payback(PresentMethod), 16) + u'\n';
    }
    text += QStringLiteral("\nProject totals, present flow control against the drive:\n");
    text += QStringLiteral("  Energy savings:  %1 kWh/yr\n")
                .arg(Fixed(analysis.EnergySavingsTotal(PresentMethod), 0, 0));
    text += QStringLiteral("  Cost savings:    %1 per year\n")
                .arg(Fixed(analysis.CostSavingsTotal(PresentMethod), 0, 2));
    text += QStringLiteral("  Total savings:   %1 per year\n")
                .arg(Fixed(analysis.TotalSavingsTotal(PresentMethod), 0, 0));
    text += QStringLiteral("  CO2 savings:     %1 per year\n")
                .arg(Fixed(analysis.Co2SavingsTotal(PresentMethod), 0, 1));
    // Only a finite payback gets the " years" suffix. 3.5 prints as "3.50 years", while an
    // infinite one prints just "never".
    const double payback = analysis.PaybackTotal(PresentMethod);
    text += QStringLiteral("  Payback:         %1\n")
                .arg(std::isfinite(payback) ? Years(payback, 0) + QStringLiteral(" years")
                                            : Years(payback, 0));
    return text;
}
