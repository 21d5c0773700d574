/*
 * Builds the multi-system project shared by the results benchmarks. The constructor sets the
 * feature switches, fills the curves and every slot through SetUpBenchSystem and applies all
 * parameters. It then builds the workspace parameter fields and, last, the results object over the
 * finished project and analysis.
 */
#pragma once

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/TextParameterFieldSource.h"
#include "workspace/results/Results.h"

#include <cstdint>
#include <memory>

// Also bounds the report dataset's records, one per slot.
inline constexpr int BenchSystems = TNrxEnergyProjectAnalysis::SlotCount;

// Fans with vanes or dampers, pumps with valves and across-the-line cooling towers.
inline void SetUpBenchSystem(TNrxEnergySystemAnalysis &system, int k)
{
    system.SetDefaults();
    const int application = k % 3;
    // Application 2 always gets flow type 4 and across-the-line, and application 0 alternates flow
    // types 1 and 0. Unlike the engine benchmark's systems, these share one utility rate and set
    // no peak or demand charges.
    const int flowType = application == 2 ? 4 : (application == 0 ? k % 2 : 0);
    system.SetApplicationType(application);
    system.SetFlowType(flowType);
    system.SetAcrossTheLine(flowType == 4);
    system.SetMotorPowerHp(static_cast<float>(5 + (k * 7) % 300));
    system.SetMotorEfficiency(static_cast<float>(88 + k % 8));
    system.SetNumberOfSystems(static_cast<std::int16_t>(1 + k % 4));
    system.SetHoursPerDay(static_cast<std::int16_t>(8 + k % 17));
    system.SetDaysPerWeek(static_cast<std::int16_t>(5 + k % 3));
    system.SetWeeksPerYear(52);
    system.SetUtilityRate(0.1f);
    system.SetUtilityAlternateRate(0.05f);
    system.SetDrivePrice(static_cast<float>(2000 + 37 * k));
    system.SetDriveInstallationCost(static_cast<float>(500 + 11 * k));
    system.SetMotorPowerRebate(static_cast<float>(k % 7) * 5);
    system.SetMotorPowerRebateInterval(static_cast<std::int16_t>(k % 5 == 0 ? 0 : 1));
}

// A multi-system project of 250 systems with the results over it, as the benchmarks
// of showing results use it.
struct TBenchProject
{
    TBenchProject()
    {
        FeatureSwitches() = TFeatureSwitches::RunTime();
        analysis.SetStartupDefaults();
        for (int point = 1; point <= 10; ++point) {
            const double flow = 1.1 - point / 10.0;
            for (int application = 1; application <= 3; ++application)
                analysis.SetCurveValue(application, 1, 97, point);
            analysis.SetCurveValue(1, 3, 0.5 + 0.5 * flow, point);
            analysis.SetCurveValue(1, 4, 0.4 + 0.6 * flow, point);
            analysis.SetCurveValue(2, 3, 0.3 + 0.7 * flow, point);
        }
        for (int k = 1; k <= BenchSystems; ++k)
            SetUpBenchSystem(*analysis.System(k), k);
        analysis.SetSystemCount(BenchSystems);
        analysis.ApplyAllParameters();
        project.ProjectType = MultiSystemProject;
        fields = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
        // Only workspace fields are given; there is no program-setup source.
        parameters.Construct(fields.get(), nullptr);
        // Parameters 4 to 7 and 13 start at their defaults and are shown. The results benchmarks
        // change the rate through field 4.
        for (int id : {4, 5, 6, 7, 13}) {
            parameters.SetValue(id, static_cast<float>(parameters.Default(id)));
            parameters.ShowValue(id);
        }
        results = std::make_unique<TResults>(project, analysis);
    }

    // Declared before analysis, whose initialiser takes it by reference.
    bool created = false;
    TNrxEnergyProjectAnalysis analysis{created};
    TProject project;
    std::unique_ptr<TTextParameterFieldSource> fields;
    TParameterTable parameters;
    std::unique_ptr<TResults> results;
};
