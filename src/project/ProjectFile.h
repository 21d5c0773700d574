#pragma once

#include "project/ProjectInfo.h"

#include <QString>
#include <optional>

// The project file of the active project, read and written through the process-wide
// project, project analysis, parameter table and program setup.

// Writes the active project to `path`, creating or replacing it. False (after "File
// Error." was shown) when the file could not be written; an existing file then stays as
// it was and the project stays modified.
bool WriteProjectFile(const QString &path);

// The check pass (`load` false) or the load pass (`load` true) of opening `path`: the
// reader's staging record, which the caller takes over; nothing when the file was
// rejected, after its message, if it has one, was shown.
std::optional<TLoadedProjectInfo> ReadProjectFile(const QString &path, bool load);
