#pragma once

#include "engine/FeatureSwitches.h"
#include "workspace/model/ViewSelector.h"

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

// The system editor's two selectors (it holds them itself).
enum class THoursEntry
{
    PerDay,  // Hrs1: hours per day, days per week, weeks per year
    PerYear, // Hrs2: hours per year
};

enum class TApplicationControls
{
    Fan,
    Pump,
    CoolingTower,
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

template <typename TState> QStringList GroupPanels();
template <> QStringList GroupPanels<TTopView>();
template <> QStringList GroupPanels<TWorkView>();
template <> QStringList GroupPanels<TButtonBar>();
template <> QStringList GroupPanels<THelpBar>();
template <> QStringList GroupPanels<TContinueOrClose>();
template <> QStringList GroupPanels<TStep3View>();
template <> QStringList GroupPanels<TStep4View>();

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

    std::optional<TTopView> TopView() const { return topView_.State(); }
    std::optional<TWorkView> WorkView() const { return workView_.State(); }
    std::optional<TButtonBar> ButtonBar() const { return buttonBar_.State(); }
    std::optional<THelpBar> HelpBar() const { return helpBar_.State(); }
    std::optional<TContinueOrClose> ContinueOrClose() const { return continueOrClose_.State(); }
    std::optional<TStep3View> Step3View() const { return step3View_.State(); }
    std::optional<TStep4View> Step4View() const { return step4View_.State(); }

Q_SIGNALS:
    void TopViewChanged(TTopView view);
    void WorkViewChanged(TWorkView view);
    void ButtonBarChanged(TButtonBar bar);
    void HelpBarChanged(THelpBar bar);
    void ContinueOrCloseChanged(TContinueOrClose choice);
    void Step3ViewChanged(TStep3View view);
    void Step4ViewChanged(TStep4View view);

private:
    TViewSelector<TTopView> topView_;
    TViewSelector<TWorkView> workView_;
    TViewSelector<TButtonBar> buttonBar_;
    TViewSelector<THelpBar> helpBar_;
    TViewSelector<TContinueOrClose> continueOrClose_;
    TViewSelector<TStep3View> step3View_;
    TViewSelector<TStep4View> step4View_;
};
