#pragma once

#include "project/ParameterTable.h"
#include "project/Reg.h"

#include <memory>

class IParameterFieldSource;
class TMultip;
class TProgramSetup;
class TTextParameterFieldSource;

// Binds the process-wide program setup to the program setup window: builds the parameter
// table over the window's number edits and the workspace's fields, the per-user settings
// store and the setup over the active project and the project analysis, and installs
// that setup (ProgramSetup()) for as long as the binding lives.
class TProgramSetupBinding
{
public:
    // Without workspace fields the workspace parameters get plain-text fields. The
    // table is built into `parameters` when given (the workspace holds it from its
    // creation on), else into one of the binding's own.
    explicit TProgramSetupBinding(TMultip &window, IParameterFieldSource *workspaceFields = nullptr,
                                  TParameterTable *parameters = nullptr);
    ~TProgramSetupBinding();
    TProgramSetupBinding(const TProgramSetupBinding &) = delete;
    TProgramSetupBinding &operator=(const TProgramSetupBinding &) = delete;

    // False when the parameter table was inconsistent: its error box has been shown,
    // nothing was installed and the program is to end.
    bool IsValid() const { return setup_ != nullptr; }

    TParameterTable &Parameters() { return parameters_; }
    // Only while IsValid().
    TProgramSetup &Setup() { return *setup_; }

private:
    std::unique_ptr<TTextParameterFieldSource> textWorkspaceFields_;
    TParameterTable ownParameters_;
    TParameterTable &parameters_;
    TReg store_;
    std::unique_ptr<TProgramSetup> setup_;
    TProgramSetup *previous_ = nullptr;
};
