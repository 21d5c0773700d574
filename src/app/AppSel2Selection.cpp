#include "app/AppSel2Selection.h"

#include "workspace/AppSel2.h"
#include "workspace/NewProjectRequest.h"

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
