#pragma once

#include <QString>

class TNrxEnergyProjectAnalysis;
class TProject;

// The results of slots 1 to the system count and the project totals as one JSON object
// whose keys are the getter names.
QString ResultsJson(const TProject &project, const TNrxEnergyProjectAnalysis &analysis);
