/*
 * Drives TNrxTreeModel with no view attached. The fixture creates a root over two categories and
 * adds system nodes, each tied to its own TNrxEnergySystem record so that it can be found by data.
 * A counting listener on the model's signals shows what a tree control would be told. First, Next
 * and FindByData set a cursor that UpdateCursor and DeleteCursor then act on, and walking moves
 * that cursor. The tests cover creation, expansion, walk order, selection after deletion, and
 * drags that stay inside one category.
 */
#include "workspace/systemstree/NrxTreeModel.h"

#include "common/TestEnvironment.h"
#include "engine/NrxEnergySystem.h"

#include <QStringList>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds the expected lists that Walk results are compared with; the texts are read as Latin-1.
QStringList Names(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

// Counts what a tree control would be told.
class TCountingListener final
{
public:
    void Follow(TNrxTreeModel &tree)
    {
        // The fixture declares the listener before the tree, so the tree is destroyed first, while
        // these lambdas still point to a live listener.
        QObject::connect(&tree, &TNrxTreeModel::TreeCleared, [this] { ++cleared; });
        QObject::connect(&tree, &TNrxTreeModel::NodeInserted, [this] { ++inserted; });
        QObject::connect(&tree, &TNrxTreeModel::NodeRemoving, [this] { ++removed; });
        QObject::connect(&tree, &TNrxTreeModel::NodeChanged, [this] { ++changed; });
        // Only selection keeps the node it reports, so tests can check which nodes were selected
        // and in what order.
        QObject::connect(&tree, &TNrxTreeModel::SelectionChanged,
                         [this](TNrxTreeNodeId node) { selections.push_back(node); });
    }

    int cleared = 0;
    int inserted = 0;
    int removed = 0;
    int changed = 0;
    std::vector<TNrxTreeNodeId> selections;
};

// A root over "Fans" and "Pumps"; each system node carries a record of its own, so that
// it can be found by its data.
class NrxTreeModelTest : public ::testing::Test
{
protected:
    // Create runs here, but its result is asserted in SetUp, because gtest's fatal assertions are
    // meant for void functions and not for constructors.
    NrxTreeModelTest()
    {
        // The listener is connected before Create, so signals sent while the tree is built are
        // counted too.
        listener.Follow(tree);
        TNrxTreeViewSettings settings;
        settings.RootText = QStringLiteral("North Plant");
        settings.RootImageIndex = settings.RootSelectedImageIndex = 0;
        // Categories take their index from their order: Fans is 0 and Pumps is 1, as the check
        // that CategoryNode(1) reads "Pumps" confirms.
        settings.Categories = {{1, 1, QStringLiteral("Fans")}, {2, 2, QStringLiteral("Pumps")}};
        created = tree.Create(settings);
    }

    void SetUp() override { ASSERT_TRUE(created); }

    // Creates record i on first use and returns the same pointer afterwards, so FindByData can
    // match it; i must be below 10, the array's size. The constructor's flag is not checked.
    TNrxEnergySystem *Data(int i)
    {
        bool created = false;
        auto &record = records[static_cast<std::size_t>(i)];
        if (!record)
            record = std::make_unique<TNrxEnergySystem>(created);
        return record.get();
    }

    // The node text is "S" plus i, for example "S3". AddNode returns NoTreeNode when the category
    // does not exist.
    TNrxTreeNodeId Add(int category, int i, bool selected = false)
    {
        TNrxTreeNode record;
        record.CategoryIndex = category;
        record.Data = Data(i);
        record.ImageIndex = record.SelectedImageIndex = 4;
        record.Selected = selected;
        record.Text = QStringLiteral("S%1").arg(i);
        return tree.AddNode(record);
    }

    // The system nodes' texts in display order, walked with First and Next.
    QStringList Walk()
    {
        QStringList texts;
        TNrxTreeNode record;
        // The loop stops as soon as First or Next returns false, so an empty or unready tree gives
        // an empty list.
        for (bool found = tree.First(record); found; found = tree.Next(record))
            texts << record.Text;
        return texts;
    }

    QString SelectedText() const { return tree.Record(tree.Selected()).Text; }

    // Declared before the tree, so the records outlive it and the node Data pointers stay valid
    // while the tree exists.
    std::array<std::unique_ptr<TNrxEnergySystem>, 10> records;
    TCountingListener listener;
    TNrxTreeModel tree;
    bool created = false;
};

TEST_F(NrxTreeModelTest, CreateNeedsARootTextAndLeavesTheRootSelectedAndExpanded)
{
    EXPECT_EQ(tree.State(), TNrxTreeModel::Ready);
    EXPECT_EQ(tree.Selected(), tree.Root());
    EXPECT_TRUE(tree.IsExpanded(tree.Root()));
    ASSERT_EQ(tree.CategoryCount(), 2);
    EXPECT_EQ(tree.Record(tree.CategoryNode(1)).Text, QStringLiteral("Pumps"));

    TNrxTreeModel other;
    // Default settings have no root text, so Create fails and the model stays in Building.
    EXPECT_FALSE(other.Create({}));
    EXPECT_EQ(other.State(), TNrxTreeModel::Building);
    // A tree that is not ready does nothing and says so.
    TNrxTreeNode record;
    record.CategoryIndex = 0;
    // Every call on a tree that is not Ready fails: AddNode returns NoTreeNode, and First and
    // GetSelected return false.
    EXPECT_EQ(other.AddNode(record), NoTreeNode);
    EXPECT_FALSE(other.First(record));
    EXPECT_FALSE(other.GetSelected(record));
}

TEST_F(NrxTreeModelTest, TheRootNeverCollapsesButCategoriesDo)
{
    // The root refuses both the Collapsing query and an explicit collapse and stays expanded.
    EXPECT_FALSE(tree.Collapsing(tree.Root()));
    EXPECT_FALSE(tree.SetExpanded(tree.Root(), false));
    EXPECT_TRUE(tree.IsExpanded(tree.Root()));
    Add(0, 1, true);
    EXPECT_TRUE(tree.Collapsing(tree.CategoryNode(0)));
    EXPECT_TRUE(tree.SetExpanded(tree.CategoryNode(0), false));
    EXPECT_FALSE(tree.IsExpanded(tree.CategoryNode(0)));
}

TEST_F(NrxTreeModelTest, NodesGoUnderTheirCategoryAndAreWalkedCategoryByCategory)
{
    Add(1, 1);
    Add(0, 2);
    Add(1, 3, true);
    Add(0, 4);
    // Only categories 0 and 1 exist, so category 2 is refused.
    EXPECT_EQ(Add(2, 5), NoTreeNode);
    // The walk goes category by category and keeps insertion order within each, so S2 and S4 from
    // Fans come before S1 and S3.
    EXPECT_EQ(Walk(), Names({"S2", "S4", "S1", "S3"}));
    // Selecting a node shows it: its category opens.
    EXPECT_EQ(SelectedText(), QStringLiteral("S3"));
    EXPECT_TRUE(tree.IsExpanded(tree.CategoryNode(1)));

    TNrxTreeNode record;
    ASSERT_TRUE(tree.GetSelected(record));
    EXPECT_EQ(record.CategoryIndex, 1);
    EXPECT_EQ(record.Data, Data(3));
    // A selected category node reports its own category index and null Data, and CategoryIndexOf
    // with true gives -1 for it.
    tree.Select(tree.CategoryNode(1));
    ASSERT_TRUE(tree.GetSelected(record));
    EXPECT_EQ(record.CategoryIndex, 1);
    EXPECT_EQ(record.Data, nullptr);
    EXPECT_EQ(tree.CategoryIndexOf(tree.CategoryNode(1), true), -1);
    tree.Select(tree.Root());
    ASSERT_TRUE(tree.GetSelected(record));
    // The root belongs to no category, so it reports -1.
    EXPECT_EQ(record.CategoryIndex, -1);
}

TEST_F(NrxTreeModelTest, UpdateCursorWritesInPlaceOrMovesToTheEndOfTheOtherCategory)
{
    Add(0, 1);
    Add(0, 2, true);
    Add(1, 3);
    TNrxTreeNode record;
    // FindByData fills the record and moves the cursor onto the found node, which UpdateCursor
    // then writes.
    ASSERT_TRUE(tree.FindByData(Data(2), record));
    const int changesBefore = listener.changed;
    ASSERT_TRUE(tree.UpdateCursor(record));
    // Writing an unchanged record sends no NodeChanged.
    EXPECT_EQ(listener.changed, changesBefore) << "nothing differs, nothing is written";

    record.Text = QStringLiteral("Renamed");
    ASSERT_TRUE(tree.UpdateCursor(record));
    EXPECT_EQ(listener.changed, changesBefore + 1);
    EXPECT_EQ(Walk(), Names({"S1", "Renamed", "S3"}));

    // Walking moved the cursor away.
    EXPECT_FALSE(tree.UpdateCursor(record));
    ASSERT_TRUE(tree.FindByData(Data(2), record));
    // A new category index moves the node to the end of that category; it stays selected, and the
    // cursor is cleared after the move.
    record.CategoryIndex = 1;
    ASSERT_TRUE(tree.UpdateCursor(record));
    EXPECT_EQ(Walk(), Names({"S1", "S3", "Renamed"}));
    EXPECT_EQ(SelectedText(), QStringLiteral("Renamed"));
    EXPECT_EQ(tree.Cursor(), NoTreeNode);
}

TEST_F(NrxTreeModelTest, DeletingTheSelectionSelectsTheNextThePreviousOrTheParent)
{
    Add(0, 1);
    Add(0, 2, true);
    Add(0, 3);
    TNrxTreeNode record;
    // Deleting S2 selects the next node, S3. Deleting S3, now last, selects the previous node, S1.
    // Deleting S1, the only node left, selects its category.
    const struct
    {
        int data;
        const char *selectedAfter;
    } cases[] = {{2, "S3"}, {3, "S1"}, {1, "Fans"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(tree.FindByData(Data(c.data), record));
        // Selecting the node found by FindByData makes the deleted node the selection each time.
        tree.Select(tree.Cursor());
        ASSERT_TRUE(tree.DeleteCursor());
        EXPECT_EQ(SelectedText(), QLatin1StringView(c.selectedAfter)) << c.data;
        EXPECT_EQ(tree.Cursor(), NoTreeNode);
        EXPECT_FALSE(tree.FindByData(Data(c.data), record));
    }
}

TEST_F(NrxTreeModelTest, DraggingDownLandsAfterTheTargetAndUpBeforeIt)
{
    const TNrxTreeNodeId s1 = Add(0, 1);
    Add(0, 2);
    const TNrxTreeNodeId s3 = Add(0, 3);
    Add(1, 4);

    // Only a left-button press on a system node starts a drag; DragOver's second argument says
    // whether the drag comes from this tree.
    ASSERT_TRUE(tree.MouseDown(s1, true));
    ASSERT_TRUE(tree.DragOver(tree.SystemNodes()[1], true));
    // S1 dropped on S2, which lies below it, lands after S2, and S1 stays selected.
    ASSERT_TRUE(tree.DragDrop(tree.SystemNodes()[1]));
    EXPECT_EQ(Walk(), Names({"S2", "S1", "S3", "S4"}));
    EXPECT_EQ(SelectedText(), QStringLiteral("S1"));

    // SystemNodes follows display order, so index 0 is now S2. Its drop onto S3, the last Fans
    // node, needs no DragOver first.
    ASSERT_TRUE(tree.MouseDown(tree.SystemNodes()[0], true));
    ASSERT_TRUE(tree.DragDrop(s3));
    EXPECT_EQ(Walk(), Names({"S1", "S3", "S2", "S4"})) << "after the last of its siblings";

    ASSERT_TRUE(tree.MouseDown(s3, true));
    // Dragging S3 up onto the first node, S1, lands it before S1.
    ASSERT_TRUE(tree.DragDrop(tree.SystemNodes()[0]));
    EXPECT_EQ(Walk(), Names({"S3", "S1", "S2", "S4"}));
    TNrxTreeNode record;
    ASSERT_TRUE(tree.FindByData(Data(3), record));
    EXPECT_EQ(record.Text, QStringLiteral("S3"));
    // The moved node keeps its text and becomes the selection.
    EXPECT_TRUE(record.Selected);
}

TEST_F(NrxTreeModelTest, DropsOutsideTheCategoryAreRefused)
{
    const TNrxTreeNodeId fan = Add(0, 1);
    Add(0, 2);
    const TNrxTreeNodeId pump = Add(1, 3);

    EXPECT_FALSE(tree.MouseDown(fan, false)) << "only the left button drags";
    EXPECT_FALSE(tree.MouseDown(tree.CategoryNode(0), true)) << "categories do not move";
    EXPECT_FALSE(tree.MouseDown(tree.Root(), true));

    ASSERT_TRUE(tree.MouseDown(fan, true));
    EXPECT_FALSE(tree.DragOver(pump, true));
    EXPECT_FALSE(tree.DragOver(tree.CategoryNode(1), true));
    EXPECT_FALSE(tree.DragOver(tree.CategoryNode(0), true));
    EXPECT_FALSE(tree.DragOver(tree.SystemNodes()[1], false)) << "only drags from this tree";
    EXPECT_TRUE(tree.DragOver(tree.SystemNodes()[1], true));
    // A refused drop still ends the drag, so the next drop has no node to move.
    EXPECT_FALSE(tree.DragDrop(pump));
    EXPECT_EQ(Walk(), Names({"S1", "S2", "S3"}));
    // The drop forgot the dragged node.
    EXPECT_FALSE(tree.DragDrop(tree.SystemNodes()[1]));
    EXPECT_EQ(Walk(), Names({"S1", "S2", "S3"}));
}

TEST_F(NrxTreeModelTest, SetRootChangesOnlyTheRoot)
{
    TNrxTreeViewSettings settings;
    settings.RootText = QStringLiteral("South Plant");
    settings.RootImageIndex = settings.RootSelectedImageIndex = 0;
    // SetRoot renames the root but keeps the categories and the root's selection.
    ASSERT_TRUE(tree.SetRoot(settings));
    EXPECT_EQ(tree.Record(tree.Root()).Text, QStringLiteral("South Plant"));
    EXPECT_EQ(tree.CategoryCount(), 2);
    EXPECT_EQ(tree.Selected(), tree.Root());
}

} // namespace
