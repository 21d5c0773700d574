#pragma once

#include <QString>

class TNrxEnergyProjectAnalysis;
class TProject;

// A readable table of every system's present control (method 3) against the drive
// (method 1), and the project totals.
QString ResultsTable(const TProject &project, const TNrxEnergyProjectAnalysis &analysis);
