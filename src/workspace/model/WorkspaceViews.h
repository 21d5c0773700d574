#pragma once

#include "engine/FeatureSwitches.h"

#include <QObject>
#include <QStringList>
#include <optional>

// The states of the workspace's view selectors. Each selector switches one group of
// panels: it hides every panel of its group and shows those of the chosen state.
enum class TTopView
{
    Welcome, // ProjectPanel
    Work,    // MainPage
};

enum class TWorkView
{
    ProjectPayback, // GraphPanel2
    SystemCharts,   // GraphPanel
    Steps,          // ButtonPanel and PageControl1
};

enum class TButtonBar
{
    AddSystem,    // pnlAddSystemButtons
    Standard,     // StandardButtonBar
    UpdateSystem, // pnlUpdateSystemButtons
};

enum class THelpBar
{
    Shown,
    Hidden,
};

enum class TContinueOrClose
{
    Close,    // CloseButton
    Continue, // Continue
};

enum class TStep3View
{
    Editor,   // pnlStp3_EditSyst
    Overview, // pnlStp3_ProjMgmt
};

enum class TStep4View
{
    MultiOverview,     // pnlStp4_Over with the project chart bar
    SingleOverview,    // pnlStp4_Over with the system chart bar
    SystemCalculation, // pnlStp4_SystCalc
};

enum class THoursEntry
{
    PerDay,  // Hrs1
    PerYear, // Hrs2
};

enum class TApplicationControls
{
    Fan,
    Pump,
    CoolingTower,
};

// One selector: remembers the state it last applied. A request without a state, or for
// the remembered state, does nothing, so a panel already shown is not built again.
template <typename TState> class TViewSelector
{
public:
    std::optional<TState> State() const { return state_; }
    bool Is(TState state) const { return state_ == state; }

    // True when the request changed the state (the caller then switches the panels).
    bool Request(std::optional<TState> state)
    {
        if (!state || state == state_)
            return false;
        state_ = state;
        return true;
    }

private:
    std::optional<TState> state_;
};

// The panels a selector state shows, and every panel of the selector's group (which a
// change hides first), by object name.
QStringList PanelsOf(TTopView view);
QStringList PanelsOf(TWorkView view);
QStringList PanelsOf(TButtonBar bar);
QStringList PanelsOf(THelpBar bar);
QStringList PanelsOf(TContinueOrClose choice);
QStringList PanelsOf(TStep3View view);
QStringList PanelsOf(TStep4View view);
QStringList PanelsOf(THoursEntry entry);
// Rows whose feature switch is disabled stay hidden in every state.
QStringList PanelsOf(TApplicationControls controls, const TFeatureSwitches &switches);

template <typename TState> QStringList GroupPanels();
template <> QStringList GroupPanels<TTopView>();
template <> QStringList GroupPanels<TWorkView>();
template <> QStringList GroupPanels<TButtonBar>();
template <> QStringList GroupPanels<THelpBar>();
template <> QStringList GroupPanels<TContinueOrClose>();
template <> QStringList GroupPanels<TStep3View>();
template <> QStringList GroupPanels<TStep4View>();
template <> QStringList GroupPanels<THoursEntry>();
template <> QStringList GroupPanels<TApplicationControls>();

// The view selectors of the workspace. The window maps each state to its panels (pages
// of stacked widgets, or the PanelsOf names) when a selector announces a change; a
// repeated request announces nothing.
class TWorkspaceViews final : public QObject
{
    Q_OBJECT

public:
    explicit TWorkspaceViews(QObject *parent = nullptr);

    // Each returns true when the state changed.
    bool SetTopView(std::optional<TTopView> view);
    bool SetWorkView(std::optional<TWorkView> view);
    bool SetButtonBar(std::optional<TButtonBar> bar);
    bool SetHelpBar(std::optional<THelpBar> bar);
    bool SetContinueOrClose(std::optional<TContinueOrClose> choice);
    bool SetStep3View(std::optional<TStep3View> view);
    bool SetStep4View(std::optional<TStep4View> view);
    bool SetHoursEntry(std::optional<THoursEntry> entry);
    bool SetApplicationControls(std::optional<TApplicationControls> controls);

    std::optional<TTopView> TopView() const { return topView_.State(); }
    std::optional<TWorkView> WorkView() const { return workView_.State(); }
    std::optional<TButtonBar> ButtonBar() const { return buttonBar_.State(); }
    std::optional<THelpBar> HelpBar() const { return helpBar_.State(); }
    std::optional<TContinueOrClose> ContinueOrClose() const { return continueOrClose_.State(); }
    std::optional<TStep3View> Step3View() const { return step3View_.State(); }
    std::optional<TStep4View> Step4View() const { return step4View_.State(); }
    std::optional<THoursEntry> HoursEntry() const { return hoursEntry_.State(); }
    std::optional<TApplicationControls> ApplicationControls() const
    {
        return applicationControls_.State();
    }

Q_SIGNALS:
    void TopViewChanged(TTopView view);
    void WorkViewChanged(TWorkView view);
    void ButtonBarChanged(TButtonBar bar);
    void HelpBarChanged(THelpBar bar);
    void ContinueOrCloseChanged(TContinueOrClose choice);
    void Step3ViewChanged(TStep3View view);
    void Step4ViewChanged(TStep4View view);
    void HoursEntryChanged(THoursEntry entry);
    // The window also re-stacks the "System Data" rows, the left column groups and the
    // duty-cycle columns.
    void ApplicationControlsChanged(TApplicationControls controls);

private:
    TViewSelector<TTopView> topView_;
    TViewSelector<TWorkView> workView_;
    TViewSelector<TButtonBar> buttonBar_;
    TViewSelector<THelpBar> helpBar_;
    TViewSelector<TContinueOrClose> continueOrClose_;
    TViewSelector<TStep3View> step3View_;
    TViewSelector<TStep4View> step4View_;
    TViewSelector<THoursEntry> hoursEntry_;
    TViewSelector<TApplicationControls> applicationControls_;
};
