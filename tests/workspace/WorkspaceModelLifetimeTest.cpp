#include "workspace/editor/EditorLists.h"
#include "workspace/editor/SystemEditorPanel.h"
#include "workspace/model/SystemsTreeFixture.h"
#include "workspace/model/WorkspaceModel.h"
#include "workspace/model/WorkspaceModelFixture.h"
#include "workspace/results/ProjectOverviewPanel.h"
#include "workspace/results/ResultPanels.h"
#include "workspace/systemstree/NrxTreeWidget.h"
#include "workspace/window/FanForm.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// A workspace model over three systems and the panels that show it: the system editor,
// the step-3 overview with the tree control, and the result panels with their charts, all
// in the workspace window. Model and panels are destroyed in the order a test chooses.
class WorkspaceModelLifetimeTest : public WorkspaceModelFixture
{
protected:
    WorkspaceModelLifetimeTest()
    {
        FeatureSwitches() = TFeatureSwitches::RunTime();
        project.ProjectType = MultiSystemProject;
        SetSystems(analysis, {{"Supply fan", 0}, {"Chilled water pump", 1}, {"Return fan", 0}});
        model = std::make_unique<TWorkspaceModel>(project, analysis, parameters, store,
                                                  TFeatureSwitches::RunTime());
        model->Initialise();
        form = std::make_unique<TFanForm>();
        form->InstallSystemEditor(new TSystemEditorPanel(model->Editor()));
        overview = new TProjectOverviewPanel(model->Systems(), model->Results());
        form->InstallPanel(u"pnlStp3_ProjMgmt"_s, overview);
        resultPanels = std::make_unique<TResultPanels>(model->Results(), *form);
    }

    ~WorkspaceModelLifetimeTest() override { FeatureSwitches() = savedSwitches; }

    // Every part of the model announces a change: the tree is rebuilt and selected, a
    // system is loaded, results are shown and reset, the editor changes its controls, a system is
    // added.
    void ChangeEverything()
    {
        model->Systems().BuildSystemsTree();
        model->SelectSystem(2);
        model->Results().ShowSystemData(2);
        model->Results().ResetResults();
        model->Editor().SelectApplication(ApplicationCode::Fan);
        model->Editor().YearSelect2Click();
        model->Editor().ValidateDutyCycle(true);
        model->Editor().PrepareNewProject();
        model->Systems().AddSystem();
    }

    void DestroyPanels()
    {
        resultPanels.reset();
        form.reset();
        overview = nullptr;
    }

    TFeatureSwitches savedSwitches = FeatureSwitches();
    std::unique_ptr<TWorkspaceModel> model;
    std::unique_ptr<TFanForm> form;
    TProjectOverviewPanel *overview = nullptr;
    std::unique_ptr<TResultPanels> resultPanels;
};

TEST_F(WorkspaceModelLifetimeTest, PanelsThatGoFirstLeaveAWorkingModel)
{
    ChangeEverything();
    EXPECT_EQ(overview->Tree()->topLevelItemCount(), 1);

    DestroyPanels();
    ChangeEverything();
    model->SelectSystem(1);
    EXPECT_EQ(model->Editor().Controls.SystemIndentification, u"Supply fan"_s);
    model.reset();
}

TEST_F(WorkspaceModelLifetimeTest, AModelThatGoesFirstLeavesThePanelsSafe)
{
    ChangeEverything();
    TNrxTreeWidget *tree = overview->Tree();
    ASSERT_GT(tree->topLevelItemCount(), 0);

    model.reset();
    // The control's own gestures no longer reach the gone tree.
    QTreeWidgetItem *root = tree->topLevelItem(0);
    tree->setCurrentItem(root);
    root->setExpanded(false);
    root->setExpanded(true);
    if (root->childCount() > 0)
        tree->setCurrentItem(root->child(0));
    DestroyPanels();
}

} // namespace
