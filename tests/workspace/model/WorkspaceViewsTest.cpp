/*
 * Checks TWorkspaceViews, which keeps one current state per view selector and emits that
 * selector's change signal only when a setter gets a new value. The signal tests record emissions
 * through lambdas connected to the signals, then compare them with the setters' return values and
 * the getters. The panel tests check that each state shows only panels from its selector's own
 * group.
 */
#include "workspace/model/WorkspaceViews.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

TEST(WorkspaceViewsTest, ARepeatedOrEmptyRequestIsIgnored)
{
    TWorkspaceViews views;
    std::vector<TStep4View> shown;
    QObject::connect(&views, &TWorkspaceViews::Step4ViewChanged,
                     [&](TStep4View view) { shown.push_back(view); });

    EXPECT_TRUE(views.SetStep4View(TStep4View::SingleOverview));
    EXPECT_FALSE(views.SetStep4View(TStep4View::SingleOverview));
    // An empty optional is refused and leaves SingleOverview in place, so no signal is sent.
    EXPECT_FALSE(views.SetStep4View(std::nullopt));
    EXPECT_TRUE(views.SetStep4View(TStep4View::SystemCalculation));
    // Switching back is a real change again, which is why shown ends with a second SingleOverview.
    EXPECT_TRUE(views.SetStep4View(TStep4View::SingleOverview));

    EXPECT_EQ(shown,
              std::vector<TStep4View>({TStep4View::SingleOverview, TStep4View::SystemCalculation,
                                       TStep4View::SingleOverview}));
    EXPECT_EQ(views.Step4View(), TStep4View::SingleOverview);
}

TEST(WorkspaceViewsTest, EachSelectorRemembersItsOwnState)
{
    TWorkspaceViews views;
    int changes = 0;
    // One counter is shared by all six signals, so only the total number of changes can be
    // checked.
    const auto count = [&] { ++changes; };
    QObject::connect(&views, &TWorkspaceViews::TopViewChanged, count);
    QObject::connect(&views, &TWorkspaceViews::WorkViewChanged, count);
    QObject::connect(&views, &TWorkspaceViews::ButtonBarChanged, count);
    QObject::connect(&views, &TWorkspaceViews::HelpBarChanged, count);
    QObject::connect(&views, &TWorkspaceViews::ContinueOrCloseChanged, count);
    QObject::connect(&views, &TWorkspaceViews::Step3ViewChanged, count);

    // The second round repeats the same values, so every setter must stay silent then: six
    // selectors with one change each in round one give 6, not 12.
    for (int round = 0; round < 2; ++round) {
        views.SetTopView(TTopView::Work);
        views.SetWorkView(TWorkView::SystemCharts);
        views.SetButtonBar(TButtonBar::UpdateSystem);
        views.SetHelpBar(THelpBar::Hidden);
        views.SetContinueOrClose(TContinueOrClose::Close);
        views.SetStep3View(TStep3View::Overview);
    }
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(views.TopView(), TTopView::Work);
    EXPECT_EQ(views.WorkView(), TWorkView::SystemCharts);
    EXPECT_EQ(views.ButtonBar(), TButtonBar::UpdateSystem);
    EXPECT_EQ(views.HelpBar(), THelpBar::Hidden);
    EXPECT_EQ(views.ContinueOrClose(), TContinueOrClose::Close);
    EXPECT_EQ(views.Step3View(), TStep3View::Overview);
}

// Every state shows panels of its own group only.
template <typename TState> void ExpectPanelsInGroup(std::initializer_list<TState> states)
{
    // GroupPanels gives the panels of the whole selector type, and PanelsOf gives those a single
    // state shows.
    const QStringList group = GroupPanels<TState>();
    for (TState state : states) {
        for (const QString &panel : PanelsOf(state))
            EXPECT_TRUE(group.contains(panel)) << panel.toStdString();
    }
}

TEST(WorkspaceViewsTest, StatesShowPanelsOfTheirGroup)
{
    ExpectPanelsInGroup({TTopView::Welcome, TTopView::Work});
    ExpectPanelsInGroup({TWorkView::ProjectPayback, TWorkView::SystemCharts, TWorkView::Steps});
    ExpectPanelsInGroup({TButtonBar::AddSystem, TButtonBar::Standard, TButtonBar::UpdateSystem});
    ExpectPanelsInGroup({THelpBar::Shown, THelpBar::Hidden});
    ExpectPanelsInGroup({TContinueOrClose::Close, TContinueOrClose::Continue});
    ExpectPanelsInGroup({TStep3View::Editor, TStep3View::Overview});
    ExpectPanelsInGroup(
        {TStep4View::MultiOverview, TStep4View::SingleOverview, TStep4View::SystemCalculation});
    // Steps is the only state whose panels are matched exactly. A hidden help bar shows no panels,
    // so it passes the group check without testing anything.
    EXPECT_EQ(PanelsOf(TWorkView::Steps), QStringList({u"ButtonPanel"_s, u"PageControl1"_s}));
    EXPECT_TRUE(PanelsOf(THelpBar::Hidden).isEmpty());
}

} // namespace
