#include "workspace/model/WorkspaceModel.h"

#include "SystemsTreeFixture.h"
#include "WorkspaceModelFixture.h"
#include "workspace/editor/EditorLists.h"

#include <vector>

namespace {

using namespace Qt::StringLiterals;

// A workspace model over the fixture's project, parameter table and settings store.
class WorkspaceModelTest : public WorkspaceModelFixture
{
protected:
    WorkspaceModelTest() { model.Initialise(); }

    TWorkspaceModel model{project, analysis, parameters, store, TFeatureSwitches::RunTime()};
};

TEST_F(WorkspaceModelTest, TheResultsReadStepsOneAndTwo)
{
    model.Flow().Customer().SetText(TCustomerField::ProjectName, u"North Plant Retrofit"_s);
    model.Flow().Utility().SetIncentiveOneTime(false);
    model.Flow().Utility().SetDemandChargeUnit(1);

    const TResultStepInputs inputs = model.StepInputs();
    EXPECT_EQ(inputs.projectName, u"North Plant Retrofit"_s);
    EXPECT_FALSE(inputs.oneTimeRebate);
    EXPECT_EQ(inputs.kvaKwIndex, 1);
    ASSERT_TRUE(model.Results().StepInputs);
    const TResultStepInputs read = model.Results().StepInputs();
    EXPECT_EQ(read.projectName, inputs.projectName);
    EXPECT_EQ(read.oneTimeRebate, inputs.oneTimeRebate);
    EXPECT_EQ(read.kvaKwIndex, inputs.kvaKwIndex);
}

TEST_F(WorkspaceModelTest, ANewProjectsShowPreparesTheEditorItself)
{
    int captions = 0;
    int controls = 0;
    QObject::connect(&model, &TWorkspaceModel::SetupCaptionsChanged, [&] { ++captions; });
    QObject::connect(&model.Editor(), &TSystemEditor::ControlsChanged, [&] { ++controls; });
    project.ProjectType = SingleSystemProject;
    model.Flow().ShowWorkspace(
        {.ExistingProject = false, .NewProjectPending = true, .NewProjectApplication = 1});

    EXPECT_EQ(captions, 1);
    EXPECT_GE(controls, 1);
    const TSystemEditorControls &editor = model.Editor().Controls;
    EXPECT_FALSE(editor.AutoSearch);
    EXPECT_FALSE(editor.Bypass_Option);
    EXPECT_TRUE(editor.IncentiveOneTime);
    EXPECT_EQ(editor.AppType.SelectedCode(-1), ApplicationCode::Pump);
}

TEST_F(WorkspaceModelTest, SelectingASystemLoadsItIntoTheEditor)
{
    project.ProjectType = MultiSystemProject;
    SetSystems(analysis, {{"Supply fan", 0}, {"Chilled water pump", 1}});
    std::vector<int> loaded;
    QObject::connect(&model, &TWorkspaceModel::SystemLoaded,
                     [&](int system) { loaded.push_back(system); });

    model.SelectSystem(2);
    EXPECT_EQ(model.Flow().CurrentSystem(), 2);
    EXPECT_EQ(model.Editor().Controls.SystemIndentification, u"Chilled water pump"_s);
    EXPECT_EQ(loaded, std::vector<int>{2});

    // No system leaves the editor as it was and announces nothing.
    model.SelectSystem(0);
    EXPECT_EQ(model.Editor().Controls.SystemIndentification, u"Chilled water pump"_s);
    EXPECT_EQ(loaded, std::vector<int>{2});
}

TEST_F(WorkspaceModelTest, TheTreesSelectionReachesTheEditorAndTheResults)
{
    project.ProjectType = MultiSystemProject;
    SetSystems(analysis, {{"Supply fan", 0}, {"Chilled water pump", 1}});
    int results = 0;
    QObject::connect(&model.Results(), &TResults::Changed, [&] { ++results; });

    model.Systems().BuildSystemsTree();
    // The last system is selected: its data page is shown and the editor takes its
    // application.
    EXPECT_GE(results, 1);
    EXPECT_EQ(model.Editor().Controls.AppType.SelectedCode(-1), ApplicationCode::Pump);
}

// Changed settings show at once in the results shown: a system's figures and a
// category's total power, in the new currency and power unit. Nothing shows after a reset.
TEST_F(WorkspaceModelTest, FollowingTheProgramSetupShowsTheShownResultsAgain)
{
    project.ProjectType = MultiSystemProject;
    SetSystems(analysis, {{"Supply fan", 0}, {"Chilled water pump", 1}});
    TResults &results = model.Results();
    ASSERT_TRUE(results.ShowResults(1));
    results.ShowCategory(0);
    ASSERT_TRUE(results.Texts().Text(u"Energy_Saved"_s).startsWith(u'$'));
    ASSERT_EQ(results.Texts().Text(u"lblApplTypeAggr_TotlPowr_Valu"_s), u"20 HP"_s);

    project.Globals.CurrencyMode = 0;
    analysis.SetPowerUnitKw(true);
    model.FollowProgramSetup();
    EXPECT_TRUE(results.Texts().Text(u"Energy_Saved"_s).startsWith(u"\u20AC"_s))
        << results.Texts().Text(u"Energy_Saved"_s).toStdString();
    EXPECT_TRUE(results.Texts().Text(u"lblApplTypeAggr_TotlPowr_Valu"_s).endsWith(u" kW"_s));

    results.ResetResults();
    const QString reset = results.Texts().Text(u"Energy_Saved"_s);
    project.Globals.CurrencyMode = 1;
    model.FollowProgramSetup();
    EXPECT_EQ(results.Texts().Text(u"Energy_Saved"_s), reset);
    analysis.SetPowerUnitKw(false);
}

// However the power unit changed, a store reads the motor power field in the unit it
// shows, so the motor keeps its size: 40 HP in the field becomes 29.8 kW, not 40 kW.
TEST_F(WorkspaceModelTest, AStoreAfterAPowerUnitChangeKeepsTheMotorsSize)
{
    project.ProjectType = SingleSystemProject;
    SetSystems(analysis, {{"Supply fan", 0}});
    analysis.System(1)->SetMotorPowerHp(40);
    model.SelectSystem(1);
    ASSERT_EQ(FieldText(ParameterId::MotorPower), u"40.0"_s);

    analysis.SetPowerUnitKw(true);
    model.Flow().CommitStepData();
    EXPECT_EQ(FieldText(ParameterId::MotorPower), u"29.8"_s);
    EXPECT_NEAR(analysis.System(1)->MotorPowerHp(), 40, 0.1);

    // And back: the field shows horsepower again.
    analysis.SetPowerUnitKw(false);
    model.FollowProgramSetup();
    EXPECT_EQ(FieldText(ParameterId::MotorPower), u"39.9"_s);
}

} // namespace
