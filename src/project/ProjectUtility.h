#pragma once

#include <QString>

class TNrxEnergyProjectAnalysis;
class TNrxEnergySystem;
class TParameterTable;
struct TUtilityInfo;

// The utility's tariff belongs to the project: every system computes with the project's
// rate, alternate rate, demand charge and its unit, and utility name. The engine keeps a
// copy in each system; these functions are the only way those copies are written, so a
// system never holds a tariff of its own.

// `utility` into `system` through its setters: only real changes drop its results.
void ApplyProjectUtility(const TUtilityInfo &utility, TNrxEnergySystem &system);
// `utility` into every system of the project (slots 1 to SystemCount).
void ApplyProjectUtility(const TUtilityInfo &utility, TNrxEnergyProjectAnalysis &analysis);

// The project's values that the input set in force hides (the reader skips their keys):
// as opening a file without them leaves them. A new project starts so, and what cannot be
// seen never counts.
void ResetHiddenProjectValues(TUtilityInfo &utility, TNrxEnergyProjectAnalysis &analysis);

// Where the systems of `analysis` disagree on a tariff value, as `parameters` show it,
// one sentence per value naming the values and the project's (`utility`), which is used
// for every system; empty when they agree. A file the program wrote never disagrees.
QString UtilityDisagreementText(const TUtilityInfo &utility,
                                const TNrxEnergyProjectAnalysis &analysis,
                                const TParameterTable &parameters);
