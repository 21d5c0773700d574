#pragma once

#include <QString>
#include <QStringList>

// The project named on the command line: every parameter after the program's own name,
// joined with one blank, so that an unquoted path with blanks arrives whole. Empty
// without parameters.
QString CommandLineProject(const QStringList &arguments);

// True when `project` names an existing file (not a folder).
bool CommandLineProjectExists(const QString &project);
