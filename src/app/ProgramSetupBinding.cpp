#include "app/ProgramSetupBinding.h"

#include "app/Multip.h"
#include "engine/ProjectAnalysisInstance.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/TextParameterFieldSource.h"

TProgramSetupBinding::TProgramSetupBinding(TMultip &window, IParameterFieldSource *workspaceFields,
                                           TParameterTable *parameters)
    : parameters_(parameters != nullptr ? *parameters : ownParameters_)
{
    if (workspaceFields == nullptr) {
        textWorkspaceFields_ = TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace);
        workspaceFields = textWorkspaceFields_.get();
    }
    if (!parameters_.Construct(workspaceFields, &window.FieldSource()))
        return;
    setup_ =
        std::make_unique<TProgramSetup>(ActiveProject(), ProjectAnalysis(), parameters_, store_);
    previous_ = SetProgramSetup(setup_.get());
}

TProgramSetupBinding::~TProgramSetupBinding()
{
    if (setup_)
        SetProgramSetup(previous_);
}
