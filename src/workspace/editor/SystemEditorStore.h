#pragma once

#include "project/ParameterDefinitions.h"

#include <QString>

// How the system editor's values travel between a system record and the parameter
// table; TSystemEditor::LoadSystemIntoEditor and StoreEditorIntoSystem live in
// SystemEditorStore.cpp, the only place that maps record fields to parameters.

// The step-2 values that loading a system sets and storing one reads: the utility's
// name, the project incentive's "One-time" choice and the demand-charge unit ("KW" 0,
// "KVA" 1). The workspace copies its step-2 controls in and out.
struct TEditorUtilityLink
{
    QString utilityName;
    bool incentiveOneTime = true;
    int demandChargeUnit = 0;

    bool operator==(const TEditorUtilityLink &) const = default;
};

// `value` rounded to the nearest whole number, halves to the even neighbour.
double RoundHalfToEven(double value);
