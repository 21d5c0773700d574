#pragma once

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NumberText.h"
#include "project/ParameterTable.h"
#include "project/Project.h"
#include "project/TextParameterFieldSource.h"
#include "workspace/results/Results.h"

#include <memory>

// Puts the feature switches and the number separators back when a test ends.
class TResultsGuard
{
public:
    TResultsGuard() = default;
    ~TResultsGuard()
    {
        FeatureSwitches() = switches_;
        NumberSeparators() = separators_;
    }
    TResultsGuard(const TResultsGuard &) = delete;
    TResultsGuard &operator=(const TResultsGuard &) = delete;

private:
    TFeatureSwitches switches_ = FeatureSwitches();
    TNumberSeparators separators_ = NumberSeparators();
};

// A project of its own for the results: an analysis whose fans, pumps and cooling
// towers run at 100 % drive efficiency with a present-control curve of 0.8 at every
// point, the run-time feature switches, English separators and a parameter table over
// plain-text step-2 fields.
//
// Its systems are easy to work out: a motor of p HP at efficiency 74.57 % draws p kW
// with the drive and p / 0.8 kW with the present control.
class TResultsWorld
{
public:
    TResultsWorld();

    // Adds a system at full flow for all of `hours` hours a year.
    TNrxEnergySystemAnalysis &AddSystem(float hp, int hours, int units = 1, int application = 0,
                                        int flowType = 0);

    TResultsGuard guard;
    bool created = false;
    TNrxEnergyProjectAnalysis analysis{created};
    TProject project;
    std::unique_ptr<TTextParameterFieldSource> fields;
    TParameterTable parameters;
    std::unique_ptr<TResults> results;

    QString Text(const QString &name) const { return results->Texts().Text(name); }
};
