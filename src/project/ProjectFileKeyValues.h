#pragma once

#include "project/ProjectFileKeys.h"

#include <QString>
#include <array>
#include <optional>

class TNrxEnergySystem;
class TParameterTable;

// The feature switch that offers application `applicationType` (0 fan, 1 pump, 2 cooling
// tower); None for other numbers.
TFeature ApplicationFeature(int applicationType);

// The ten items of a list key's value: ";" removed, split at ",", each item trimmed;
// nothing unless there are exactly ten.
std::optional<std::array<QString, 10>> ItemKeyListItems(const QString &value);

// Whether the reader takes `value` (the upper-cased text after "KEY=") for `info` without
// an error, with the limits of `parameters`. A key that a disabled feature switch skips
// takes anything, and an empty number is ignored, except for the keys added later
// (IsAddedItemKey), which take digits only.
bool ItemKeyValueAccepted(const TItemKeyInfo &info, const QString &value,
                          const TParameterTable &parameters);

// The text a file holds for amount `value` of parameter `entry`: with the decimals the
// parameter shows it with, and more where the value needs them to read back the same.
// Texts of two amounts are equal exactly when the amounts are.
QString FileAmountText(float value, int entry, const TParameterTable &parameters);

// The old parameter section carries some key lines by number, without their range checks;
// the duty cycle as ten numbers, one per flow point, from this one.
inline constexpr int LegacyFlowTimeNumber = 10;
// The number of the old parameter section's line that carries `key`; none when that
// section has no line for the key.
std::optional<int> LegacyParameterNumber(TItemKey key);
// The key that line `number` of the old parameter section carries; none for the numbers
// of settings and of the duty cycle's later points.
std::optional<TItemKey> LegacyParameterKey(int number);
// The same for the carbon factor of Co2Factors index `index` (0 user defined, 1 coal,
// 2 natural gas, 3 oil).
int LegacyCo2FactorNumber(int index);
// The line of the old parameter section that sets parameter `number` to `value`.
QString LegacyParameterLine(int number, const QString &value);

// The carbon factors above this fail the read of their sections.
inline constexpr float Co2FactorLimit = 3.0f;

// The ten items of a list key's `value` stored into `record`'s field as the reader
// stores them; false, with nothing stored, unless there are exactly ten.
bool StoreListKeyValue(const TItemKeyInfo &info, const QString &value, TNrxEnergySystem &record);

// The record every item of a project file starts from: the values a key leaves when the
// file does not give it or the reader skips it.
const TNrxEnergySystem &DefaultItemRecord();
