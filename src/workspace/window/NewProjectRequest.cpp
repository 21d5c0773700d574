/*
 * The single process-wide new-project request; Consume reads its pending flag and clears it.
 */
#include "workspace/window/NewProjectRequest.h"

bool TNewProjectRequest::Consume()
{
    const bool pending = NewProjectPending;
    NewProjectPending = false;
    return pending;
}

TNewProjectRequest &NewProjectRequest()
{
    static TNewProjectRequest request;
    return request;
}
