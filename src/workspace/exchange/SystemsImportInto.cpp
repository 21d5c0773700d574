/*
 * Runs ImportSystems with options drawn from the setup's project and analysis, and changes the
 * project only when the table was taken and holds rows. The steps then run in a fixed order. A new
 * project first takes the table's units. Next, the table's utility values are merged into a copy
 * of the project's utility and handed on. The systems are added. Finally the project utility is
 * spread to every system and the system order is rebuilt, so both steps also cover the new
 * systems.
 */
#include "workspace/exchange/SystemsImportInto.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectFileStagedSettings.h"
#include "workspace/exchange/SystemsImport.h"
#include "workspace/exchange/SystemsImportUtility.h"

namespace {

// A new project takes the units the table names as a project file's settings are taken,
// so that the program setup and every caption follow.
void TakeTableUnits(const TTableUnits &units, TProgramSetup &setup)
{
    // When the table names no unit, the project settings are left as they are.
    if (!units.currency && !units.KnownWeight() && !units.power)
        return;
    const TProjectGlobals &globals = setup.Project().Globals;
    TStagedFileSettings settings;
    // The project's own flow-control titles are carried into the settings that are applied.
    settings.Custom1Title = globals.Custom1Title;
    settings.Custom2Title = globals.Custom2Title;
    if (units.currency) {
        settings.CurrencyMode = CurrencyModeOf(units.currency->unit);
        // The built-in currency modes carry their own symbol, so only OwnCurrencyMode needs the
        // text.
        if (*settings.CurrencyMode == OwnCurrencyMode)
            settings.CustomCurrency = units.currency->unit;
    }
    if (units.KnownWeight())
        settings.DimensionMode = units.WeightKg() ? 1 : 0;
    if (units.power)
        settings.PowerUnitKw = units.PowerKw();
    setup.ApplyFileSettings(settings);
}

void AppendSystems(const std::vector<std::unique_ptr<TNrxEnergySystem>> &systems,
                   TNrxEnergyProjectAnalysis &analysis)
{
    // Slots count from 1. A project with 3 systems that imports 2 grows to 5, and slots 4 and 5
    // Assign from the records, which stay owned by `systems`.
    int slot = analysis.SystemCount();
    analysis.SetSystemCount(slot + static_cast<int>(systems.size()));
    for (const auto &system : systems)
        analysis.System(++slot)->Assign(system.get());
}

} // namespace

TImportOutcome ImportSystemsInto(const QByteArray &bytes, TProgramSetup &setup,
                                 const TImportInto &into)
{
    TProject &project = setup.Project();
    TNrxEnergyProjectAnalysis &analysis = setup.Analysis();
    TSystemsImportOptions options;
    options.switches = FeatureSwitches();
    options.custom1 = project.Globals.Custom1Title;
    options.custom2 = project.Globals.Custom2Title;
    // The current count lets the import check the system limit against what the project holds
    // already.
    options.existingSystems = analysis.SystemCount();
    options.powerUnitKw = analysis.PowerUnitKw();
    options.currency = project.CurrencySymbol();
    // The weight unit is always set here, so an existing project's weight unit is always checked.
    options.weightKg = project.Globals.DimensionMode == 1;
    options.newProject = into.newProject;
    const TSystemsImportResult result = ImportSystems(bytes, options);

    TImportOutcome outcome;
    outcome.warnings = result.warnings;
    outcome.error = result.error;
    // If the table is refused or has no data row, the warnings and error are returned and nothing
    // is changed.
    if (!result.Ok() || result.systems.empty())
        return outcome;

    if (into.newProject)
        TakeTableUnits(result.units, setup);
    // The merge works on a copy and announces each change only for an existing project.
    TUtilityInfo utility = project.Utility;
    outcome.warnings += TakeImportedUtility(result.utility, utility, !into.newProject);
    // ApplyUtility below spreads whatever project.Utility holds at that point.
    if (into.takeUtility)
        into.takeUtility(utility);
    else
        project.Utility = utility;
    if (!into.addSystems)
        AppendSystems(result.systems, analysis);
    else if (!into.addSystems(result.systems)) {
        outcome.error = QStringLiteral("The systems could not be added to the project.");
        return outcome;
    }
    ApplyUtility(project.Utility, analysis);
    project.BuildSystemOrder(analysis);
    outcome.added = static_cast<int>(result.systems.size());
    return outcome;
}
