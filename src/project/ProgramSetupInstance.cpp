#include "engine/ProjectAnalysisInstance.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/Reg.h"
#include "project/TextParameterFieldSource.h"

#include <memory>

namespace {

// The setup of runs without windows: plain-text fields for both owners of the parameter
// table, the per-user store, the active project and the project analysis.
class TBuiltInProgramSetup
{
public:
    TBuiltInProgramSetup()
        : workspaceFields_(TTextParameterFieldSource::ForOwner(TParameterOwner::Workspace)),
          setupFields_(TTextParameterFieldSource::ForOwner(TParameterOwner::ProgramSetup))
    {
        // The built-in definitions are consistent; a failure would leave an empty table
        // whose getters answer 0, which the setup tolerates.
        parameters_.Construct(workspaceFields_.get(), setupFields_.get());
        setup_ = std::make_unique<TProgramSetup>(ActiveProject(), ProjectAnalysis(), parameters_,
                                                 store_);
    }

    TProgramSetup &Setup() { return *setup_; }

private:
    std::unique_ptr<TTextParameterFieldSource> workspaceFields_;
    std::unique_ptr<TTextParameterFieldSource> setupFields_;
    TParameterTable parameters_;
    TReg store_;
    std::unique_ptr<TProgramSetup> setup_;
};

TProgramSetup *&Installed()
{
    static TProgramSetup *installed = nullptr;
    return installed;
}

} // namespace

TProgramSetup &ProgramSetup()
{
    if (TProgramSetup *installed = Installed())
        return *installed;
    static TBuiltInProgramSetup builtIn;
    return builtIn.Setup();
}

TProgramSetup *SetProgramSetup(TProgramSetup *setup)
{
    TProgramSetup *previous = Installed();
    Installed() = setup;
    return previous;
}

TProgramSetupScope::TProgramSetupScope(TProgramSetup &setup) : previous_(SetProgramSetup(&setup)) {}

TProgramSetupScope::~TProgramSetupScope()
{
    SetProgramSetup(previous_);
}
