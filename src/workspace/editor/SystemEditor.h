#pragma once

#include "project/ParameterTable.h"
#include "workspace/editor/DutyCycle.h"
#include "workspace/editor/DutyCycleChart.h"
#include "workspace/editor/DutyCycleLayout.h"
#include "workspace/editor/EditorChoice.h"
#include "workspace/editor/SystemEditorLayout.h"
#include "workspace/editor/SystemEditorStore.h"

#include <QChar>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

class TNrxEnergyProjectAnalysis;
class TNrxEnergySystem;
class TProject;

// What the editor's controls without a parameter hold. The numeric fields are the
// parameter table's fields and are reached through it.
struct TSystemEditorControls
{
    QString SystemIndentification; // "Name:", at most 45 characters
    QString CatNumber;             // "Catalog #:"
    bool AutoSearch = true;        // "Automatic catalog reference"
    bool Bypass_Option = false;    // "Bypass required"
    bool IncentiveOneTime = true;  // "One-time"; "Yearly" is the opposite
    // The flow-label boxes and the "Alt." boxes of levels 1 to 10 (Peak100 to Peak10).
    std::array<QString, DutyCycleLevelCount> FlowLabels{};
    std::array<bool, DutyCycleLevelCount> Peaks{};
    TEditorChoice AppType;
    TEditorChoice FanFlowControl;
    TEditorChoice PumpFlowControl;
    TEditorChoice IncentiveUnit; // cboStp3_EditSyst_UtilMotrPowrRebt_Unit
    TEditorChoice VoltageClass;
};

// What the duty-cycle check last showed.
struct TDutyCycleDisplay
{
    QString total = DutyCycleTotalText(100);
    TDutyCycleColour totalColour = TDutyCycleColour::Black;
    QString duplicateMarker;
    // The chart as last drawn; its bars are redrawn only while the duty cycle is shown.
    TDutyCycleChart chart;
};

// The system editor without its window: the state of its controls, its view selectors,
// the duty-cycle check, the motor estimates, every handler that decides something, and
// the load and store of a system through the parameter table. The window binds its
// controls to Controls and to the table's fields, calls the handlers and redraws when a
// signal says so. Feature switches are read from the process-wide set.
class TSystemEditor final : public QObject
{
    Q_OBJECT

public:
    // `scratch` is the record a store gathers the editor in before comparing.
    TSystemEditor(TParameterTable &parameters, TNrxEnergyProjectAnalysis &analysis,
                  TProject &project, TNrxEnergySystem &scratch, QObject *parent = nullptr);
    TSystemEditor(const TSystemEditor &) = delete;
    TSystemEditor &operator=(const TSystemEditor &) = delete;

    TSystemEditorControls Controls;

    // Creation: fills the lists, selects the first entry of each, applies the controls of
    // the selected application and shows the hours per day.
    void Initialise();
    void FillLists();
    // The feature switches changed: the lists are filled again, each keeping the entry of
    // the code it had selected, or taking its first entry when that is no longer offered;
    // the application's controls follow.
    void RefillLists();
    // The program setup renamed the custom flow-control methods.
    void SetCustomMethodNames(const QString &custom1, const QString &custom2);
    // The currency or the power unit changed: the incentive units are renamed.
    void RefreshIncentiveUnitTexts();
    // The project's power unit is no longer the one the motor power field shows its number
    // in: the number is converted, so that the power keeps its size under the new unit
    // label and a store does not read 40 HP as 40 kW.
    void FollowPowerUnit();

    // Captions and visibility.
    TEditorUnits Units() const;
    std::vector<TEditorGroup> Groups() const;
    TDutyCycleColumns DutyColumns() const;
    std::optional<TApplicationControls> ApplicationControls() const;
    TApplicationControlsView ApplicationView() const;
    THoursEntry HoursEntry() const;

    // Selectors: true when the request changed what is shown.
    void SelectApplication(int applicationCode);
    void ApplyApplicationControls();
    bool SetApplicationControls(TApplicationControls state);
    bool SetHoursEntry(THoursEntry state);

    // The duty cycle as the fields and "Alt." boxes hold it.
    TDutyCycleLevels DutyCycleLevels() const;
    // True when acceptable; shows the error boxes unless `silent`.
    bool ValidateDutyCycle(bool silent);
    const TDutyCycleDisplay &DutyCycleDisplay() const { return display_; }
    void RestoreDutyCycleDefaults();
    // A measured duty cycle into the fields as if typed: flows 100, 90 ... 10 with
    // `timeShares` in that order, and with `hoursPerYear` the hours entry switched to
    // hours per year with that value. The system changes only at the next store.
    void ApplyMeasuredDutyCycle(const std::array<int, DutyCycleLevelCount> &timeShares,
                                std::optional<int> hoursPerYear);
    // Leaving the editor without storing: no duplicate marker, the total "100 %" in black.
    void ResetDutyCycleMarkers();

    // Motor efficiency and full-load current from the motor power, written into their
    // fields; nothing while motor defaults are switched off.
    void EstimateMotorDefaults();
    // The full-load current alone, by the same rule.
    void EstimateFullLoadCurrent();

    // The range check of a field with the editor's unit choices.
    TRangeInputs RangeInputs() const;
    bool CheckRange(int id);

    bool AutoSearchChanged() const { return autoSearchChanged_; }
    void SetAutoSearchChanged(bool value) { autoSearchChanged_ = value; }

    // Handlers of the editor's controls.
    void A108Enter();
    void A108Exit();
    void A109Enter();
    void A109Exit(int id);
    void A110Enter();
    void A110Exit(int id);
    void A112Enter();
    void A112Exit(int id);
    void IncentiveUnitChange(int index);
    void A116Exit(int id);
    void AppTypeChange(int index);
    void YearSelect1Click();
    void YearSelect2Click();
    void RestoreButtonClick();
    // True when the caller commits the step data and shows the duty-cycle chart: a
    // single-system project whose duty cycle passed the check with messages.
    bool DutyCycleButtonClick();

    // Key filters: the key, or the null character to swallow it.
    static QChar ComboLock(QChar key);
    static QChar ProjectNameKeyPress(QChar key);
    static QChar FlowLabelKeyPress(int level, QChar key);

    // The workspace's pull: fields into values, then the step-2 utility name into every
    // system of the project.
    void PullFieldsIntoValues(const QString &utilityName);
    // System `index` into the parameter values, the controls and `step2`; the caller then
    // pushes the values into the fields. False for a slot that does not exist. Step 2's
    // values (and `step2`) stay the project's.
    bool LoadSystemIntoEditor(int index, TEditorUtilityLink &step2);
    // The editor into system `index` when something differs; true when it was changed.
    bool StoreEditorIntoSystem(int index, const TEditorUtilityLink &step2);

    // A new project's editor: every control and editor field as at the program's start
    // (the lists' first entries, the parameters' defaults), then "Automatic catalog
    // reference" and "Bypass required" unchecked, the incentive "One-time". The caller
    // pushes the values into the fields.
    void PrepareNewProject();
    // "Name:" shows `name`.
    void SetSystemName(const QString &name);

Q_SIGNALS:
    // After a selector changed, after the duty-cycle check and after a load or a refill
    // changed the controls.
    void ApplicationControlsChanged();
    void HoursEntryChanged();
    void DutyCycleDisplayChanged();
    void ControlsChanged();

private:
    // A parameter of the editor's own fields, not one of step 2's.
    bool IsEditorParameter(int id) const;
    float FieldValue(int id) const;
    void ShowFieldValue(int id, double value);
    void GatherScratch(const TNrxEnergySystem &system);

    TParameterTable &parameters_;
    TNrxEnergyProjectAnalysis &analysis_;
    TProject &project_;
    TNrxEnergySystem &scratch_;
    TViewSelector<TApplicationControls> application_;
    TViewSelector<THoursEntry> hours_;
    TDutyCycleDisplay display_;
    bool autoSearchChanged_ = false;
    // The unit of the number in the motor power field: kW, else HP.
    bool motorPowerKw_ = false;
    // Values remembered on entering a field, compared on leaving it.
    float rememberedPower_ = 0;
    float rememberedFla_ = 0;
    float rememberedEfficiency_ = 0;
    float rememberedDriveCost_ = 0;
};
