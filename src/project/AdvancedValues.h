#pragma once

#include "project/ProjectFileKeys.h"

#include <QString>
#include <vector>

class TNrxEnergyProjectAnalysis;
class TNrxEnergySystem;
class TParameterTable;
class TProject;

// Inputs named by the key line that carries them, in key order and each once. ATP stands
// for a system whose application the reader refuses (a cooling tower while cooling towers
// are not offered): a file holding it would not open at all.
using TItemKeyList = std::vector<TItemKey>;

// Adds `key` at its place in key order, unless it is there already.
void AddItemKey(TItemKeyList &keys, TItemKey key);

// True when "Advanced inputs" makes the reader take the key's lines.
bool KeptByAdvancedInputs(TItemKey key);

// Whether `value` (the upper-cased text after "KEY=") of a key line that the reader skips
// holds more than skipping it gives. Skipping leaves the record's default (or, for a value
// of the project alone, the staging record's), so these are no loss: that default, the
// program's own default of the input, an amount the record refuses (negative), a value the
// reader would not take anyway (an empty number, a list without ten items), and a drive
// motor efficiency equal to the motor's, which works as 0 does. `record` is the item as
// read, for its motor efficiency.
bool SkippedValueMatters(const TItemKeyInfo &info, const QString &value,
                         const TNrxEnergySystem &record, const TParameterTable &parameters);

// The inputs of the open project (its utility values, the incentive rebate of the
// analysis, every system) that reading the saved file back under the process-wide
// switches would not give, and that the advanced set keeps. Empty under the advanced set.
TItemKeyList ValuesDroppedOnSave(const TProject &project, const TNrxEnergyProjectAnalysis &analysis,
                                 const TParameterTable &parameters);

// What saving the open project loses: its own values (ValuesDroppedOnSave), and the values
// of the file it was opened from that the reader left out then and the advanced set keeps,
// less those of the first list.
struct TAdvancedValuesLoss
{
    TItemKeyList Project;
    TItemKeyList File;

    bool Empty() const { return Project.empty() && File.empty(); }
    // A cooling tower: the saved file would not open again, so there is nothing to ask.
    bool Unsavable() const;
};

// True when the process-wide switches do not offer application `applicationType` and
// "Advanced inputs" does (a cooling tower while it is off).
bool ApplicationNeedsAdvancedInputs(int applicationType);

// Where the user turns "Advanced inputs" on: in the program setup of the window, or with
// the command line's option.
enum class TAdvancedInputsSwitch
{
    ProgramSetup,
    CommandLine,
};

// What follows "Application Type Error: LINE n." when the file was refused for an
// application only "Advanced inputs" offers: why, and how to open the file after all.
QString OpenNeedsAdvancedInputsText(TAdvancedInputsSwitch where);

// "Demand Charge", "Utility Alternate Rate" ...; ATP is "Cooling Tower application".
QString AdvancedValueName(TItemKey key);
// The names joined with ", ".
QString AdvancedValueNames(const TItemKeyList &keys);

// The question before a save that loses `loss` (not empty, not Unsavable).
QString SaveWithoutAdvancedValuesQuestion(const TAdvancedValuesLoss &loss);
// Why a save that would lose a cooling tower is not done.
QString SaveNeedsAdvancedInputsText();
// The command line's one warning line (without its end) for a save that loses `loss`:
// both lists as one.
QString AdvancedValuesDroppedWarning(const TAdvancedValuesLoss &loss);
