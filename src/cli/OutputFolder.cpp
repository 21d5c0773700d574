/*
 * A trailing slash or an existing directory makes the output a folder.
 */
#include "OutputFolder.h"

#include <QFileInfo>

bool NamesFolder(const QString &output)
{
    return output.endsWith(u'/') || QFileInfo(output).isDir();
}
