#pragma once

#include "workspace/window/NewProjectChoice.h"

#include <QString>

class IParameterFieldSource;

// What the main window asks of the estimation workspace.
class IEstimationWorkspace
{
public:
    virtual ~IEstimationWorkspace() = default;

    // The workspace's number edits, for the parameter table; nullptr when it has none.
    virtual IParameterFieldSource *FieldSource() = 0;
    // "Clear": empties the customer and project information, which marks the project
    // modified.
    virtual void ClearInfo() = 0;
    // Shows an opened project's customer and utility values in the fields. The project
    // document has already taken them into the project (and keeps the editor's rebate
    // choices in LoadedInfo()); the main window calls this inside the document's open,
    // which leaves the project unmodified.
    virtual void LoadCustomerInfo() = 0;
    // Makes system `system` (1-based) the current one.
    virtual void SelectSystem(int system) = 0;
    virtual void RefreshSystemCount() = 0;
    // Shows the workspace modally and returns when it is closed. `existingProject`: the
    // project was opened or is resumed, rather than just created.
    virtual void ShowWorkspace(bool existingProject) = 0;
    // ShowWorkspace for the project just started through the application selection with
    // `choice`: the editor is prepared for its first system.
    virtual void ShowNewProject(const TNewProjectChoice &choice) = 0;
    // The text of the project name field.
    virtual QString ProjectName() const = 0;
};
