/*
 * Tests TNrxTreeView, which mirrors a TNrxTreeModel of root, category and system nodes into
 * TNrxTreeWidget controls. The fixture creates a root and two categories, then adds system nodes
 * whose Data points at one of six energy-system records. The tests check that model changes reach
 * the control, and that user selection and folding reach the model. Drag and drop may only reorder
 * systems within a category, and each tree image index must give a drawn icon.
 */
#include "workspace/systemstree/NrxTreeView.h"

#include "common/TestEnvironment.h"
#include "engine/NrxEnergySystem.h"
#include "workspace/systemstree/NrxTreeWidget.h"

#include <QImage>
#include <QSignalSpy>
#include <QTreeWidgetItem>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// A model with "Fans" and "Pumps" shown in a tree control.
class NrxTreeViewTest : public ::testing::Test
{
protected:
    // The records exist before any node is added, because each node's Data points at one of them.
    NrxTreeViewTest()
    {
        for (auto &record : records) {
            bool created = false;
            // The local flag is filled by the record's constructor and is not read afterwards.
            record = std::make_unique<TNrxEnergySystem>(created);
        }
        TNrxTreeViewSettings settings;
        settings.RootText = u"North Plant"_s;
        // Each category entry gives an image, a selected image and a caption. Index 0 is fans and
        // index 1 is pumps.
        settings.RootImageIndex = settings.RootSelectedImageIndex = TreeImage::Project;
        settings.Categories = {{TreeImage::Fan, TreeImage::Fan, u"Fan Systems"_s},
                               {TreeImage::Pump, TreeImage::Pump, u"Pump Systems"_s}};
        // The result is kept and asserted in SetUp, because a constructor cannot use ASSERT.
        created = view.Create(settings, &widget);
    }

    void SetUp() override { ASSERT_TRUE(created); }

    // Adds a system node under `category` with the text "S<i>" and the data of records[i]. With
    // `selected` set, the node becomes the current one.
    QTreeWidgetItem *Add(int category, int i, bool selected = false)
    {
        TNrxTreeNode record;
        record.CategoryIndex = category;
        record.Data = records[static_cast<std::size_t>(i)].get();
        record.ImageIndex = record.SelectedImageIndex = TreeImage::System;
        record.Selected = selected;
        record.Text = u"S%1"_s.arg(i);
        return view.AddNode(record);
    }

    // The texts of the control's items under a category item.
    QStringList Shown(int category) const
    {
        QStringList texts;
        // Category items are children of the single top-level root item, in the order of
        // Categories.
        const QTreeWidgetItem *item = widget.topLevelItem(0)->child(category);
        for (int i = 0; i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }

    QTreeWidgetItem *Root() const { return widget.topLevelItem(0); }

    std::array<std::unique_ptr<TNrxEnergySystem>, 6> records;
    TNrxTreeModel model;
    TNrxTreeWidget widget;
    // Declared after model and widget, so both exist when the view is built from the model and
    // when the constructor body attaches the widget.
    TNrxTreeView view{model};
    bool created = false;
};

TEST_F(NrxTreeViewTest, TheControlShowsTheModelAndFollowsItsChanges)
{
    Add(0, 1);
    Add(0, 2, true);
    Add(1, 3);
    ASSERT_EQ(widget.topLevelItemCount(), 1);
    EXPECT_EQ(Root()->text(0), u"North Plant"_s);
    EXPECT_EQ(Root()->child(1)->text(0), u"Pump Systems"_s);
    EXPECT_EQ(Shown(0), (QStringList{u"S1"_s, u"S2"_s}));
    EXPECT_EQ(widget.currentItem()->text(0), u"S2"_s);
    // Adding a selected node expands its category so that the selection can be seen.
    EXPECT_TRUE(Root()->child(0)->isExpanded()) << "the selection is shown";
    EXPECT_FALSE(Root()->child(0)->child(0)->icon(0).isNull());
    // System items can be dragged and category items cannot.
    EXPECT_TRUE(Root()->child(0)->child(0)->flags() & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(Root()->child(0)->flags() & Qt::ItemIsDragEnabled);

    TNrxTreeNode record;
    // FindByData fills the record for the node holding records[2]. UpdateCursor writes the edited
    // copy back, which moves the node to the pump category and renames it.
    ASSERT_TRUE(view.FindByData(records[2].get(), record));
    record.CategoryIndex = 1;
    record.Text = u"Moved"_s;
    ASSERT_TRUE(view.UpdateCursor(record));
    EXPECT_EQ(Shown(0), QStringList{u"S1"_s});
    // The moved node goes to the end of its new category and stays the current item.
    EXPECT_EQ(Shown(1), (QStringList{u"S3"_s, u"Moved"_s}));
    EXPECT_EQ(widget.currentItem()->text(0), u"Moved"_s);

    // A control attached later shows the same.
    TNrxTreeWidget other;
    // A second control builds its items from the model as it stands now, including the current
    // node.
    view.Attach(&other);
    ASSERT_EQ(other.topLevelItemCount(), 1);
    EXPECT_EQ(other.topLevelItem(0)->child(1)->childCount(), 2);
    EXPECT_EQ(other.currentItem()->text(0), u"Moved"_s);
}

TEST_F(NrxTreeViewTest, TheUsersSelectionReachesTheModelAndIsAnnounced)
{
    QTreeWidgetItem *s1 = Add(0, 1);
    Add(0, 2, true);
    QSignalSpy clicked(&view, &TNrxTreeView::NodeClicked);
    // Making an item current as a user would selects its node in the model and emits NodeClicked
    // once, carrying the node id.
    widget.setCurrentItem(s1);
    EXPECT_EQ(model.Selected(), view.Node(s1));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), view.Node(s1));
    model.Select(model.Root());
    EXPECT_EQ(widget.currentItem(), Root());
    EXPECT_EQ(clicked.count(), 1) << "the model's own changes are not the user's";
}

TEST_F(NrxTreeViewTest, FoldingTheRootIsUndoneAndCategoriesFold)
{
    Add(0, 1, true);
    // The root cannot stay folded: the view expands it again and the model keeps it expanded.
    widget.collapseItem(Root());
    EXPECT_TRUE(Root()->isExpanded());
    EXPECT_TRUE(model.IsExpanded(model.Root()));
    // Folding a category passes through to the model's state for that category node.
    widget.collapseItem(Root()->child(0));
    EXPECT_FALSE(Root()->child(0)->isExpanded());
    EXPECT_FALSE(model.IsExpanded(model.CategoryNode(0)));
}

TEST_F(NrxTreeViewTest, DropsAreTheModelsAndStayInTheCategory)
{
    QTreeWidgetItem *s1 = Add(0, 1);
    Add(0, 2);
    QTreeWidgetItem *pump = Add(1, 3);
    // A press on a system starts a drag. Dragging over, and dropping on, a system in another
    // category are both refused, and the order is unchanged.
    ASSERT_TRUE(widget.MouseDownHandler(s1, true));
    EXPECT_FALSE(widget.DragOverHandler(pump, true));
    EXPECT_FALSE(widget.DropHandler(pump));
    EXPECT_EQ(Shown(0), (QStringList{u"S1"_s, u"S2"_s}));
    EXPECT_EQ(Shown(1), QStringList{u"S3"_s});

    // Within one category, dropping S1 on S2 places S1 after S2 and makes S1 current.
    ASSERT_TRUE(widget.MouseDownHandler(Root()->child(0)->child(0), true));
    ASSERT_TRUE(widget.DragOverHandler(Root()->child(0)->child(1), true));
    ASSERT_TRUE(widget.DropHandler(Root()->child(0)->child(1)));
    EXPECT_EQ(Shown(0), (QStringList{u"S2"_s, u"S1"_s}));
    EXPECT_EQ(widget.currentItem()->text(0), u"S1"_s);
    EXPECT_FALSE(widget.MouseDownHandler(Root()->child(0), true)) << "categories stay";
}

TEST(NrxTreeViewImages, TheFiveImagesAreDrawn)
{
    // Every index from 0 to Count-1 must give an icon. At 32 by 32 pixels, more than 256 pixels
    // must be non-transparent.
    for (int index = 0; index < TreeImage::Count; ++index) {
        const QIcon icon = TNrxTreeView::Image(index);
        ASSERT_FALSE(icon.isNull()) << index;
        const QImage image = icon.pixmap(32, 32).toImage();
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
        EXPECT_GT(painted, 32 * 32 / 4) << index;
    }
    // Indices outside 0 to Count-1 give a null icon.
    EXPECT_TRUE(TNrxTreeView::Image(TreeImage::Count).isNull());
    EXPECT_TRUE(TNrxTreeView::Image(-1).isNull());
}

} // namespace
