#pragma once

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystemFields.h"

#include <QLatin1StringView>
#include <optional>
#include <span>

// The key lines of a system item, in the order they are written and matched: the forty
// of every file, then those added later (see IsAddedItemKey).
enum class TItemKey
{
    APP,
    ATP,
    ASC,
    ASD,
    BYR,
    CAT,
    INC,
    DME,
    SPR,
    PRS,
    MHR,
    FTC,
    FPL,
    DTC,
    FLW,
    CHU,
    MEF,
    MEL,
    MFL,
    MNR,
    MHP,
    MPR,
    MRM,
    MVL,
    NSY,
    DPW,
    HPD,
    HPY,
    HSL,
    WPY,
    ART,
    DCH,
    DMR,
    URB,
    URI,
    UMR,
    UMI,
    URP,
    UNM,
    URT,
    SHS,
};

// How a key's value is written and checked. Values of a system field are written after
// its kind: flags "0"/"1", 16-bit integers as unsigned numbers, reals with the entry's
// decimals.
enum class TItemKeyFormat
{
    Text,        // any text, case kept
    Integer,     // whole number within Minimum..Maximum (or the entry's limits, rounded)
    Flag,        // "0" or "1", kept as a boolean
    Real,        // at most the entry's maximum; written with the entry's decimals
    PeakList,    // ten "0"/"1" items
    IntegerList, // ten whole numbers, each at most the entry's maximum
    LabelList,   // ten texts
};

// Whose value a key carries.
enum class TItemKeyScope
{
    System,       // the system's own input
    SystemStaged, // the system's own input, which the reader also stages for the workspace
    // A value of the whole project (the same in every item): written from the project,
    // read into the staging record and into the system's field where the key has one.
    Project,
};

struct TItemKeyInfo
{
    TItemKey Key;
    QLatin1StringView Name;
    TItemKeyFormat Format;
    // The system field the key writes and reads; none for a value of the project alone.
    std::optional<TSystemField> Field;
    TItemKeyScope Scope;
    // Parameter whose limits (and, for reals, decimals) apply; ParameterId::None for none.
    int Entry;
    // Fixed limits of integers without an entry.
    int Minimum;
    int Maximum;
    // The file error reads "<Label> Error: LINE n.".
    QLatin1StringView Label;
    // While either feature switch is disabled the line is skipped silently.
    TFeature SkipSwitch;
    TFeature SkipSwitch2;
};

// Every key line, in table order.
std::span<const TItemKeyInfo> ItemKeys();
const TItemKeyInfo &ItemKeyInfo(TItemKey key);
// The key that stores `field`; nullptr for fields the file does not hold (AcrossTheLine
// follows FLW, MotorPowerKw follows MHP).
const TItemKeyInfo *ItemKeyOfField(TSystemField field);
// The list keys end with ";" when written.
bool IsListKey(TItemKeyFormat format);
// True when a disabled feature switch makes the reader skip the key.
bool IsItemKeySkipped(const TItemKeyInfo &info);
// The same under `switches` in place of the process-wide set.
bool IsItemKeySkipped(const TItemKeyInfo &info, const TFeatureSwitches &switches);
// Keys added after the forty (whole numbers): written only when their value is not 0, so
// that a file that does not use them is the same as ever; not counted towards
// MaxFieldsPerItem, which other readers of the format still apply to the forty; and
// checked strictly (digits only, within the entry's limits, never empty), as no file from
// before them can hold a loose value.
bool IsAddedItemKey(TItemKey key);

// The sum of the ten flow-time items must not exceed this.
inline constexpr int FlowTimeTotal = 100;
// More stored fields than this in one item fail the read.
inline constexpr int MaxFieldsPerItem = 40;
