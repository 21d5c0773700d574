/*
 * Chooses the caller's parameter table or the binding's own, and uses plain-text workspace fields
 * when none are given. It builds the table first, then creates the setup and installs it for the
 * whole process, keeping the setup it replaced. The destructor puts that earlier setup back, but
 * only when construction got past the table.
 */
#include "app/ProgramSetupBinding.h"

#include "app/Multip.h"
#include "engine/FeatureSwitches.h"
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
    // On failure setup_ stays null, so IsValid() is false and the destructor restores nothing.
    if (!parameters_.Construct(workspaceFields, &window.FieldSource()))
        return;
    setup_ =
        std::make_unique<TProgramSetup>(ActiveProject(), ProjectAnalysis(), parameters_, store_);
    // The destructor body restores previous_ before members are destroyed. setup_ is declared
    // after store_ and the tables, so it is destroyed before them.
    previous_ = SetProgramSetup(setup_.get());
    // A changed "Advanced inputs" setting holds at once for the next file read or written
    // and the next project shown.
    QObject::connect(setup_.get(), &TProgramSetup::InputSetChanged, setup_.get(),
                     [](TInputSet inputs) { UseInputSet(inputs); });
}

TProgramSetupBinding::~TProgramSetupBinding()
{
    if (setup_)
        SetProgramSetup(previous_);
}
