/*
 * Checks that a drag in the systems tree survives a save and a reopen. The fixture adds a
 * workspace flow and a systems tree to the document world, all sharing one project and analysis.
 * The test drags one of four systems to the front of its category, saves into the world's
 * temporary directory and opens the file again. It then expects the slots themselves to be in the
 * dragged order, so after the reopen the tree order is simply 1, 2, 3, 4.
 */
#include "DocumentWorld.h"
#include "SystemsTreeFixture.h"
#include "common/TestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// The program's document with a workspace flow and its systems tree.
class SystemsTreeSaveTest : public ::testing::Test, protected TDocumentWorld
{
protected:
    SystemsTreeSaveTest()
    {
        project.ProjectType = MultiSystemProject;
        document.StartNewProject();
    }

    // Reads the names in slot order, 1 to SystemCount, not in tree order, so the test can see
    // whether saving moved the systems between slots.
    QStringList SlotNames() const
    {
        QStringList names;
        for (int slot = 1; slot <= analysis.SystemCount(); ++slot)
            names << QString::fromStdString(analysis.System(slot)->SystemName());
        return names;
    }

    // Members are initialised in declaration order, so the flow exists before the tree that is
    // built from it.
    TWorkspaceFlow flow{project, analysis, parameters, store, TFeatureSwitches::RunTime()};
    TSystemsTree tree{project, analysis, flow, TFeatureSwitches::RunTime()};
};

TEST_F(SystemsTreeSaveTest, ReorderedSystemsAreSavedAndReopenedInTreeOrder)
{
    SetSystems(analysis, {{"Alpha", FanApplication},
                          {"Beta", FanApplication},
                          {"Gamma", PumpApplication},
                          {"Delta", FanApplication}});
    tree.BuildSystemsTree();
    TNrxTreeNode record;
    // FindByData moves the tree's cursor to the node, and the next call reads the cursor. The
    // record it fills is not used here.
    ASSERT_TRUE(tree.Tree().FindByData(analysis.System(4), record));
    // Pressing on Delta's node (system 4) starts the drag.
    ASSERT_TRUE(tree.tvwSystemsMouseDown(tree.Tree().Cursor(), true));
    ASSERT_TRUE(tree.Tree().FindByData(analysis.System(1), record));
    // Dropping Delta on Alpha's node puts Delta first among the fans. Gamma stays last, in the
    // pump category.
    ASSERT_TRUE(tree.tvwSystemsDragDrop(tree.Tree().Cursor()));
    ASSERT_EQ(NodeTexts(tree.Tree()), (QStringList{u"Delta"_s, u"Alpha"_s, u"Beta"_s, u"Gamma"_s}));
    EXPECT_TRUE(document.IsModified());

    const QString path = dir.filePath(u"plant.KTRProj"_s);
    ASSERT_TRUE(document.SaveAs(path));
    ASSERT_EQ(document.Open(path), TOpenResult::Opened)
        << messages.ShownTexts().join(u'\n').toStdString();
    // After Open the analysis holds the file's systems, and the tree is told so before it is
    // rebuilt.
    tree.SystemsReplaced();
    // The save wrote the systems in tree order, so Delta now occupies slot 1.
    EXPECT_EQ(SlotNames(), (QStringList{u"Delta"_s, u"Alpha"_s, u"Beta"_s, u"Gamma"_s}));

    tree.BuildSystemsTree();
    EXPECT_EQ(NodeTexts(tree.Tree()), (QStringList{u"Delta"_s, u"Alpha"_s, u"Beta"_s, u"Gamma"_s}));
    const std::array<int, MaxSystems> order = tree.SystemOrder();
    // The order after the reopen is 1, 2, 3, 4 with no reordering left, and entry 5 is 0, past the
    // four systems.
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 5)),
              (std::vector<int>{1, 2, 3, 4, 0}));
}

} // namespace
