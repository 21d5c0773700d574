/*
 * Holds a constant table that links each control's object name and workspace place to one or two
 * feature switches, and answers from it which controls to hide. Row and BothOff build the entries.
 * IsHidden judges one entry against a TFeatureSwitches, and IsControlHidden and both
 * HiddenControls overloads walk the table in order, calling it for each entry. FlowTimeFieldLook
 * and FlowPercentFieldLook work apart from the table: their switches restyle the flow fields
 * through LookOf instead of hiding anything. The table holds no changing state, so these functions
 * can be called in any order.
 */
#include "workspace/model/WorkspaceSwitchTable.h"

namespace {

using enum TFeature;
using enum TWorkspacePlace;
using namespace Qt::StringLiterals;

// A single-switch entry: the second slot is None, which IsHidden skips, so the control is hidden
// exactly when `n` is disabled.
constexpr TSwitchedControl Row(QLatin1StringView name, TWorkspacePlace place, TFeature n)
{
    return {name, place, {n, None}, false};
}

// A two-switch entry with RequireAll set: the control stays visible while either switch is on. For
// example, Step2DemandChargeUnit is hidden only once both DemandCharge and DemandChargeRebate are
// disabled.
constexpr TSwitchedControl BothOff(QLatin1StringView name, TWorkspacePlace place, TFeature a,
                                   TFeature b)
{
    return {name, place, {a, b}, true};
}

// Every name is a literal or an inline constexpr view, so the entries have static storage and the
// span that SwitchedControls returns stays valid. IsControlHidden stops at the first matching
// name, so each object name should appear only once; a second row with the same name would never
// be consulted.
constexpr std::array Table{
    Row("pnlStp3_EditSyst_ApplType"_L1, Editor, ApplicationChoice),
    Row("pnlStp3_ProjMgmt_ApplType"_L1, SystemData, ApplicationChoice),
    Row("pnlStp4_SystCalc_ApplType"_L1, SystemCalculation, ApplicationChoice),
    Row("SystemSelect"_L1, ApplicationSelection, ApplicationChoice),

    Row("pnlStp3_EditSyst_DrivMotrEffc"_L1, Editor, DriveMotorEfficiency),
    Row("pnlStp3_ProjMgmt_DrivMotrEffc"_L1, SystemData, DriveMotorEfficiency),

    Row("pnlStp3_EditSyst_DutyCycl"_L1, Editor, DutyCycle),
    Row("pnlStp3_ProjMgmt_DutyCycl"_L1, SystemData, DutyCycle),
    Row("ttsDutyCycleData"_L1, SystemData, DutyCycle),
    Row("bibStp4_Over_DutyCycl"_L1, Step4Overview, DutyCycle),
    Row("bibStp4_SystCalc_DutyCycl"_L1, SystemCalculation, DutyCycle),
    Row("tasGrph_Syst_DutyCycl"_L1, SystemCharts, DutyCycle),
    Row(SwitchedRow::ReportChartDutyCycle, Step5, DutyCycle),

    Row("pnlStp3_EditSyst_FlowPercLabl"_L1, Editor, FlowPointLabels),
    Row("pnlStp3_ProjMgmt_FlowPercLabl"_L1, SystemData, FlowPointLabels),

    Row(SwitchedRow::EditorFlowControl, Editor, FlowControlChoice),
    Row("pnlStp3_ProjMgmt_FlowType"_L1, SystemData, FlowControlChoice),
    Row("pnlStp4_SystCalc_FlowType"_L1, SystemCalculation, FlowControlChoice),

    Row(SwitchedRow::EditorMinimumHead, Editor, MinimumHead),
    Row("pnlStp3_ProjMgmt_FlowMiniHead"_L1, SystemData, MinimumHead),

    Row("pnlStp3_EditSyst_MotrEffcLostPerRwnd"_L1, Editor, EfficiencyLostPerRewind),
    Row("pnlStp3_ProjMgmt_MotrEffcLostPerRwnd"_L1, SystemData, EfficiencyLostPerRewind),
    Row("pnlStp3_EditSyst_MotrNumbOfTimeRwnd"_L1, Editor, TimesRewound),
    Row("pnlStp3_ProjMgmt_MotrNumbOfTimeRwnd"_L1, SystemData, TimesRewound),
    Row("pnlStp3_EditSyst_MotrPric"_L1, Editor, MotorPrice),
    Row("pnlStp3_ProjMgmt_MotrPric"_L1, SystemData, MotorPrice),
    Row("pnlStp3_EditSyst_MotrRpm"_L1, Editor, MotorRpm),
    Row("pnlStp3_ProjMgmt_MotrRpm"_L1, SystemData, MotorRpm),
    Row("pnlStp3_EditSyst_MotrFla"_L1, Editor, MotorFla),
    Row("pnlStp3_ProjMgmt_MotrFla"_L1, SystemData, MotorFla),
    Row("pnlStp3_EditSyst_MotrVltg"_L1, Editor, MotorVoltage),
    Row("pnlStp3_ProjMgmt_MotrVltg"_L1, SystemData, MotorVoltage),
    Row("pnlStp3_EditSyst_NumbOfSyst"_L1, Editor, NumberOfSystems),
    Row("pnlStp3_ProjMgmt_NumbOfSyst"_L1, SystemData, NumberOfSystems),

    Row(SwitchedRow::Step2AlternateRate, Step2, AlternateRate),
    Row("pnlStp3_EditSyst_UtilAltrRate"_L1, Editor, AlternateRate),
    Row("pnlStp3_ProjMgmt_UtilAltrRate"_L1, SystemData, AlternateRate),

    Row(SwitchedRow::Step2DemandCharge, Step2, DemandCharge),
    Row("pnlStp3_EditSyst_UtilDmndChrgRebt"_L1, Editor, DemandChargeRebate),
    Row("pnlStp3_ProjMgmt_UtilDmndChrgRebt"_L1, SystemData, DemandChargeRebate),
    BothOff(SwitchedRow::Step2DemandChargeUnit, Step2, DemandCharge, DemandChargeRebate),

    Row(SwitchedRow::Step2UtilityRebate, Step2, UtilityRebate),
    Row("lblStp4_SystCalc_InctNote"_L1, SystemCalculation, UtilityRebate),

    Row("Incentive01"_L1, Step2, UtilityRebateInterval),
    Row("Incentive02"_L1, Step2, UtilityRebateInterval),

    Row("pnlStp3_EditSyst_Inct"_L1, Editor, MotorPowerRebate),
};

// An enabled switch gives the default TFieldLook, which is the ordinary editable field; only a
// disabled one yields the label-like look.
TFieldLook LookOf(bool switchedOff)
{
    if (!switchedOff)
        return {};
    return {.ReadOnly = true,
            .Frame = false,
            .TabStop = false,
            .ParentColor = true,
            .ShowHint = false,
            .OffsetY = 4};
}

} // namespace

std::span<const TSwitchedControl> SwitchedControls()
{
    return Table;
}

// Slots holding None take no part. With both slots None, `any` stays false and the control shows.
// Example for a BothOff entry with only the first switch disabled: any = true, all = false, so
// RequireAll gives false and the control stays visible.
bool IsHidden(const TSwitchedControl &control, const TFeatureSwitches &switches)
{
    bool any = false;
    bool all = true;
    for (TFeature n : control.Switches) {
        if (n == None)
            continue;
        const bool disabled = switches.IsDisabled(n);
        any = any || disabled;
        all = all && disabled;
    }
    return control.RequireAll ? any && all : any;
}

// A linear scan over the table. The name is compared exactly as given, so a name that differs from
// an entry in any character counts as not switched and yields false.
bool IsControlHidden(QAnyStringView objectName, const TFeatureSwitches &switches)
{
    for (const TSwitchedControl &control : Table) {
        if (QAnyStringView::compare(objectName, control.ObjectName) == 0)
            return IsHidden(control, switches);
    }
    return false;
}

// Names are appended in table order, so the result is grouped by feature rather than by place.
QStringList HiddenControls(const TFeatureSwitches &switches)
{
    QStringList names;
    for (const TSwitchedControl &control : Table) {
        if (IsHidden(control, switches))
            names.append(control.ObjectName);
    }
    return names;
}

// Same scan as the overload above, but it skips entries of other places before judging their
// switches.
QStringList HiddenControls(TWorkspacePlace place, const TFeatureSwitches &switches)
{
    QStringList names;
    for (const TSwitchedControl &control : Table) {
        if (control.Place == place && IsHidden(control, switches))
            names.append(control.ObjectName);
    }
    return names;
}

// FlowTimeInputs is absent from the table: while it is disabled, the time-share fields stay in
// place and only change their look.
TFieldLook FlowTimeFieldLook(const TFeatureSwitches &switches)
{
    return LookOf(switches.IsDisabled(FlowTimeInputs));
}

TFieldLook FlowPercentFieldLook(const TFeatureSwitches &switches)
{
    return LookOf(switches.IsDisabled(FlowPercentInputs));
}
