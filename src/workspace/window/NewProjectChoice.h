#pragma once

// What the application selection decided for a new project.
struct TNewProjectChoice
{
    // SingleSystemProject or MultiSystemProject.
    int ProjectType = 0;
    // The application of a single-system project (0 Fan, 1 Pump, 2 Cooling Tower); -1 for
    // a multi-system project.
    int Application = -1;

    bool operator==(const TNewProjectChoice &) const = default;
};
