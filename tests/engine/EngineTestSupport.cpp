/*
 * Builds the hand-worked fan system and the two-system project that the engine tests compare
 * against the figures in Worked. SetUpWorkedSystem resets a system to its defaults and then sets
 * each input. WorkedParameters gives the matching analysis block for a single analysis.
 * SetUpTwoWorkedSystems puts the same curves into a project through its own setters, fills the
 * slots, overrides slot 2 and then applies all parameters.
 */
#include "EngineTestSupport.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemAnalysis.h"

// The context must be the TChangeLog passed when the listener was added; the system argument is
// unused.
void TChangeLog::Record(void *context, TNrxEnergySystem &, int code)
{
    static_cast<TChangeLog *>(context)->codes.push_back(code);
}

void SetUpWorkedSystem(TNrxEnergySystem &system)
{
    system.SetDefaults();
    system.SetApplicationType(0);
    system.SetFlowType(0);
    system.SetMotorPowerHp(100);
    system.SetMotorEfficiency(100);
    // Every point's time is cleared first, so points 1 and 5 alone share the hours, 50 each.
    for (int j = 1; j <= TNrxEnergySystem::PointCount; ++j)
        system.SetFlowTime(j, 0);
    system.SetFlowTime(1, 50);
    system.SetFlowTime(5, 50);
    system.SetHoursSelection(1);
    system.SetHoursPerYear(4000);
    system.SetUtilityRate(0.125f);
    system.SetUtilityAlternateRate(0.0625f);
    system.SetDemandCharge(10);
    system.SetDemandChargeRebate(50);
    system.SetDrivePrice(8000);
    system.SetDriveInstallationCost(2000);
    system.SetMotorPowerRebate(500);
    system.SetMotorPowerRebatePer(1);
    system.SetMotorPowerRebateInterval(1);
}

TNrxAnalysisParameters WorkedParameters()
{
    TNrxAnalysisParameters block;
    block.Co2Factors = {0.5, 0.6, 0.7, 2.0};
    block.PowerFactor = 0.8;
    // Curve[0] holds method 1 and Curve[2] holds method 3; the other curves are left as the block
    // starts.
    block.Curve[0].fill(100.0);
    block.Curve[2].fill(0.8);
    return block;
}

bool SetUpTwoWorkedSystems(TNrxEnergyProjectAnalysis &project, int workedSlots)
{
    if (!project.SetStartupDefaults())
        return false;
    // Points 1 to 10 of methods 1 and 3 get the same values as WorkedParameters; the leading
    // argument 1 is kept as given.
    for (int point = 1; point <= 10; ++point) {
        project.SetCurveValue(1, 1, 100, point);
        project.SetCurveValue(1, 3, 0.8, point);
    }
    project.SetCarbonMode(3); // the custom factor, 1 at start
    // Only slots up to workedSlots get the worked inputs, but slot 2 is overridden below either
    // way.
    for (int k = 1; k <= workedSlots; ++k)
        SetUpWorkedSystem(*project.System(k));
    project.System(1)->SetNumberOfSystems(2);
    TNrxEnergySystemAnalysis &second = *project.System(2);
    second.SetNumberOfSystems(3);
    second.SetDrivePrice(4000);
    second.SetDriveInstallationCost(1000);
    second.SetMotorPowerRebate(0);
    second.SetDemandChargeRebate(0);
    project.SetSystemCount(2);
    // The result of applying all parameters is returned, so a failure shows up as false.
    return project.ApplyAllParameters();
}
