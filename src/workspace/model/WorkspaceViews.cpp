/*
 * Maps each workspace view selector's states to the object names of the panels they show, and
 * holds the selectors in one QObject that signals their changes. For any state, PanelsOf returns a
 * subset of the matching GroupPanels specialization, so a window can hide the whole group and then
 * show the chosen panels. Each TWorkspaceViews setter hands its request to its TViewSelector
 * through Apply, which emits the matching signal only when the selector reports a change.
 */
#include "workspace/model/WorkspaceViews.h"

#include "workspace/model/WorkspaceSwitchTable.h"

using namespace Qt::StringLiterals;

namespace {

const QString SystemChartBar = u"pnlStp4_Over_Btns_Syst"_s;
const QString ProjectChartBar = u"pnlStp4_Over_Btns_Mult"_s;
const QString FanFlowControl = u"FanFlowControl"_s;
const QString PumpFlowControl = u"PumpFlowControl"_s;
const QString WetBulbColumn = u"pnlStp3_EditSyst_WetBulbTemp"_s;

// Applies a request to a selector and announces a change.
template <typename TState, typename TSignal>
bool Apply(TWorkspaceViews *views, TViewSelector<TState> &selector, std::optional<TState> state,
           TSignal signal)
{
    // Request's result decides both the return value and whether the signal fires. The signal then
    // carries the requested state itself, dereferenced here.
    if (!selector.Request(state))
        return false;
    // `signal` is a pointer to a member signal, so this one template serves all seven setters.
    Q_EMIT(views->*signal)(*state);
    return true;
}

} // namespace

QStringList PanelsOf(TTopView view)
{
    return {view == TTopView::Welcome ? u"ProjectPanel"_s : u"MainPage"_s};
}

QStringList PanelsOf(TWorkView view)
{
    // The Steps case and any unlisted value leave the switch and reach the two-panel return after
    // it.
    switch (view) {
    case TWorkView::ProjectPayback:
        return {u"GraphPanel2"_s};
    case TWorkView::SystemCharts:
        return {u"GraphPanel"_s};
    case TWorkView::Steps:
        break;
    }
    return {u"ButtonPanel"_s, u"PageControl1"_s};
}

QStringList PanelsOf(TButtonBar bar)
{
    switch (bar) {
    case TButtonBar::AddSystem:
        return {u"pnlAddSystemButtons"_s};
    case TButtonBar::UpdateSystem:
        return {u"pnlUpdateSystemButtons"_s};
    case TButtonBar::Standard:
        break;
    }
    return {u"StandardButtonBar"_s};
}

QStringList PanelsOf(THelpBar bar)
{
    // Hidden maps to an empty list: a change to it hides ButtonPanel2 through GroupPanels and
    // shows nothing.
    if (bar == THelpBar::Hidden)
        return {};
    return {u"ButtonPanel2"_s};
}

QStringList PanelsOf(TContinueOrClose choice)
{
    return {choice == TContinueOrClose::Close ? u"CloseButton"_s : u"Continue"_s};
}

QStringList PanelsOf(TStep3View view)
{
    return {view == TStep3View::Editor ? u"pnlStp3_EditSyst"_s : u"pnlStp3_ProjMgmt"_s};
}

QStringList PanelsOf(TStep4View view)
{
    // Both overview states show pnlStp4_Over and differ only in the chart bar, so a switch between
    // them swaps just the bar.
    switch (view) {
    case TStep4View::MultiOverview:
        return {u"pnlStp4_Over"_s, ProjectChartBar};
    case TStep4View::SingleOverview:
        return {u"pnlStp4_Over"_s, SystemChartBar};
    case TStep4View::SystemCalculation:
        break;
    }
    return {u"pnlStp4_SystCalc"_s};
}

template <> QStringList GroupPanels<TTopView>()
{
    return {u"ProjectPanel"_s, u"MainPage"_s};
}

template <> QStringList GroupPanels<TWorkView>()
{
    return {u"GraphPanel2"_s, u"GraphPanel"_s, u"ButtonPanel"_s, u"PageControl1"_s};
}

template <> QStringList GroupPanels<TButtonBar>()
{
    return {u"pnlAddSystemButtons"_s, u"StandardButtonBar"_s, u"pnlUpdateSystemButtons"_s};
}

template <> QStringList GroupPanels<THelpBar>()
{
    return {u"ButtonPanel2"_s};
}

template <> QStringList GroupPanels<TContinueOrClose>()
{
    return {u"CloseButton"_s, u"Continue"_s};
}

template <> QStringList GroupPanels<TStep3View>()
{
    return {u"pnlStp3_EditSyst"_s, u"pnlStp3_ProjMgmt"_s};
}

template <> QStringList GroupPanels<TStep4View>()
{
    // Both chart bars are listed, so moving from one overview state to the other hides the bar
    // that was showing before the new one appears.
    return {u"pnlStp4_Over"_s, ProjectChartBar, SystemChartBar, u"pnlStp4_SystCalc"_s};
}

TWorkspaceViews::TWorkspaceViews(QObject *parent) : QObject(parent) {}

// All seven setters follow the same pattern: a nullopt request goes to the selector unchanged, and
// the selector alone decides whether it counts as a change.
bool TWorkspaceViews::SetTopView(std::optional<TTopView> view)
{
    return Apply(this, topView_, view, &TWorkspaceViews::TopViewChanged);
}

bool TWorkspaceViews::SetWorkView(std::optional<TWorkView> view)
{
    return Apply(this, workView_, view, &TWorkspaceViews::WorkViewChanged);
}

bool TWorkspaceViews::SetButtonBar(std::optional<TButtonBar> bar)
{
    return Apply(this, buttonBar_, bar, &TWorkspaceViews::ButtonBarChanged);
}

bool TWorkspaceViews::SetHelpBar(std::optional<THelpBar> bar)
{
    return Apply(this, helpBar_, bar, &TWorkspaceViews::HelpBarChanged);
}

bool TWorkspaceViews::SetContinueOrClose(std::optional<TContinueOrClose> choice)
{
    return Apply(this, continueOrClose_, choice, &TWorkspaceViews::ContinueOrCloseChanged);
}

bool TWorkspaceViews::SetStep3View(std::optional<TStep3View> view)
{
    return Apply(this, step3View_, view, &TWorkspaceViews::Step3ViewChanged);
}

bool TWorkspaceViews::SetStep4View(std::optional<TStep4View> view)
{
    return Apply(this, step4View_, view, &TWorkspaceViews::Step4ViewChanged);
}
