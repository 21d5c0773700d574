#pragma once

#include <QString>

class TFeatureSwitches;
class TNrxEnergyProjectAnalysis;
class TProject;

// A readable table of every system's present control (method 3) against the drive
// (method 1), and the project totals. Applications and flow controls carry the names the
// workspace shows under `switches`: a control this build does not offer has none.
QString ResultsTable(const TProject &project, const TNrxEnergyProjectAnalysis &analysis,
                     const TFeatureSwitches &switches);
