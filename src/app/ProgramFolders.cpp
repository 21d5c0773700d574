/*
 * Works out three folders: the executable's folder, the documents folder reached from it by a
 * compile-time relative path, and the folder where file dialogs start. DataFolder first checks an
 * override kept in a function-local static. TDataFolderScope sets that override in its constructor
 * and puts the earlier value back in its destructor, so scopes nest when they are destroyed in
 * reverse order. Trailing slashes are removed from the executable's folder and from any override.
 */
#include "app/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef WATTMERE_DATA_FROM_BIN
// A build can define its own value. cleanPath resolves the "..": for "/opt/w/bin" the result is
// "/opt/w/share/wattmere".
#define WATTMERE_DATA_FROM_BIN "../share/wattmere"
#endif

namespace {

QString WithoutTrailingSeparator(QString folder)
{
    // The size check keeps a lone "/" as the root, while "a/b//" becomes "a/b".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString &DataFolderOverride()
{
    // Empty means no override is active.
    static QString folder;
    return folder;
}

} // namespace

QString ProgramFolder()
{
    return WithoutTrailingSeparator(QCoreApplication::applicationDirPath());
}

QString DataFolder()
{
    if (!DataFolderOverride().isEmpty())
        return DataFolderOverride();
    return DataFolderFor(ProgramFolder());
}

QString DataFolderFor(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + QLatin1Char('/') +
                           QStringLiteral(WATTMERE_DATA_FROM_BIN));
}

TDataFolderScope::TDataFolderScope(const QString &folder) : previous_(DataFolderOverride())
{
    DataFolderOverride() = WithoutTrailingSeparator(folder);
}

TDataFolderScope::~TDataFolderScope()
{
    DataFolderOverride() = previous_;
}

QString DefaultProjectFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
