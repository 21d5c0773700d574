#pragma once

#include <QString>

// Texts of the main window's project panels and caption.
namespace StatusText {

// Longest project name shown whole; longer names are cut and end in "...".
inline constexpr int ProjectNameWidth = 32;

// StatusPanel1: "Project Name: " and the name, "<No Name>" for an empty one.
QString ProjectName(const QString &name);
// StatusPanel2: the project type; "<Not Defined>" without an active project.
QString ProjectType(bool projectActive, int projectType);
// StatusPanel3: "Active" or "Not Active".
QString ProjectState(bool projectActive);
// The main window's caption: "Corvane Wattmere", followed by ": " and the name (without its
// folder) of the file an active project is kept in.
QString MainWindowCaption(bool projectActive, const QString &projectFileName);

} // namespace StatusText
