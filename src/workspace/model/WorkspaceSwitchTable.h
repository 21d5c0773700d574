#pragma once

#include "engine/FeatureSwitches.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QStringList>
#include <array>
#include <span>

// Where a control that a feature switch takes away lives.
enum class TWorkspacePlace
{
    Step2,                // utility information
    Editor,               // the step-3 system editor
    SystemData,           // the step-3 "Main System Data: " page and its tabs
    Step4Overview,        // the step-4 overview's chart bar
    SystemCalculation,    // the step-4 system calculation
    SystemCharts,         // the chart view's sheets
    Step5,                // the final report page
    ApplicationSelection, // the application selection dialog
};

// One control (a row, a column, a group, a button, a tab) hidden while its switch is
// disabled. The window builds every control and hides those the table names, so that
// the layout is the same whatever the switch set.
struct TSwitchedControl
{
    QLatin1StringView ObjectName;
    TWorkspacePlace Place;
    // Hidden when any of these is disabled; with RequireAll only when all of them are.
    std::array<TFeature, 2> Switches{TFeature::None, TFeature::None};
    bool RequireAll = false;
};

// Rows and columns of the table that other code refers to by name.
namespace SwitchedRow {
inline constexpr QLatin1StringView EditorFlowControl{"pnlStp3_EditSyst_FlowType"};
inline constexpr QLatin1StringView EditorMinimumHead{"pnlStp3_EditSyst_FlowMiniHead"};
inline constexpr QLatin1StringView Step2AlternateRate{"pnlStp2_AltrRate"};
inline constexpr QLatin1StringView Step2UtilityRebate{"pnlStp2_UtilRebt"};
inline constexpr QLatin1StringView Step2DemandCharge{"pnlStp2_DmndChrg"};
inline constexpr QLatin1StringView Step2DemandChargeUnit{"pnlStp2_DmndChrgUnit"};
inline constexpr QLatin1StringView ReportChartDutyCycle{"G2"};
} // namespace SwitchedRow

// Every control the workspace hides by feature switch.
std::span<const TSwitchedControl> SwitchedControls();

bool IsHidden(const TSwitchedControl &control, const TFeatureSwitches &switches);
// True when the table hides the control of that name; false for names it does not hold.
bool IsControlHidden(QAnyStringView objectName, const TFeatureSwitches &switches);
// The object names the table hides under `switches`, in table order.
QStringList HiddenControls(const TFeatureSwitches &switches);
QStringList HiddenControls(TWorkspacePlace place, const TFeatureSwitches &switches);

// How an edit of the duty cycle looks. A switched-off field stays visible but read-only:
// it loses its border and tab stop, takes its parent's colour, shows no hint and sits
// 4 pixels lower, so that it reads like a label beside the editable fields.
struct TFieldLook
{
    bool ReadOnly = false;
    bool Frame = true;
    bool TabStop = true;
    bool ParentColor = false;
    bool ShowHint = true;
    int OffsetY = 0;

    bool operator==(const TFieldLook &) const = default;
};

// The ten time-share fields (A116 to A125).
TFieldLook FlowTimeFieldLook(const TFeatureSwitches &switches);
// The ten flow-percentage fields (A126 to A135).
TFieldLook FlowPercentFieldLook(const TFeatureSwitches &switches);
