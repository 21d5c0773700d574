#pragma once

// What the application selection decided for the next new project; the workspace takes
// it over at its next show.
struct TNewProjectRequest
{
    // A new project was confirmed and the workspace has not taken it yet.
    bool NewProjectPending = false;
    // The application of a single-system project (0 Fan, 1 Pump, 2 Cooling Tower); -1 for
    // a multi-system project.
    int NewProjectApplication = -1;

    // Takes the request: true when one was pending; clears it.
    bool Consume();
};

// The single request of the run.
TNewProjectRequest &NewProjectRequest();
