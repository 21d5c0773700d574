#pragma once

#include "app/ApplicationSelection.h"

class TAppSel2;

// New Project's application selection through the window TAppSel2.
class TAppSel2Selection final : public IApplicationSelection
{
public:
    // `window` is not owned.
    explicit TAppSel2Selection(TAppSel2 &window) : window_(window) {}

    std::optional<TNewProjectChoice> Execute() override;
    std::optional<TNewProjectChoice> SetUpSingleSystemProject() override;

private:
    TAppSel2 &window_;
};
