#pragma once

#include "app/ApplicationSelection.h"

class TAppSel2;

// New Project's application selection through the window TAppSel2.
class TAppSel2Selection final : public IApplicationSelection
{
public:
    // `window` is not owned.
    explicit TAppSel2Selection(TAppSel2 &window) : window_(window) {}

    bool Execute() override;
    bool SetUpSingleSystemProject() override;

private:
    TAppSel2 &window_;
};
