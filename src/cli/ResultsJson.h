#pragma once

#include <QString>

class TNrxEnergyProjectAnalysis;
class TProject;
struct TEconomicsSettings;

// The results of slots 1 to the system count and the project totals as one JSON object
// whose keys are the getter names; the present system's entry (method 3) adds its
// life-cycle economics under `economics`.
QString ResultsJson(const TProject &project, const TNrxEnergyProjectAnalysis &analysis,
                    const TEconomicsSettings &economics);
