/*
 * Builds a workspace without a window over a caller's project, analysis and setup. It owns its own
 * editor, results, flow and systems tree, and Parts hands these out as a TReportWorkspace. Open
 * must run before the parts are used, since it initialises the editor, loads the report layout and
 * customer information, and builds the systems tree.
 */
#include "reports/model/StandaloneReportWorkspace.h"

#include "engine/FeatureSwitches.h"
#include "project/ProgramSetup.h"

TStandaloneReportWorkspace::TStandaloneReportWorkspace(TProject &project,
                                                       TNrxEnergyProjectAnalysis &analysis,
                                                       TProgramSetup &setup)
    : project_(project), analysis_(analysis), setup_(setup), scratch_(scratchCreated_),
      editor_(setup.Parameters(), analysis, project, scratch_),
      results_(project, analysis, &setup.Parameters()),
      flow_(project, analysis, setup.Parameters(), setup.Store(), FeatureSwitches()),
      tree_(project, analysis, flow_, FeatureSwitches())
{
    // As the window does: the results read the step-1 and step-2 controls.
    results_.StepInputs = [this] {
        TResultStepInputs inputs;
        inputs.projectName = flow_.Customer().Text(TCustomerField::ProjectName);
        inputs.oneTimeRebate = flow_.Utility().IncentiveOneTime();
        inputs.kvaKwIndex = flow_.Utility().DemandChargeUnit();
        return inputs;
    };
}

void TStandaloneReportWorkspace::Open(const TLoadedProjectInfo &loaded)
{
    editor_.Initialise();
    flow_.ReportLayout().Load(setup_.Store());
    flow_.LoadCustomerInfo(loaded);
    flow_.Customer().RebuildAddressBlock();
    tree_.BuildSystemsTree();
}

TReportWorkspace TStandaloneReportWorkspace::Parts()
{
    return {project_, analysis_, setup_.Parameters(), editor_, results_, flow_, setup_};
}
