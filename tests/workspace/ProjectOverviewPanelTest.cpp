/*
 * Tests the project overview panel of step 3 against a real systems tree, real results and a real
 * workspace flow in the run-time feature build. The fixture switches the global feature set, wires
 * the flow to recording parts and the tree to a host, then builds the panel and connects its
 * actions to the tree. Build replaces the analysis systems and rebuilds the tree before each
 * check. The tests cover control names and texts, the info tabs shown for the root, a category or
 * a system, the buttons and the system counter, fitting into a 980 by 600 page, the duty-cycle
 * table under advanced inputs, and the step-4 systems list that follows the tree.
 */
#include "workspace/results/ProjectOverviewPanel.h"

#include "common/TestEnvironment.h"
#include "workspace/model/SystemsTreeFixture.h"
#include "workspace/model/WorkspaceModelFixture.h"
#include "workspace/results/Results.h"
#include "workspace/results/SystemInfoPages.h"
#include "workspace/systemstree/NrxTreeView.h"
#include "workspace/systemstree/NrxTreeWidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// The overview over a real systems tree and real results, in the run-time build, with the
// panel's requests wired to the tree.
class ProjectOverviewPanelTest : public WorkspaceModelFixture
{
protected:
    // The global switches are set before the panel is made, so it is built for the run-time set.
    // The destructor puts the saved set back for later tests.
    ProjectOverviewPanelTest()
    {
        FeatureSwitches() = TFeatureSwitches::RunTime();
        project.ProjectType = MultiSystemProject;
        flow.SetParts(&parts);
        tree.SetHost(&host);
        panel = std::make_unique<TProjectOverviewPanel>(tree, results);
        ConnectOverviewActions(*panel, tree);
    }

    ~ProjectOverviewPanelTest() override { FeatureSwitches() = savedSwitches; }

    // Systems are numbered from 1 in list order, which is how ItemOf and analysis.System address
    // them below.
    void Build(const std::vector<std::pair<std::string, int>> &systems)
    {
        SetSystems(analysis, systems);
        tree.BuildSystemsTree();
    }

    template <typename T> T *Control(const QString &name)
    {
        T *control = panel->findChild<T *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    QString LabelText(const QString &name) { return Control<QLabel>(name)->text(); }

    // The visible tabs' captions of the information pages.
    QStringList VisibleTabs()
    {
        QStringList tabs;
        TSystemInfoPages *pages = panel->InfoPages();
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->isTabVisible(i))
                tabs << pages->tabText(i);
        }
        return tabs;
    }

    // The control's item of system `system`.
    QTreeWidgetItem *ItemOf(int system)
    {
        // FindByData moves the tree's cursor onto the system's node, and the cursor is then mapped
        // to the panel's control item. Null is returned when no node holds that system.
        TNrxTreeNode record;
        if (!tree.Tree().FindByData(analysis.System(system), record))
            return nullptr;
        return panel->TreeView()->Item(tree.Tree().Cursor());
    }

    QTreeWidgetItem *Category(int index)
    {
        return panel->TreeView()->Item(tree.Tree().CategoryNode(index));
    }

    // Initialised before the constructor body runs, so it captures the switches as they were
    // before the fixture changed them.
    TFeatureSwitches savedSwitches = FeatureSwitches();
    TRecordingParts parts;
    TWorkspaceFlow flow{project, analysis, parameters, store, TFeatureSwitches::RunTime()};
    TSystemsTree tree{project, analysis, flow, TFeatureSwitches::RunTime()};
    TResults results{project, analysis};
    // The host's callback ignores the number it is given.
    TWorkspaceTreeHost host{parts, results, [](int) {}};
    std::unique_ptr<TProjectOverviewPanel> panel;
};

TEST_F(ProjectOverviewPanelTest, TheControlsCarryTheirNamesAndTexts)
{
    EXPECT_EQ(LabelText(u"lblStp3_ProjMgmt_Titl"_s), u"Project Overview"_s);
    Control<TNrxTreeWidget>(u"tvwSystems"_s);
    Control<TSystemInfoPages>(u"tpcSystems"_s);
    Control<QWidget>(u"chtDutyCycle"_s);
    Control<QWidget>(u"pnlStp3_ProjMgmt_FlowPercAndFlowTime10"_s);
    EXPECT_EQ(Control<QPushButton>(u"BitBtn25"_s)->text(), u"Customer Information"_s);
    // Caption and hint for each panel button. Only "Print" has no accelerator.
    const struct
    {
        const char16_t *name, *caption, *hint;
    } buttons[] = {
        {u"Add", u"&Add System", u"Add a new system to the active project"},
        {u"Edit", u"&Edit System", u"Edit system"},
        {u"Remove", u"&Remove System", u"Remove a system from the active project"},
        {u"Calc", u"&System Calculation", u"Show system calculations"},
        {u"PrintButton", u"Print", u"Print Project Report"},
    };
    for (const auto &b : buttons) {
        auto *button = Control<QPushButton>(QString::fromUtf16(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf16(b.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf16(b.hint));
    }
    QStringList menu;
    // Separators are recorded as "-" so the comparison also checks where the separator sits in the
    // menu.
    for (QAction *action : Control<QMenu>(u"ppmSystems"_s)->actions())
        menu << (action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(menu, (QStringList{u"&Add System"_s, u"&Edit System"_s, u"System Calculation"_s,
                                 u"Import Systems\u2026"_s, u"-"_s, u"Remove System"_s}));
}

TEST_F(ProjectOverviewPanelTest, TheTabsFollowTheSelection)
{
    Build({{"F1", FanApplication}, {"F2", FanApplication}, {"P1", PumpApplication}});
    // The current index counts hidden tabs too, so 2 is not a position in VisibleTabs. After a
    // build the labels show the last system, P1.
    EXPECT_EQ(VisibleTabs(), (QStringList{u"Main System Data: "_s, u"Duty Cycle Data: "_s}));
    EXPECT_EQ(panel->InfoPages()->currentIndex(), 2);
    EXPECT_EQ(LabelText(u"lblStp3_ProjMgmt_SystIden_Valu"_s), u"P1"_s);

    // Choosing the control item of system 2 sets the flow's current system and fills the labels
    // for F2.
    panel->Tree()->setCurrentItem(ItemOf(2));
    EXPECT_EQ(flow.CurrentSystem(), 2);
    EXPECT_EQ(LabelText(u"lblStp3_ProjMgmt_SystIden_Valu"_s), u"F2"_s);
    EXPECT_EQ(LabelText(u"lblStp3_ProjMgmt_ApplType_Valu"_s), u"Fan System"_s);
    // This flow panel is hidden for a fan system. isVisibleTo is measured against the panel,
    // because the panel itself is not shown here.
    EXPECT_FALSE(Control<QWidget>(u"pnlStp3_ProjMgmt_FlowMiniHead"_s)->isVisibleTo(panel.get()));

    // The user's own choice of the duty-cycle tab stays from system to system.
    panel->InfoPages()->setCurrentIndex(3);
    panel->Tree()->setCurrentItem(ItemOf(1));
    EXPECT_EQ(panel->InfoPages()->currentIndex(), 3);

    // A category shows only its aggregate tab. The count is the two fan systems, and the total
    // power label matches the results text stored under the same name.
    panel->Tree()->setCurrentItem(Category(0));
    EXPECT_EQ(VisibleTabs(), QStringList{u"Fan Systems:"_s});
    EXPECT_EQ(LabelText(u"lblApplTypeAggr_NumbOfSyst_Valu"_s), u"2"_s);
    EXPECT_EQ(LabelText(u"lblApplTypeAggr_TotlPowr_Valu"_s),
              results.Texts().Text(u"lblApplTypeAggr_TotlPowr_Valu"_s));

    // The root item shows only the navigation tab.
    panel->Tree()->setCurrentItem(panel->Tree()->topLevelItem(0));
    EXPECT_EQ(VisibleTabs(), QStringList{u"Navigation: "_s});
}

TEST_F(ProjectOverviewPanelTest, TheButtonsReachTheTreeAndTheCounterFollows)
{
    Build({{"F1", FanApplication}, {"F2", FanApplication}, {"F3", FanApplication}});
    EXPECT_EQ(LabelText(u"SystemCounterLabel"_s), u"3"_s);
    panel->Tree()->setCurrentItem(ItemOf(2));
    // Removing asks a question, and the queued Yes answers it so that the removal goes ahead.
    messages.QueueAnswer(TMessageAnswer::Yes);
    Control<QPushButton>(u"Remove"_s)->click();
    // Removing system 2 of three leaves F1 and F3. F3 moves up to the second place under the fan
    // category, and the counter follows.
    EXPECT_EQ(analysis.SystemCount(), 2);
    EXPECT_EQ(LabelText(u"SystemCounterLabel"_s), u"2"_s);
    EXPECT_EQ(Category(0)->childCount(), 2);
    EXPECT_EQ(Category(0)->child(1)->text(0), u"F3"_s);

    // Add opens the step 3 editor with the add-system button bar, as the recording flow reports.
    Control<QPushButton>(u"Add"_s)->click();
    EXPECT_EQ(flow.Views().Step3View(), TStep3View::Editor);
    EXPECT_EQ(flow.Views().ButtonBar(), TButtonBar::AddSystem);
}

TEST_F(ProjectOverviewPanelTest, EverythingFitsIntoAStepPage)
{
    Build({{"Supply fan north wing", FanApplication}, {"Chilled water pump", PumpApplication}});
    // The panel is shown and events are processed so that the layouts settle at the step-page size
    // before anything is measured.
    panel->resize(980, 600);
    panel->show();
    QApplication::processEvents();
    const QRect area = panel->rect();
    // Only visible buttons and labels are checked. Each must lie wholly inside the panel, and each
    // button must be at least as wide as its size hint.
    for (QWidget *widget : panel->findChildren<QWidget *>()) {
        if (!widget->isVisible() || (qobject_cast<QPushButton *>(widget) == nullptr &&
                                     qobject_cast<QLabel *>(widget) == nullptr))
            continue;
        const QRect shown(widget->mapTo(panel.get(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(area.contains(shown)) << widget->objectName().toStdString();
        if (qobject_cast<QPushButton *>(widget) != nullptr) {
            EXPECT_GE(widget->width(), widget->sizeHint().width())
                << widget->objectName().toStdString();
        }
    }
    // The system data page needs no scrolling in this build.
    auto *scroll = Control<QScrollArea>(u"scbStp3_ProjMgmt"_s);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
}

// With "Advanced inputs" the duty-cycle table has its rate and label columns too. Beside a
// long system name (which wraps) it keeps every column in sight; where there is no room
// beside the other groups it goes under them, whole, rather than off the side.
TEST_F(ProjectOverviewPanelTest, TheDutyCycleTableKeepsItsColumnsInSight)
{
    // The advanced input set is chosen before a second panel is built. The fixture's own panel
    // stays connected to the same tree.
    FeatureSwitches() = TFeatureSwitches::RunTime(TInputSet::Advanced);
    TProjectOverviewPanel advanced(tree, results);
    ConnectOverviewActions(advanced, tree);
    // A long name with non-ASCII letters that has to wrap beside the table.
    Build({{"R\u00fccklaufschlammpumpen P-101 bis P-112 (Stra\u00dfe A)", PumpApplication}});
    TNrxEnergySystem &pumps = *analysis.System(1);
    // A point label and peak flags on points 5 to 10 give the extra columns something to show.
    pumps.SetFlowPercentLabel(2, "SUMMER PEAK");
    for (int point = 5; point <= 10; ++point)
        pumps.SetIsPeak(point, true);
    advanced.show();
    ASSERT_NE(ItemOf(1), nullptr);
    // Clicking the cursor's node through the tree puts system 1 on the panels.
    tree.tvwSystemsClick(tree.Tree().Cursor());
    auto *scroll = advanced.findChild<QScrollArea *>(u"scbStp3_ProjMgmt"_s);
    ASSERT_NE(scroll, nullptr);

    // At 1200 the table has room beside the groups. At 980 it must go under them, still without
    // horizontal scrolling.
    for (const int width : {1200, 980}) {
        SCOPED_TRACE(width);
        advanced.resize(width, 600);
        QApplication::processEvents();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        const QRect viewport(scroll->viewport()->mapTo(&advanced, QPoint(0, 0)),
                             scroll->viewport()->size());
        // The "Time (%)" and "Label" column titles must each lie within the viewport's horizontal
        // span.
        int titles = 0;
        for (const QLabel *label : scroll->findChildren<QLabel *>()) {
            if (label->text() != u"Time (%)"_s && label->text() != u"Label"_s)
                continue;
            ++titles;
            const QRect shown(label->mapTo(&advanced, QPoint(0, 0)), label->size());
            EXPECT_GE(shown.left(), viewport.left()) << label->text().toStdString();
            EXPECT_LE(shown.right(), viewport.right()) << label->text().toStdString();
            // Beside the groups when the page is wide enough: in sight without scrolling.
            if (width == 1200) {
                EXPECT_TRUE(viewport.contains(shown)) << label->text().toStdString();
            }
        }
        EXPECT_EQ(titles, 2);
    }
}

TEST_F(ProjectOverviewPanelTest, TheStep4ListMirrorsTheTree)
{
    Build({{"P1", PumpApplication}, {"F1", FanApplication}});
    // A separate combo box is bound to the tree. Its items follow tree order, fans before pumps,
    // so F1 comes first with system number 2 as its data.
    QComboBox list;
    BindDefinedSystemsList(&list, tree);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), u"F1"_s);
    EXPECT_EQ(list.itemData(0).toInt(), 2);
    EXPECT_EQ(list.currentIndex(), 0);
    panel->Tree()->setCurrentItem(ItemOf(1));
    EXPECT_EQ(list.currentIndex(), 1);
    // Emitting activated(0) acts as a user choice: it makes system 2 current in the flow and in
    // the panel's tree control.
    Q_EMIT list.activated(0);
    EXPECT_EQ(flow.CurrentSystem(), 2);
    EXPECT_EQ(panel->Tree()->currentItem()->text(0), u"F1"_s);
}

} // namespace
