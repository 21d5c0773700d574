#pragma once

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
    // Takes an opened project's customer and utility information and its project type
    // from the staging record into the fields, leaving the project unmodified.
    virtual void LoadCustomerInfo() = 0;
    // Makes system `system` (1-based) the current one.
    virtual void SelectSystem(int system) = 0;
    virtual void RefreshSystemCount() = 0;
    // Shows the workspace modally and returns when it is closed. `existingProject`: the
    // project was opened or is resumed, rather than just created.
    virtual void ShowWorkspace(bool existingProject) = 0;
    // The text of the project name field.
    virtual QString ProjectName() const = 0;
};
