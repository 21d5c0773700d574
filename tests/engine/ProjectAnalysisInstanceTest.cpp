/*
 * Checks the process-wide project analysis: InitProjectAnalysis succeeds when called twice, and
 * ProjectAnalysis() returns the same object each time. That object starts ready, with the start
 * values asserted here. ReaderScratchSystem is likewise one ready instance.
 */
#include "engine/ProjectAnalysisInstance.h"

#include "EngineTestSupport.h"
#include "engine/NrxEnergyProjectAnalysis.h"

#include <gtest/gtest.h>

namespace {

TEST(ProjectAnalysisInstance, StartupCreatesOneProjectWithItsStartValues)
{
    ASSERT_TRUE(InitProjectAnalysis());
    EXPECT_TRUE(InitProjectAnalysis());
    TNrxEnergyProjectAnalysis &project = ProjectAnalysis();
    EXPECT_EQ(&project, &ProjectAnalysis());
    EXPECT_EQ(project.State(), TNrxEnergySystem::StateReady);
    EXPECT_EQ(project.PowerFactor(), 0.98);
    EXPECT_TRUE(project.CumulativePayback());
    EXPECT_EQ(project.CurveValue(3, 7, 10), 1);
    EXPECT_EQ(project.System(250)->FlowTime(5), 24);

    EXPECT_EQ(ReaderScratchSystem().State(), TNrxEnergySystem::StateReady);
    EXPECT_EQ(&ReaderScratchSystem(), &ReaderScratchSystem());
}

} // namespace
