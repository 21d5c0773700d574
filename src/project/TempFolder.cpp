#include "project/TempFolder.h"

#include "project/StaleEntries.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

namespace {

// Held for the whole run, so that another run sees the folder is in use.
const QString LockName = QStringLiteral(".in-use.lock");

struct TRunFolder
{
    TRunFolder() : folder(QDir::tempPath() + QStringLiteral("/wattmere-XXXXXX"))
    {
        if (!folder.isValid())
            return;
        lock = std::make_unique<QLockFile>(folder.filePath(LockName));
        // Only the death of its run makes the lock stale, never its age.
        lock->setStaleLockTime(0);
        lock->tryLock(0);
    }

    // Destroyed in reverse: the lock is given up before the folder is removed.
    QTemporaryDir folder;
    std::unique_ptr<QLockFile> lock;
};

} // namespace

QString TempFolder()
{
    static const TRunFolder run = [] {
        RemoveStaleTempFolders(QDir::tempPath(), StaleTempFolderSeconds);
        return TRunFolder();
    }();
    return run.folder.isValid() ? run.folder.path() : QString();
}

void RemoveStaleTempFolders(const QString &parent, qint64 ageSeconds)
{
    // The names this program's runs give their private folders.
    static const QRegularExpression ours(
        QRegularExpression::anchoredPattern(QStringLiteral("wattmere-[0-9A-Za-z]{6}")));
    for (const QFileInfo &entry :
         StaleEntriesOfOurs(parent, QStringLiteral("wattmere-*"), ours,
                            QDir::Dirs | QDir::NoDotAndDotDot, ageSeconds)) {
        // Only a folder with our lock in it is ours. A run that is still alive holds its
        // lock; that of a killed run is stale.
        const QString lockPath = QDir(entry.filePath()).filePath(LockName);
        if (!QFileInfo::exists(lockPath))
            continue;
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        QDir(entry.filePath()).removeRecursively();
    }
}
