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

    EXPECT_EQ(EditorScratchSystem().State(), TNrxEnergySystem::StateReady);
    EXPECT_EQ(ReaderScratchSystem().State(), TNrxEnergySystem::StateReady);
    EXPECT_NE(&EditorScratchSystem(), &ReaderScratchSystem());
}

// Every record, scratch or slot, gives and takes its motor power in the project's unit.
TEST(ProjectAnalysisInstance, MotorPowerFollowsTheProjectsPowerUnit)
{
    TNrxEnergyProjectAnalysis &project = ProjectAnalysis();
    TNrxEnergySystem &record = EditorScratchSystem();
    record.SetMotorPowerHp(100);
    EXPECT_FALSE(ProjectPowerUnitKw());
    EXPECT_EQ(record.MotorPower(), 100.0f);

    project.SetPowerUnitKw(true);
    EXPECT_TRUE(ProjectPowerUnitKw());
    EXPECT_EQ(record.MotorPower(), 74.6f);
    record.SetMotorPower(7.46f);
    EXPECT_EQ(record.MotorPowerKw(), 7.46f);
    EXPECT_EQ(record.MotorPowerHp(), 10.0f);

    project.SetPowerUnitKw(false);
    record.SetMotorPower(20);
    EXPECT_EQ(record.MotorPowerHp(), 20.0f);
    record.SetDefaults();
}

TEST(ProjectAnalysisInstance, ALocalProjectDoesNotDecideThePowerUnit)
{
    InitProjectAnalysis();
    bool created = false;
    TNrxEnergyProjectAnalysis local(created);
    ASSERT_TRUE(created);
    local.SetPowerUnitKw(true);
    EXPECT_FALSE(ProjectPowerUnitKw());
}

} // namespace
