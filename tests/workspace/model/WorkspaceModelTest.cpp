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

} // namespace
