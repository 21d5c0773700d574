// The one way a table goes into a project, shared by the window and the command line.
#include "workspace/exchange/SystemsImportInto.h"

#include "DocumentWorld.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class SystemsImportIntoTest : public testing::Test, protected TDocumentWorld
{
protected:
    void SetUp() override
    {
        project.ProjectType = MultiSystemProject;
        document.StartNewProject();
    }
};

// Which applications a table may hold is the input set's: a cooling tower needs the
// advanced set.
TEST_F(SystemsImportIntoTest, TheInputSetInForceDecidesTheApplications)
{
    const QByteArray table = "APP,ATP,FLW\r\nTower 1,Cooling Tower,4\r\n";
    FeatureSwitches() = TFeatureSwitches::RunTime(TInputSet::Basic);
    EXPECT_EQ(ImportSystemsInto(table, setup, {}).error,
              u"Application Type Error: ROW 2, COLUMN 2."_s);
    FeatureSwitches() = TFeatureSwitches::RunTime(TInputSet::Advanced);
    const TImportOutcome outcome = ImportSystemsInto(table, setup, {});
    ASSERT_TRUE(outcome.Ok()) << outcome.error.toStdString();
    ASSERT_EQ(analysis.SystemCount(), 1);
    EXPECT_EQ(analysis.System(1)->ApplicationType(), 2);
}

// A currency, weight and power unit of the table become the new project's settings.
TEST_F(SystemsImportIntoTest, ANewProjectTakesTheTablesCurrencyAndUnits)
{
    TImportInto into;
    into.newProject = true;
    const TImportOutcome outcome = ImportSystemsInto(
        "APP,MHP (kW),Total Savings (kr),CO2 Saved (Kg)\r\nFan,30,1,2\r\n", setup, into);
    ASSERT_TRUE(outcome.Ok()) << outcome.error.toStdString();
    EXPECT_EQ(project.CurrencySymbol(), u"kr"_s);
    EXPECT_EQ(project.Globals.CurrencyMode, 3);
    EXPECT_EQ(project.Globals.DimensionMode, 1);
    EXPECT_TRUE(analysis.PowerUnitKw());
    EXPECT_FLOAT_EQ(analysis.System(1)->MotorPowerKw(), 30.0f);
}

// A table the project refuses leaves its systems and its utility as they were.
TEST_F(SystemsImportIntoTest, ARefusedTableChangesNothing)
{
    ASSERT_TRUE(ImportSystemsInto("APP,URT\r\nFan,0.12\r\n", setup, {}).Ok());
    const TUtilityInfo utility = project.Utility;
    const TImportOutcome refused =
        ImportSystemsInto("APP,URT,Total Savings (\xC2\xA3)\r\nPump,0.2,1\r\n", setup, {});
    EXPECT_EQ(refused.error, u"COLUMN 3 (\"Total Savings (\u00A3)\") names the currency \u00A3, "
                             "the project's is $: amounts know no exchange rate. Nothing was "
                             "imported."_s);
    EXPECT_EQ(analysis.SystemCount(), 1);
    EXPECT_EQ(project.Utility, utility);
    EXPECT_EQ(project.CurrencySymbol(), u"$"_s);
}

} // namespace
