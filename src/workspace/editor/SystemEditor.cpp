/*
 * Connects the editor's drop-down choices and its parameter fields to the project and the
 * analysis. Lists are filled from the feature switches, the custom-method titles, the currency and
 * the power unit, and a refill keeps each choice by its code. Field values are read and written as
 * text through the parameter table; duty-cycle levels are checked into display_, and motor
 * efficiency and current are estimated from the motor-power field. Changes the window must redraw
 * end with one of the Changed signals.
 */
#include "workspace/editor/SystemEditor.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NumberText.h"
#include "engine/Units.h"
#include "project/Project.h"
#include "project/UserMessages.h"
#include "workspace/editor/MotorDefaults.h"

namespace Id = ParameterId;

// Holds references only, so the parameter table, analysis, project and scratch system must outlive
// the editor.
TSystemEditor::TSystemEditor(TParameterTable &parameters, TNrxEnergyProjectAnalysis &analysis,
                             TProject &project, TNrxEnergySystem &scratch, QObject *parent)
    : QObject(parent), parameters_(parameters), analysis_(analysis), project_(project),
      scratch_(scratch)
{
}

void TSystemEditor::Initialise()
{
    // Lists are filled first: SelectIndex(0) has no effect on an empty list, and
    // ApplyApplicationControls does nothing until AppType has a selection.
    FillLists();
    for (TEditorChoice *choice :
         {&Controls.AppType, &Controls.FanFlowControl, &Controls.PumpFlowControl,
          &Controls.IncentiveUnit, &Controls.VoltageClass})
        choice->SelectIndex(0);
    // The flow-label boxes' first entry is the empty one.
    Controls.FlowLabels.fill(QString());
    ApplyApplicationControls();
    SetHoursEntry(THoursEntry::PerDay);
    // Records the unit the motor-power field is shown in, so FollowPowerUnit converts only when
    // the analysis unit differs from it.
    motorPowerKw_ = analysis_.PowerUnitKw();
    Q_EMIT ControlsChanged();
}

void TSystemEditor::PrepareNewProject()
{
    // A new project starts from the editor as the program starts it: nothing of the last
    // project's last system comes along, least of all an input the user cannot see.
    Controls = TSystemEditorControls{};
    Initialise();
    // Only editor-owned ids are reset to their defaults, so the project's tariff and incentive
    // values keep theirs.
    for (int id : parameters_.Ids()) {
        if (IsEditorParameter(id))
            parameters_.SetValue(id, static_cast<float>(parameters_.Default(id)));
    }
    autoSearchChanged_ = false;
    Controls.AutoSearch = false;
    Controls.Bypass_Option = false;
    Controls.IncentiveOneTime = true;
    Q_EMIT ControlsChanged();
}

bool TSystemEditor::IsEditorParameter(int id) const
{
    using namespace ParameterId;
    // Step 2 shows the project's tariff and incentive through the same table.
    return parameters_.Owner(id) == TParameterOwner::Workspace && id != UtilityRate &&
           id != UtilityAlternateRate && id != DemandCharge && id != IncentiveRebate;
}

void TSystemEditor::SetSystemName(const QString &name)
{
    // Equal names return early, so no ControlsChanged is emitted for a no-op.
    if (Controls.SystemIndentification == name)
        return;
    Controls.SystemIndentification = name;
    Q_EMIT ControlsChanged();
}

void TSystemEditor::FillLists()
{
    const TFeatureSwitches &switches = FeatureSwitches();
    const QString &custom1 = project_.Globals.Custom1Title;
    const QString &custom2 = project_.Globals.Custom2Title;
    Controls.AppType.SetEntries(AppTypeEntries(switches));
    Controls.FanFlowControl.SetEntries(FanFlowControlEntries(switches, custom1, custom2));
    Controls.PumpFlowControl.SetEntries(PumpFlowControlEntries(switches, custom1, custom2));
    Controls.IncentiveUnit.SetEntries(
        IncentiveUnitEntries(switches, project_.CurrencySymbol(), analysis_.PowerUnitKw()));
    Controls.VoltageClass.SetEntries(VoltageClassEntries());
}

void TSystemEditor::RefillLists()
{
    std::array<TEditorChoice *, 5> choices{&Controls.AppType, &Controls.FanFlowControl,
                                           &Controls.PumpFlowControl, &Controls.IncentiveUnit,
                                           &Controls.VoltageClass};
    // Selections are saved as codes, not indices, because a change of switches can shift
    // positions: with the inlet vane switched off, the fan list's outlet damper moves from index 2
    // to 1 but keeps code 1.
    std::array<std::optional<int>, 5> codes{};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i]->HasSelection())
            codes[i] = choices[i]->SelectedCode(0);
    }
    FillLists();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (codes[i])
            choices[i]->SelectCode(*codes[i]);
        // FillLists cleared every selection, so a code no longer offered, or a list that had no
        // selection, falls back to its first entry.
        if (!choices[i]->HasSelection())
            choices[i]->SelectIndex(0);
    }
    ApplyApplicationControls();
    Q_EMIT ControlsChanged();
}

void TSystemEditor::SetCustomMethodNames(const QString &custom1, const QString &custom2)
{
    for (TEditorChoice *choice : {&Controls.FanFlowControl, &Controls.PumpFlowControl}) {
        // SetTextOfCode skips codes the list lacks, so a custom method that is switched off stays
        // absent.
        choice->SetTextOfCode(FlowTypeCode::Custom1, custom1);
        choice->SetTextOfCode(FlowTypeCode::Custom2, custom2);
    }
    Q_EMIT ControlsChanged();
}

// Only texts change: entries keep their positions and the selection stays, unlike in RefillLists.
void TSystemEditor::RefreshIncentiveUnitTexts()
{
    // All units are named; the list keeps only those it was filled with.
    for (const TCodedEntry &entry : IncentiveUnitEntries(
             TFeatureSwitches(), project_.CurrencySymbol(), analysis_.PowerUnitKw()))
        Controls.IncentiveUnit.SetTextOfCode(entry.code, entry.text);
    Q_EMIT ControlsChanged();
}

void TSystemEditor::FollowPowerUnit()
{
    const bool kw = analysis_.PowerUnitKw();
    // Returning on an unchanged unit keeps a second call from converting the value twice.
    if (kw == motorPowerKw_)
        return;
    // The rating factor, with which a system keeps its HP and kW figures in step.
    const double shown = FieldValue(Id::MotorPower);
    // Multiplies by the rating factor when going to kW and divides by it when going back to HP.
    const auto power = static_cast<float>(kw ? shown * HpToKwRating : shown / HpToKwRating);
    ShowFieldValue(Id::MotorPower, power);
    // The value is what the field shows, as after a pull.
    rememberedPower_ = FieldValue(Id::MotorPower);
    parameters_.SetValue(Id::MotorPower, rememberedPower_);
    motorPowerKw_ = kw;
}

TEditorUnits TSystemEditor::Units() const
{
    return {project_.CurrencySymbol(), analysis_.PowerUnitKw(),
            project_.Globals.DimensionMode == 1};
}

std::vector<TEditorGroup> TSystemEditor::Groups() const
{
    return SystemEditorGroups({FeatureSwitches(), Units(), ApplicationControls(), HoursEntry()});
}

TDutyCycleColumns TSystemEditor::DutyColumns() const
{
    return DutyCycleColumns(FeatureSwitches(), ApplicationView().wetBulbColumn,
                            project_.IsMultiSystem());
}

std::optional<TApplicationControls> TSystemEditor::ApplicationControls() const
{
    return application_.State();
}

TApplicationControlsView TSystemEditor::ApplicationView() const
{
    const std::optional<TApplicationControls> state = application_.State();
    // Without an application state the window gets a default-constructed view.
    return state ? ApplicationControlsView(*state, FeatureSwitches()) : TApplicationControlsView{};
}

THoursEntry TSystemEditor::HoursEntry() const
{
    return hours_.State().value_or(THoursEntry::PerDay);
}

void TSystemEditor::SelectApplication(int applicationCode)
{
    Controls.AppType.SelectCode(applicationCode);
    ApplyApplicationControls();
}

void TSystemEditor::ApplyApplicationControls()
{
    if (!Controls.AppType.HasSelection())
        return;
    // When ApplicationControlsFor gives nothing for the code, the controls stay as they were.
    if (const std::optional<TApplicationControls> state =
            ApplicationControlsFor(Controls.AppType.SelectedCode(0)))
        SetApplicationControls(*state);
}

bool TSystemEditor::SetApplicationControls(TApplicationControls state)
{
    // A refused request changes nothing and emits no signal; the returned bool tells the caller
    // which happened.
    if (!application_.Request(state))
        return false;
    Q_EMIT ApplicationControlsChanged();
    return true;
}

bool TSystemEditor::SetHoursEntry(THoursEntry state)
{
    if (!hours_.Request(state))
        return false;
    Q_EMIT HoursEntryChanged();
    return true;
}

TDutyCycleLevels TSystemEditor::DutyCycleLevels() const
{
    // The fields are read as whole numbers; empty or other text counts as 0.
    auto wholeNumber = [this](int id) {
        const IParameterField *field = parameters_.Field(id);
        if (field == nullptr)
            return 0;
        return static_cast<int>(
            ParseFloat(field->Text().toStdString(), 0, static_cast<std::int32_t>(0)));
    };
    TDutyCycleLevels levels;
    // Level n sits at array index n − 1; flow and time come from the field text rather than from
    // stored parameter values, and the alternate flag from Controls.Peaks.
    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        TDutyCycleLevel &entry = levels[static_cast<std::size_t>(level - 1)];
        entry.flow = wholeNumber(Id::FlowPercent(level));
        entry.time = wholeNumber(Id::FlowTime(level));
        entry.alternate = Controls.Peaks[static_cast<std::size_t>(level - 1)];
    }
    return levels;
}

bool TSystemEditor::ValidateDutyCycle(bool silent)
{
    const TDutyCycleLevels levels = DutyCycleLevels();
    const TDutyCycleCheck check = CheckDutyCycle(levels);
    // Silent only suppresses the message boxes; the display below is refreshed either way.
    if (!silent) {
        for (const QString &message : DutyCycleMessages(check))
            UserMessages().Show(TMessageKind::Error, message);
    }
    display_.duplicateMarker = DuplicateMarkerText(check);
    display_.total = DutyCycleTotalText(check.total);
    display_.totalColour = TotalColour(check);
    // The bar colour goes into the current chart first; when the duty-cycle feature is on,
    // DescribeDutyChart replaces the whole chart, so this assignment survives only while the
    // feature is disabled.
    display_.chart.barColour = BarColour(check);
    if (!IsDisabled(TFeature::DutyCycle))
        display_.chart = DescribeDutyChart(levels, check, FeatureSwitches());
    Q_EMIT DutyCycleDisplayChanged();
    return check.Valid();
}

void TSystemEditor::RestoreDutyCycleDefaults()
{
    if (!Controls.AppType.HasSelection())
        return;
    const std::optional<TDutyCycleProfile> profile =
        DutyCycleProfile(Controls.AppType.SelectedCode(0));
    if (!profile)
        return;
    for (int level = 1; level <= DutyCycleLevelCount; ++level) {
        const std::size_t i = static_cast<std::size_t>(level - 1);
        ShowFieldValue(Id::FlowPercent(level), profile->flow[i]);
        ShowFieldValue(Id::FlowTime(level), profile->time[i]);
    }
    // Silent, so restoring defaults refreshes the total and the chart without error boxes.
    ValidateDutyCycle(true);
}

void TSystemEditor::ResetDutyCycleMarkers()
{
    // Clears the marker and the total only; the chart keeps its last description.
    display_.duplicateMarker.clear();
    display_.total = QStringLiteral("100 %");
    display_.totalColour = TDutyCycleColour::Black;
    Q_EMIT DutyCycleDisplayChanged();
}

void TSystemEditor::EstimateMotorDefaults()
{
    if (IsDisabled(TFeature::MotorDefaults))
        return;
    const TMotorDefaults defaults = EstimateMotorDefaultsFor(
        FieldValue(Id::MotorPower), analysis_.PowerUnitKw(), Controls.VoltageClass.SelectedIndex());
    ShowFieldValue(Id::MotorEfficiency, defaults.efficiencyPercent);
    if (defaults.fullLoadCurrent)
        ShowFieldValue(Id::MotorFla, *defaults.fullLoadCurrent);
}

void TSystemEditor::EstimateFullLoadCurrent()
{
    if (IsDisabled(TFeature::MotorDefaults))
        return;
    // The same estimate as EstimateMotorDefaults, but only the current is written, so an
    // efficiency the user typed stays.
    const TMotorDefaults defaults = EstimateMotorDefaultsFor(
        FieldValue(Id::MotorPower), analysis_.PowerUnitKw(), Controls.VoltageClass.SelectedIndex());
    if (defaults.fullLoadCurrent)
        ShowFieldValue(Id::MotorFla, *defaults.fullLoadCurrent);
}

float TSystemEditor::FieldValue(int id) const
{
    return parameters_.ReadField(id, 0.0f);
}

void TSystemEditor::ShowFieldValue(int id, double value)
{
    // The table formats the value for that id, so it shows in the parameter's own format; an id
    // with no field is ignored.
    if (IParameterField *field = parameters_.Field(id))
        field->SetText(parameters_.FormatValue(id, value));
}
