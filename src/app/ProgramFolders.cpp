#include "app/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString WithoutTrailingSeparator(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace

QString ProgramFolder()
{
    return WithoutTrailingSeparator(QCoreApplication::applicationDirPath());
}

QString DataFolder()
{
    return DataFolderFor(ProgramFolder(), QStringLiteral(WATTMERE_SOURCE_RESOURCES));
}

QString DataFolderFor(const QString &programFolder, const QString &sourceResources)
{
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/wattmere"));
    if (QFileInfo(installed).isDir() || !QFileInfo(sourceResources).isDir())
        return installed;
    return WithoutTrailingSeparator(QDir::cleanPath(sourceResources));
}

QString DefaultProjectFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
