/*
 * Builds the report's view of a workspace from a model's parts and shows a chosen system on it the
 * way selecting that system on screen does, so later reads of fields and results see that system.
 */
#include "reports/model/ReportWorkspace.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "workspace/editor/SystemEditor.h"
#include "workspace/model/WorkspaceFlow.h"
#include "workspace/model/WorkspaceModel.h"
#include "workspace/results/Results.h"

TReportWorkspace ReportWorkspaceOf(TWorkspaceModel &model, const TProgramSetup &setup)
{
    return {model.Project(),
            model.Analysis(),
            model.Parameters(),
            model.Editor(),
            model.Results(),
            model.Flow(),
            setup};
}

// The current system is set first. The editor then gets step 2's values in `link` and may change
// them, and only after a successful load are they copied back and the fields refreshed. Results
// are shown for the slot either way.
void ShowSystemOnWorkspace(const TReportWorkspace &workspace, int slot)
{
    TWorkspaceFlow &flow = workspace.flow;
    TUtilityInfoStep &utility = flow.Utility();
    flow.SetCurrentSystem(slot);
    TEditorUtilityLink link{utility.UtilityName(), utility.IncentiveOneTime(),
                            utility.DemandChargeUnit()};
    if (workspace.editor.LoadSystemIntoEditor(slot, link)) {
        utility.SetIncentiveOneTime(link.incentiveOneTime);
        utility.SetDemandChargeUnit(link.demandChargeUnit);
        workspace.parameters.PushValuesIntoFields();
    }
    workspace.results.ShowResults(slot);
}

QString ParameterFieldText(const TReportWorkspace &workspace, int id)
{
    const IParameterField *field = workspace.parameters.Field(id);
    return field != nullptr ? field->Text() : QString();
}

const TNrxEnergySystem *ReportedSystem(const TReportWorkspace &workspace, int slot)
{
    return workspace.analysis.IsValidSlot(slot) ? workspace.analysis.System(slot) : nullptr;
}
