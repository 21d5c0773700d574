#pragma once

// What the main window asks of the application selection for New Project.
class IApplicationSelection
{
public:
    virtual ~IApplicationSelection() = default;

    // Shows the selection modally; true when the user started a single-system or a
    // multi-system project there.
    virtual bool Execute() = 0;
    // The single-system start without the window; false when it failed.
    virtual bool SetUpSingleSystemProject() = 0;
};
