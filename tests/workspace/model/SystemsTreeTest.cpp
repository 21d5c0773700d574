/*
 * Drives TSystemsTree through its menu, click, drag and selection handlers. It checks the tree
 * model, the flow's current system, the information pages, the step 4 list and the requests the
 * tree makes of its host. The fixture attaches a TRecordingTreeHost and recording parts, so each
 * editor or results request becomes a string in host.calls. The host's StoreEditorIntoSystem
 * writes the editor's name and application into a slot. Build fills the analysis, builds the tree
 * and clears the records, so each check sees only what the action under test caused. Messages are
 * answered in advance with QueueAnswer and read back through ShownTexts.
 */
#include "workspace/systemstree/SystemsTree.h"

#include "SystemsTreeFixture.h"
#include "WorkspaceModelFixture.h"
#include "common/TestEnvironment.h"
#include "workspace/systemstree/SystemDataNames.h"
#include "workspace/systemstree/SystemsTreeTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Turns u-literals into a QStringList so that expected lists read as plain text.
QStringList Names(std::initializer_list<const char16_t *> names)
{
    QStringList list;
    for (const char16_t *name : names)
        list << QString::fromUtf16(name);
    return list;
}

// A multi-system project in the run-time build (fans and pumps, no cooling towers) with
// its flow, its tree and recording stand-ins for the editor and the results.
class SystemsTreeTest : public WorkspaceModelFixture
{
protected:
    SystemsTreeTest()
    {
        project.ProjectType = MultiSystemProject;
        flow.SetParts(&parts);
        tree.SetHost(&host);
    }

    void Build(const std::vector<std::pair<std::string, int>> &systems)
    {
        SetSystems(analysis, systems);
        tree.BuildSystemsTree();
        // Whatever building recorded is dropped so that it cannot leak into the checks that
        // follow.
        host.calls.clear();
        messages.Clear();
    }

    // "&Add System" with the editor holding `name` and `application`.
    void AddThroughEditor(const std::string &name, int application)
    {
        // The recording host writes these into the slot when the tree asks it to
        // StoreEditorIntoSystem.
        host.editorName = name;
        host.editorApplication = application;
        tree.AddSystem();
    }

    // A click on the node of system `system`.
    void ClickSystem(int system)
    {
        TNrxTreeNode record;
        // Inside a void helper, ASSERT only returns from the helper, and the test goes on.
        // FindByData leaves the node under the cursor that the click then reads.
        ASSERT_TRUE(tree.Tree().FindByData(analysis.System(system), record));
        tree.tvwSystemsClick(tree.Tree().Cursor());
        // The click's own host requests are dropped, so later checks see only the next action's
        // requests.
        host.calls.clear();
    }

    TNrxTreeNodeId NodeOf(int system)
    {
        TNrxTreeNode record;
        // Returns NoTreeNode when the system has no node, such as one whose application has no
        // category.
        return tree.Tree().FindByData(analysis.System(system), record) ? tree.Tree().Cursor()
                                                                       : NoTreeNode;
    }

    // The slot each system node shows, in display order.
    std::vector<int> NodeSlots()
    {
        std::vector<int> ordered;
        // Each node's data is its system record, which is mapped back to a slot number.
        for (TNrxTreeNodeId node : tree.Tree().SystemNodes())
            ordered.push_back(tree.SystemIndexOf(tree.Tree().Record(node).Data));
        return ordered;
    }

    TRecordingParts parts;
    TRecordingTreeHost host{analysis};
    TWorkspaceFlow flow{project, analysis, parameters, store, TFeatureSwitches::RunTime()};
    TSystemsTree tree{project, analysis, flow, TFeatureSwitches::RunTime()};
};

TEST_F(SystemsTreeTest, TheFirstSystemReplacesNoSystemsDefinedAndIsSelected)
{
    Build({});
    // A project without a name shows <No Name> at the root.
    EXPECT_EQ(tree.Tree().Record(tree.Tree().Root()).Text, u"Project: <No Name>"_s);
    EXPECT_EQ(CategoryTexts(tree.Tree()), Names({u"No Systems Defined"}));
    EXPECT_EQ(tree.InfoPages().Active, TInfoPage::Navigation);
    EXPECT_FALSE(tree.DefinedSystems().Visible);

    // An unnamed system is labelled <No Name> plus its slot in three digits, here 001.
    AddThroughEditor("", PumpApplication);
    EXPECT_EQ(analysis.SystemCount(), 1);
    EXPECT_EQ(CategoryTexts(tree.Tree()), Names({u"Fan Systems", u"Pump Systems"}));
    EXPECT_EQ(NodeTexts(tree.Tree()), Names({u"<No Name>: 001"}));
    EXPECT_EQ(tree.Tree().Selected(), NodeOf(1));
    // Category 1 is the pumps and category 0 the fans in this build.
    EXPECT_EQ(tree.Tree().Parent(NodeOf(1)), tree.Tree().CategoryNode(1));
    EXPECT_EQ(flow.CurrentSystem(), 1);
    // The editor is stored into slot 1 first, then its data is shown, its application (1, pump)
    // selected and its results shown.
    EXPECT_EQ(host.calls, Names({u"StoreEditorIntoSystem(1)", u"ShowSystemData(1)",
                                 u"SelectApplication(1)", u"ShowResults(1)"}));
    EXPECT_EQ(tree.SystemCounterText(), u"1"_s);
    EXPECT_EQ(tree.InfoPages().Active, TInfoPage::MainSystemData);
    EXPECT_EQ(tree.InfoPages().Visible,
              (TNrxVisibleTabs{TInfoPage::MainSystemData, TInfoPage::DutyCycleData}));
    // Each entry is a text and a slot; the list also holds the selected index, 0, and visibility,
    // true.
    EXPECT_EQ(tree.DefinedSystems(), (TDefinedSystemsList{{{u"<No Name>: 001"_s, 1}}, 0, true}));
}

// Systems of a survey file, as "&Add System" adds them: the categories replace "No
// Systems Defined", and the last one is selected, current and shown.
TEST_F(SystemsTreeTest, ImportedSystemsJoinTheTreeAndTheLastIsSelectedAndShown)
{
    // Builds free-standing system records, outside the analysis, in the form AddImportedSystems
    // takes them.
    const auto survey = [](const std::vector<std::pair<std::string, int>> &systems) {
        std::vector<std::unique_ptr<TNrxEnergySystem>> records;
        for (const auto &[name, application] : systems) {
            bool created = false;
            records.push_back(std::make_unique<TNrxEnergySystem>(created));
            records.back()->SetDefaults();
            records.back()->SetSystemName(name);
            records.back()->SetApplicationType(application);
        }
        return records;
    };
    Build({});
    // The two records become slots 1 and 2, in the order given.
    ASSERT_TRUE(tree.AddImportedSystems(
        survey({{"Supply", FanApplication}, {"Chiller", PumpApplication}})));
    EXPECT_EQ(CategoryTexts(tree.Tree()), Names({u"Fan Systems", u"Pump Systems"}));
    EXPECT_EQ(NodeTexts(tree.Tree()), Names({u"Supply", u"Chiller"}));
    EXPECT_EQ(tree.Tree().Selected(), NodeOf(2));
    EXPECT_EQ(flow.CurrentSystem(), 2);
    EXPECT_EQ(tree.DefinedSystems(),
              (TDefinedSystemsList{{{u"Supply"_s, 1}, {u"Chiller"_s, 2}}, 1, true}));
    EXPECT_EQ(tree.SystemCounterText(), u"2"_s);

    // Clicking Supply first shows that an import moves the selection to the newest system instead
    // of leaving it on the clicked one.
    ClickSystem(1);
    ASSERT_TRUE(tree.AddImportedSystems(survey({{"Exhaust", FanApplication}})));
    EXPECT_EQ(tree.Tree().Selected(), NodeOf(3));
    EXPECT_EQ(flow.CurrentSystem(), 3);
    // Every Show request after the import is for slot 3, so nothing goes on showing system 1.
    for (const QString &call : host.calls) {
        if (call.startsWith(u"Show"_s)) {
            EXPECT_TRUE(call.endsWith(u"(3)"_s)) << call.toStdString();
        }
    }
    EXPECT_TRUE(host.calls.contains(u"ShowSystemData(3)"_s));
}

TEST_F(SystemsTreeTest, The251stSystemIsRefusedAndNothingChanges)
{
    // MaxSystems unnamed fans fill every slot, 250 of them according to the node count.
    Build(std::vector<std::pair<std::string, int>>(MaxSystems, {"", FanApplication}));
    ASSERT_EQ(tree.Tree().SystemNodes().size(), 250u);
    AddThroughEditor("One too many", FanApplication);
    EXPECT_EQ(messages.ShownTexts(), Names({u"Maximum number of systems reached."}));
    EXPECT_EQ(analysis.SystemCount(), MaxSystems);
    EXPECT_EQ(tree.Tree().SystemNodes().size(), 250u);
    // The refusal comes before any editor request; not even StoreEditorIntoSystem was asked for.
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(u',').toStdString();
    // The last unnamed system is labelled with its slot, 250.
    EXPECT_EQ(NodeTexts(tree.Tree()).last(), u"<No Name>: 250"_s);
}

TEST_F(SystemsTreeTest, RemovingTheSecondOfFourClosesTheGapAndRenumbers)
{
    Build({{"Supply", FanApplication},
           {"Return", FanApplication},
           {"", FanApplication},
           {"Exhaust", FanApplication}});
    ClickSystem(2);
    // The first answer, No, keeps all four systems. Both attempts ask the same question, as
    // ShownTexts shows below.
    messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_FALSE(tree.RemoveSelectedSystem());
    EXPECT_EQ(analysis.SystemCount(), 4);

    messages.QueueAnswer(TMessageAnswer::Yes);
    ASSERT_TRUE(tree.RemoveSelectedSystem());
    EXPECT_EQ(messages.ShownTexts(), Names({u"Delete system?", u"Delete system?"}));
    EXPECT_EQ(analysis.SystemCount(), 3);
    // The unnamed system moved from slot 3 to slot 2, so its label changed from 003 to 002. A name
    // travels with its system, while a label follows the slot.
    EXPECT_EQ(NodeTexts(tree.Tree()), Names({u"Supply", u"<No Name>: 002", u"Exhaust"}));
    // No gap remains: the nodes show slots 1 to 3.
    EXPECT_EQ(NodeSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(analysis.System(2)->SystemName(), "");
    EXPECT_EQ(analysis.System(3)->SystemName(), "Exhaust");
    // The selection passed to the next node, the former system 3.
    EXPECT_EQ(flow.CurrentSystem(), 2);
    EXPECT_EQ(tree.SystemCounterText(), u"3"_s);
    EXPECT_TRUE(project.Modified);
}

TEST_F(SystemsTreeTest, RemovingTheLastSystemBringsBackNoSystemsDefined)
{
    Build({{"Only", PumpApplication}});
    ClickSystem(1);
    messages.QueueAnswer(TMessageAnswer::Yes);
    // Unlike RemoveSelectedSystem, the menu handler returns nothing, so only the state shows
    // whether the system was removed.
    tree.mnuRemoveSystemClick();
    EXPECT_EQ(analysis.SystemCount(), 0);
    EXPECT_EQ(CategoryTexts(tree.Tree()), Names({u"No Systems Defined"}));
    EXPECT_EQ(tree.InfoPages().Active, TInfoPage::Navigation);
    // -1 means no system is current.
    EXPECT_EQ(flow.CurrentSystem(), -1);
    // ResetResults is the only request to reach the host; with no systems left, nothing is shown.
    EXPECT_EQ(host.calls, Names({u"ResetResults"}));
    EXPECT_FALSE(tree.DefinedSystems().Visible);
}

TEST_F(SystemsTreeTest, AChangedApplicationMovesTheNodeToTheEndOfItsCategory)
{
    Build({{"F1", FanApplication},
           {"F2", FanApplication},
           {"P1", PumpApplication},
           {"F3", FanApplication}});
    ClickSystem(2);
    host.editorName = "F2";
    host.editorApplication = PumpApplication;
    // Slot 2 now holds a pump, so storing the editor takes its node out of the fan category.
    tree.UpdateSystem(2);
    // F2 goes after P1, at the end of the pump category, and F3 closes the gap under F1.
    EXPECT_EQ(NodeTexts(tree.Tree()), Names({u"F1", u"F3", u"P1", u"F2"}));
    EXPECT_EQ(tree.Tree().Parent(NodeOf(2)), tree.Tree().CategoryNode(1));
    EXPECT_EQ(tree.Tree().Selected(), NodeOf(2));
    EXPECT_EQ(flow.CurrentSystem(), 2);
    EXPECT_EQ(host.calls, Names({u"StoreEditorIntoSystem(2)", u"ShowSystemData(2)",
                                 u"SelectApplication(1)", u"ShowResults(2)"}));

    // A renamed system keeps its place.
    host.editorName = "Booster";
    // The application is unchanged, so the node is only relabelled in place.
    tree.UpdateSystem(2);
    EXPECT_EQ(NodeTexts(tree.Tree()), Names({u"F1", u"F3", u"P1", u"Booster"}));
}

TEST_F(SystemsTreeTest, DragsReorderWithinACategoryOnlyAndTheOrderIsTheTreeOrder)
{
    Build({{"F1", FanApplication},
           {"P1", PumpApplication},
           {"F2", FanApplication},
           {"F3", FanApplication}});
    // F3 (slot 4) is dragged onto P1 (slot 2), a pump. Both the drag-over and the drop are
    // refused, and the project stays unmodified.
    ASSERT_TRUE(tree.tvwSystemsMouseDown(NodeOf(4), true));
    EXPECT_FALSE(tree.tvwSystemsDragOver(NodeOf(2), true));
    EXPECT_FALSE(tree.tvwSystemsDragDrop(NodeOf(2)));
    EXPECT_FALSE(project.Modified);
    // The tree still shows the fans in slots 1, 3 and 4, then the pump in slot 2.
    EXPECT_EQ(NodeSlots(), (std::vector<int>{1, 3, 4, 2}));

    ASSERT_TRUE(tree.tvwSystemsMouseDown(NodeOf(4), true));
    ASSERT_TRUE(tree.tvwSystemsDragOver(NodeOf(1), true));
    // Dropping F3 on F1 puts it before F1 within the fans.
    ASSERT_TRUE(tree.tvwSystemsDragDrop(NodeOf(1)));
    EXPECT_TRUE(project.Modified);
    EXPECT_EQ(NodeSlots(), (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(flow.CurrentSystem(), 4) << "the dropped system is selected";

    // SystemOrder is the tree order padded with 0, and the project's own BuildSystemOrder must
    // produce the same array.
    const std::array<int, MaxSystems> order = tree.SystemOrder();
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 5)),
              (std::vector<int>{4, 1, 3, 2, 0}));
    project.BuildSystemOrder(analysis);
    EXPECT_EQ(project.SystemOrder, order);
    // The step 4 list follows the tree, so its first entry is F3, in slot 4.
    EXPECT_EQ(tree.DefinedSystems().Entries.front(), (TDefinedSystemEntry{u"F3"_s, 4}));

    // In a single-system project the order is slot 1 alone, whatever the tree shows.
    project.ProjectType = SingleSystemProject;
    EXPECT_EQ(tree.SystemOrder()[0], 1);
    EXPECT_EQ(tree.SystemOrder()[1], 0);
}

TEST_F(SystemsTreeTest, SystemsWithoutACategoryStayInTheOrder)
{
    // Cooling towers are not offered in this build: such a system has no node, but
    // saving must not lose it.
    Build({{"Tower", CoolingTowerApplication}, {"F1", FanApplication}});
    EXPECT_EQ(NodeTexts(tree.Tree()), Names({u"F1"}));
    // The tower in slot 1 has no node, so it is placed after the tree's nodes rather than dropped
    // from the order.
    EXPECT_EQ(tree.SystemTreeOrder(), (std::vector<int>{2, 1}));
    tree.SystemsReplaced();
    // Once the systems are replaced, the order starts again from slot order.
    EXPECT_EQ(tree.SystemTreeOrder(), (std::vector<int>{1, 2}));
}

TEST_F(SystemsTreeTest, TheRootNeverCollapses)
{
    Build({{"F1", FanApplication}});
    // False keeps the root open, while categories and systems may collapse.
    EXPECT_FALSE(tree.tvwSystemsCollapsing(tree.Tree().Root()));
    EXPECT_TRUE(tree.tvwSystemsCollapsing(tree.Tree().CategoryNode(0)));
    EXPECT_TRUE(tree.tvwSystemsCollapsing(NodeOf(1)));
}

TEST_F(SystemsTreeTest, TheSelectionChoosesTheInformationPage)
{
    Build({{"F1", FanApplication}, {"P1", PumpApplication}, {"P2", PumpApplication}});
    // A category click shows only that category's page, with its caption, and makes no system
    // current.
    tree.tvwSystemsClick(tree.Tree().CategoryNode(1));
    EXPECT_EQ(tree.InfoPages(), (TInfoPagesView{TInfoPage::ApplicationSystems,
                                                {TInfoPage::ApplicationSystems},
                                                u"Pump Systems:"_s}));
    EXPECT_EQ(host.calls, Names({u"ShowCategory(1)", u"SelectApplication(1)"}));
    EXPECT_EQ(flow.CurrentSystem(), -1);

    ClickSystem(2);
    // ClickSystem dropped the click's own requests, so these two come from SelectionChanged alone.
    tree.SelectionChanged();
    EXPECT_EQ(tree.InfoPages().Active, TInfoPage::MainSystemData);
    EXPECT_EQ(host.calls, Names({u"ShowSystemData(2)", u"SelectApplication(1)"}));

    // The duty-cycle page stays when another system is chosen.
    tree.InfoPageChosen(TInfoPage::ApplicationSystems);
    // Choosing a page whose tab is hidden leaves the active page as it was.
    EXPECT_EQ(tree.InfoPages().Active, TInfoPage::MainSystemData) << "its tab is hidden";
    tree.InfoPageChosen(TInfoPage::DutyCycleData);
    ClickSystem(1);
    // Once duty cycle has been chosen, it stays active when system 1 is clicked.
    EXPECT_EQ(tree.InfoPages().Active, TInfoPage::DutyCycleData);

    tree.tvwSystemsClick(tree.Tree().Root());
    EXPECT_EQ(tree.InfoPages().Active, TInfoPage::Navigation);
    // The root shows the navigation page and hides every other tab.
    EXPECT_EQ(tree.InfoPages().Visible, TNrxVisibleTabs{TInfoPage::Navigation});
}

TEST_F(SystemsTreeTest, RequestsWithoutASelectionOrWithoutSystemsAreRefusedWithTheirMessages)
{
    const QString select = u"Please select a system by clicking on the \"System Name\""_s;
    // Each case gives whether the project has systems, which handler runs and the messages it must
    // show.
    struct TCase
    {
        const char *name;
        bool withSystems;
        void (TSystemsTree::*request)();
        QStringList shown;
    };
    // Double click shows nothing without a selection. The other handlers ask for a selection, or
    // report that there are no systems.
    const TCase cases[] = {
        {"edit", true, &TSystemsTree::mnuEditSystemClick, {select}},
        {"double click", true, &TSystemsTree::tvwSystemsDblClick, {}},
        {"calculation", true, &TSystemsTree::SystemCalcClick, {select}},
        {"remove", true, &TSystemsTree::mnuRemoveSystemClick, {select}},
        {"remove, no systems",
         false,
         &TSystemsTree::mnuRemoveSystemClick,
         {u"No systems have been defined"_s}},
        {"edit, no systems",
         false,
         &TSystemsTree::mnuEditSystemClick,
         {u"This project does not contain any systems, would you like to add a system to the "
          u"active project?"_s}},
    };
    for (const TCase &c : cases) {
        Build(c.withSystems ? std::vector<std::pair<std::string, int>>{{"F1", FanApplication}}
                            : std::vector<std::pair<std::string, int>>{});
        // Clicking the root leaves no system selected.
        tree.tvwSystemsClick(tree.Tree().Root());
        // Answers the only question asked, the one in the edit case without systems, so no system
        // is added.
        messages.QueueAnswer(TMessageAnswer::No);
        (tree.*c.request)();
        EXPECT_EQ(messages.ShownTexts(), c.shown) << c.name;
        EXPECT_EQ(analysis.SystemCount(), c.withSystems ? 1 : 0) << c.name;
        // None of these requests may open the editor or the calculation view.
        EXPECT_NE(flow.Views().Step3View(), TStep3View::Editor) << c.name;
        EXPECT_NE(flow.Views().Step4View(), TStep4View::SystemCalculation) << c.name;
        messages.Clear();
    }
}

TEST_F(SystemsTreeTest, YesToTheQuestionOpensTheEditorForANewSystem)
{
    Build({});
    // Set to true beforehand, so the checks show that Yes opens the editor with the Add System bar
    // rather than the Update one.
    flow.SetEditingExistingSystem(true);
    messages.QueueAnswer(TMessageAnswer::Yes);
    tree.mnuEditSystemClick();
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Editor);
    EXPECT_EQ(flow.Views().ButtonBar(), TButtonBar::AddSystem);
}

TEST_F(SystemsTreeTest, EditAndCalculationLoadTheSelectedSystem)
{
    Build({{"F1", FanApplication}, {"F2", FanApplication}});
    ClickSystem(1);
    tree.mnuEditSystemClick();
    EXPECT_TRUE(messages.Shown().empty());
    // Edit loads slot 1, fills the fields and applies the application's controls, all without a
    // message.
    EXPECT_EQ(host.calls, Names({u"LoadSystemIntoEditor(1)", u"PushValuesIntoFields",
                                 u"ApplyApplicationControls"}));
    EXPECT_TRUE(flow.EditingExistingSystem());
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Editor);
    EXPECT_EQ(flow.Views().ButtonBar(), TButtonBar::UpdateSystem);

    host.calls.clear();
    tree.SystemCalcClick();
    // Calculation loads the same way but shows the results instead of applying the controls.
    EXPECT_EQ(host.calls,
              Names({u"LoadSystemIntoEditor(1)", u"PushValuesIntoFields", u"ShowResults(1)"}));
    EXPECT_EQ(flow.ActiveStep(), ResultsStep);
    EXPECT_EQ(flow.Views().Step4View(), TStep4View::SystemCalculation);
}

TEST_F(SystemsTreeTest, TheStep4ListFollowsTheTreeAndSelectsThroughIt)
{
    Build({{"P1", PumpApplication}, {"F1", FanApplication}, {"F2", FanApplication}});
    // The list is in tree order, fans first, so P1 in slot 1 comes last.
    EXPECT_EQ(tree.DefinedSystems(),
              (TDefinedSystemsList{{{u"F1"_s, 2}, {u"F2"_s, 3}, {u"P1"_s, 1}}, 1, true}));
    // List index 2 is P1, in slot 1, so the tree selects slot 1.
    tree.cboDefinedSystemsChange(2);
    EXPECT_EQ(tree.Tree().Selected(), NodeOf(1));
    EXPECT_EQ(flow.CurrentSystem(), 1);
    EXPECT_EQ(tree.DefinedSystems().Selected, 2);
    tree.tvwSystemsClick(tree.Tree().Root());
    EXPECT_EQ(tree.DefinedSystems().Selected, 0) << "without a selected system, the first";
}

TEST_F(SystemsTreeTest, TheRootShowsTheProjectName)
{
    Build({});
    flow.Customer().SetText(TCustomerField::ProjectName, u"North Plant"_s);
    // The root picks up the name when the name field is left.
    tree.ProjectNameExit();
    EXPECT_EQ(tree.Tree().Record(tree.Tree().Root()).Text, u"North Plant"_s);
    // An empty name gives the placeholder text.
    EXPECT_EQ(SystemsTreeText::RootText(QString()), u"Project: <No Name>"_s);
}

} // namespace
