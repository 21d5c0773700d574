#pragma once

#include <QString>

// The folder of the executable, without a trailing separator.
QString ProgramFolder();

// The folder of the program's documents (the product literature): "share/wattmere" beside
// the executable's folder when the program is installed, else the source tree's
// "resources" folder of the build that made it.
QString DataFolder();
// The same rule for an executable in `programFolder`.
QString DataFolderFor(const QString &programFolder, const QString &sourceResources);

// The folder the file dialogs start in when the stored project folder is gone: the user's
// documents folder, or the home folder when there is none.
QString DefaultProjectFolder();
