/*
 * Passes both requests on to the TAppSel2 window. The single-system start returns the window's
 * choice only when the setup succeeded.
 */
#include "app/AppSel2Selection.h"

#include "workspace/window/AppSel2.h"

std::optional<TNewProjectChoice> TAppSel2Selection::Execute()
{
    return window_.Choose();
}

std::optional<TNewProjectChoice> TAppSel2Selection::SetUpSingleSystemProject()
{
    if (!window_.SetUpSingleSystemProject())
        return std::nullopt;
    return window_.Choice();
}
