/*
 * Checks that TempFolder returns one stable private folder directly inside the system temporary
 * folder, readable and writable only by its owner.
 */
#include "project/TempFolder.h"

#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(TempFolder, PrivateFolderInsideTheSystemTemporaryFolder)
{
    const QString folder = TempFolder();
    ASSERT_FALSE(folder.isEmpty());
    // The folder must have no trailing slash, because callers append "/name" themselves, as the
    // file below does.
    EXPECT_FALSE(folder.endsWith(u'/'));
    // A second call must return the same path.
    EXPECT_EQ(TempFolder(), folder);

    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_FALSE(info.isSymLink());
    // The parent of the folder is the system temporary folder. The next check makes sure the
    // result is not that temporary folder itself.
    EXPECT_EQ(QDir(info.absolutePath()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    EXPECT_NE(QDir(folder).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    // Only the owner may enter it.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());

    QFile file(folder + QStringLiteral("/001WMR.svg"));
    // The folder must actually accept new files.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
}
