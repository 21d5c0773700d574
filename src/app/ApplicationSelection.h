#pragma once

#include "workspace/window/NewProjectChoice.h"

#include <optional>

// What the main window asks of the application selection for New Project. Each start
// also sets the active project's type.
class IApplicationSelection
{
public:
    virtual ~IApplicationSelection() = default;

    // Shows the selection modally: the single-system or multi-system project the user
    // started there; nothing when he started none.
    virtual std::optional<TNewProjectChoice> Execute() = 0;
    // The single-system start without the window; nothing when it failed.
    virtual std::optional<TNewProjectChoice> SetUpSingleSystemProject() = 0;
};
