#pragma once

#include "engine/FeatureSwitches.h"

#include <QLatin1StringView>
#include <span>

// The forty key lines of a system item, in the order they are written and matched.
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
};

// How a key's value is written and checked.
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

struct TItemKeyInfo
{
    TItemKey Key;
    QLatin1StringView Name;
    TItemKeyFormat Format;
    // Parameter-table entry whose limits (and, for reals, decimals) apply; 0 for none.
    int Entry;
    // Fixed limits of integers without an entry.
    int Minimum;
    int Maximum;
    // The file error reads "<Label> Error: LINE n.".
    QLatin1StringView Label;
    // While either feature switch is disabled the line is skipped silently.
    TFeature SkipSwitch;
    TFeature SkipSwitch2;
    // Written as an unsigned 16-bit number.
    bool Unsigned16;
};

// Every key line, in table order.
std::span<const TItemKeyInfo> ItemKeys();
const TItemKeyInfo &ItemKeyInfo(TItemKey key);
// The list keys end with ";" when written.
bool IsListKey(TItemKeyFormat format);
// True when a disabled feature switch makes the reader skip the key.
bool IsItemKeySkipped(const TItemKeyInfo &info);

// The sum of the ten flow-time items must not exceed this.
inline constexpr int FlowTimeTotal = 100;
// More stored fields than this in one item fail the read.
inline constexpr int MaxFieldsPerItem = 40;
