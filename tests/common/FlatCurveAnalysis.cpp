/*
 * Resets the analysis to startup defaults first, so they cannot overwrite what follows, then for
 * every application and point sets method 1 to 100 and methods 3 to 6 to 0.8, and CO2 factor 0 to
 * 2.
 */
#include "common/FlatCurveAnalysis.h"

#include "engine/NrxEnergyProjectAnalysis.h"

void UseFlatCurvesAndCo2FactorTwo(TNrxEnergyProjectAnalysis &analysis)
{
    analysis.SetStartupDefaults();
    for (int application = 1; application <= TNrxEnergyProjectAnalysis::ApplicationCount;
         ++application) {
        for (int point = 1; point <= TNrxEnergyProjectAnalysis::PointCount; ++point) {
            analysis.SetCurveValue(application, 1, 100, point);
            for (int method = 3; method <= 6; ++method)
                analysis.SetCurveValue(application, method, 0.8, point);
        }
    }
    analysis.SetCo2Factor(0, 2.0);
}
