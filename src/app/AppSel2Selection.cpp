#include "app/AppSel2Selection.h"

#include "workspace/window/AppSel2.h"
#include "workspace/window/NewProjectRequest.h"

bool TAppSel2Selection::Execute()
{
    // Only a start made in this showing counts.
    NewProjectRequest() = TNewProjectRequest{};
    window_.exec();
    return NewProjectRequest().NewProjectPending;
}

bool TAppSel2Selection::SetUpSingleSystemProject()
{
    return window_.SetUpSingleSystemProject();
}
