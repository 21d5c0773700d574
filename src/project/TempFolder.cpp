#include "project/TempFolder.h"

#include <QDir>
#include <QTemporaryDir>

QString TempFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/wattmere-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}
