/*
 * Sets up a results test world and adds systems to it. The constructor sets the process-wide
 * switches, the separators and the analysis curves, then builds a parameter table and a TResults
 * over them. AddSystem appends one fully set system to that analysis.
 */
#include "ResultsWorld.h"

#include "common/FlatCurveAnalysis.h"

TResultsWorld::TResultsWorld()
{
    FeatureSwitches() = TFeatureSwitches::RunTime();
    NumberSeparators() = TNumberSeparators{};
    UseFlatCurvesAndCo2FactorTwo(analysis);
    // The field source must exist before the table is constructed over it, and the results come
    // last, over the project and analysis already set up.
    fields = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
    parameters.Construct(fields.get(), nullptr);
    results = std::make_unique<TResults>(project, analysis);
}

TNrxEnergySystemAnalysis &TResultsWorld::AddSystem(float hp, int hours, int units, int application,
                                                   int flowType)
{
    // Slots are one-based. With no systems, slot is 1, and the count grows before System(slot) is
    // fetched.
    const int slot = analysis.SystemCount() + 1;
    analysis.SetSystemCount(slot);
    TNrxEnergySystemAnalysis &system = *analysis.System(slot);
    system.SetDefaults();
    system.SetApplicationType(application);
    system.SetFlowType(flowType);
    system.SetAcrossTheLine(flowType == 4);
    system.SetMotorPowerHp(hp);
    system.SetMotorEfficiency(74.57f);
    for (int point = 1; point <= TNrxEnergySystem::PointCount; ++point)
        system.SetFlowTime(point, point == 1 ? 100 : 0);
    system.SetHoursSelection(1);
    system.SetHoursPerYear(static_cast<std::int16_t>(hours));
    system.SetNumberOfSystems(static_cast<std::int16_t>(units));
    system.SetUtilityRate(0.1f);
    system.SetUtilityAlternateRate(0.1f);
    system.SetDrivePrice(1000);
    analysis.ApplySystemParameters(slot);
    return system;
}
