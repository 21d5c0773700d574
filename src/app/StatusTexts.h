#pragma once

#include <QString>

// Texts of the main window's project panels.
namespace StatusText {

// Longest project name shown whole; longer names are cut and end in "...".
inline constexpr int ProjectNameWidth = 32;

// StatusPanel1: "Project Name: " and the name, "<No Name>" for an empty one.
QString ProjectName(const QString &name);
// StatusPanel2: the project type; "<Not Defined>" without an active project.
QString ProjectType(bool projectActive, int projectType);
// StatusPanel3: "Active" or "Not Active".
QString ProjectState(bool projectActive);

} // namespace StatusText
