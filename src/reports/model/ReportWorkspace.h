#pragma once

#include <QString>

class TNrxEnergyProjectAnalysis;
class TNrxEnergySystem;
class TParameterTable;
class TProgramSetup;
class TProject;
class TResults;
class TSystemEditor;
class TWorkspaceFlow;
class TWorkspaceModel;

// The parts of the estimation workspace that the report shows a system on and reads its
// values from: the window hands over its own, the command line and the tests those of a
// workspace model of their own. The report reads what these show, so the printed figures
// are the screen's.
struct TReportWorkspace
{
    TProject &project;
    TNrxEnergyProjectAnalysis &analysis;
    TParameterTable &parameters;
    TSystemEditor &editor;
    TResults &results;
    // Steps 1, 2 and 5 and the current system.
    TWorkspaceFlow &flow;
    // Company information, who prepared the report, the logo and the option "L1".
    const TProgramSetup &setup;
};

// The parts of `model`, with `setup` for the company information.
TReportWorkspace ReportWorkspaceOf(TWorkspaceModel &model, const TProgramSetup &setup);

// Makes system `slot` the workspace's current one as selecting it does: it is loaded
// into the system editor (step 2 takes its incentive interval and demand-charge unit),
// the parameter fields show its values, and its results are shown. A slot without a
// system leaves editor, fields and results as they were.
void ShowSystemOnWorkspace(const TReportWorkspace &workspace, int slot);

// The text of parameter `id`'s edit field as it stands; empty without a field.
QString ParameterFieldText(const TReportWorkspace &workspace, int id);

// The record of system `slot`, or nullptr.
const TNrxEnergySystem *ReportedSystem(const TReportWorkspace &workspace, int slot);
