#pragma once

#include "engine/NrxEnergySystem.h"
#include "reports/model/ReportWorkspace.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/results/Results.h"
#include "workspace/systemstree/SystemsTree.h"

struct TLoadedProjectInfo;

// The estimation workspace without its window, for the command line and the tests: the
// system editor, the results, the step flow (customer, utility and report layout) and
// the systems tree, bound to the project, the project analysis and the parameter table
// and settings store of `setup`. While it lives the project takes its system order from
// its tree, as it does from the window's.
class TStandaloneReportWorkspace
{
public:
    TStandaloneReportWorkspace(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                               TProgramSetup &setup);
    TStandaloneReportWorkspace(const TStandaloneReportWorkspace &) = delete;
    TStandaloneReportWorkspace &operator=(const TStandaloneReportWorkspace &) = delete;

    // What the workspace shows once it opened on a project that was just opened: the
    // editor's lists for the project's units, the stored step-5 choices, steps 1 and 2
    // from the project and `loaded` (the editor's rebate choices of the file), the
    // customer address block, and the systems tree.
    void Open(const TLoadedProjectInfo &loaded);

    TReportWorkspace Parts();
    TWorkspaceFlow &Flow() { return flow_; }
    TSystemsTree &Tree() { return tree_; }
    TSystemEditor &Editor() { return editor_; }
    TResults &Results() { return results_; }

private:
    TProject &project_;
    TNrxEnergyProjectAnalysis &analysis_;
    TProgramSetup &setup_;
    bool scratchCreated_ = false;
    TNrxEnergySystem scratch_;
    TSystemEditor editor_;
    TResults results_;
    TWorkspaceFlow flow_;
    TSystemsTree tree_;
};
