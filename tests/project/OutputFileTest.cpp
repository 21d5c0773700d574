/*
 * Tests that TOutputFile either puts the whole new contents in place or leaves the old file as it
 * was, and that it reports why through Error(). Each case constructs a TOutputFile on a path,
 * calls Open(), writes through Device() and then calls Commit(); Error() is read afterwards,
 * whether or not a step failed. Targets that are not regular files are written to where they are
 * and keep their kind. The tests for RemoveStaleExportScratch and RemoveStaleTempFolders set file
 * ages with Age() and check that only old entries with the expected name shapes are removed.
 */
#include "project/OutputFile.h"

#include "common/FileSizeLimit.h"
#include "common/TestEnvironment.h"
#include "project/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

// A file that cannot be opened reads as "<missing>", so it never equals the expected contents,
// which are either "old" or the 300 KiB document.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An ASSERT in a void helper returns only from the helper, so the calling test goes on after a
    // failed open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Sets a file's or folder's time of last change `seconds` into the past.
void Age(const QString &path, qint64 seconds)
{
    // The time is whole seconds; fractions are dropped in both branches.
    const QDateTime when = QDateTime::currentDateTime().addSecs(-seconds);
#ifndef Q_OS_WIN
    // The first entry is the access time and the second the modification time; flags 0 makes
    // utimensat follow a link to what it names.
    const timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
#else
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
#endif
}

// A document written as PDF and picture writers write: many small pieces, whose results
// are never looked at.
const QByteArray Document = QByteArray(300 * 1024, 'x');

// 307200 bytes in 100-byte pieces gives 3072 writes; std::min only matters when the size is not a
// multiple of 100. Any failed write therefore has to show up in Commit() and Error().
void WriteInPieces(QIODevice &device)
{
    for (qsizetype at = 0; at < Document.size(); at += 100)
        device.write(Document.constData() + at, std::min<qsizetype>(100, Document.size() - at));
}

TEST(OutputFileTest, WritesTheWholeFileOrLeavesTheOldOneWithTheCause)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    struct TCase
    {
        const char *name;
        QString path;
        qint64 limit;
        // Empty: written in full.
        QString error;
    };
    // The two limit cases differ in where the writes start failing: with 100 KiB, after about a
    // third of the document; with 1 byte, at the first piece. Both must report the same cause.
    // Error texts give only the file name, not the full path.
    const std::vector<TCase> cases = {
        {"Whole", out, 0, {}},
        {"DiskFullMidway", out, 100 * 1024, QStringLiteral("cannot write out.bin: File too large")},
        {"DiskFullAtOnce", out, 1, QStringLiteral("cannot write out.bin: File too large")},
        {"NoFolder", dir.filePath(QStringLiteral("missing/out.bin")), 0,
         QStringLiteral("cannot write out.bin: No such file or directory")},
        {"Folder", dir.path(), 0,
         QStringLiteral("cannot write %1: a folder has that name")
             .arg(QFileInfo(dir.path()).fileName())},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // "old" is written again before each case, so a case that fails has to leave exactly what
        // was there before, not what the previous case wrote.
        WriteBytes(out, "old");
        bool committed = false;
        QString error;
        {
            std::optional<TFileSizeLimit> limit;
            if (c.limit > 0) {
                limit.emplace(c.limit);
                // When the limit cannot be set, the whole test is skipped, including the cases
                // after it.
                if (!limit->Active())
                    GTEST_SKIP() << "no file-size limit on this system";
            }
            TOutputFile file(c.path);
            if (file.Open()) {
                WriteInPieces(file.Device());
                committed = file.Commit();
            }
            error = file.Error();
        }
        EXPECT_EQ(committed, c.error.isEmpty());
        EXPECT_EQ(error, c.error);
        // For NoFolder and Folder the written path is not out.bin, so out.bin must still hold
        // "old" even though those writes went elsewhere.
        EXPECT_EQ(Read(out), c.error.isEmpty() && c.path == out ? Document : QByteArray("old"));
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("out.bin")});
    }
}

TEST(OutputFileTest, ReadOnlyFileIsNotReplaced)
{
#ifndef Q_OS_WIN
    // Root is not stopped by file permissions, so the expected failure would not happen.
    if (::getuid() == 0)
        GTEST_SKIP() << "root may write any file";
#endif
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    WriteBytes(out, "old");
    // Only the owner may read, so the existing file is read-only for this user.
    ASSERT_TRUE(QFile::setPermissions(out, QFileDevice::ReadOwner));
    TOutputFile file(out);
    // Thanks to short-circuit evaluation, the failure may come from either Open() or Commit();
    // both outcomes pass, as long as the cause and the untouched file match.
    EXPECT_FALSE(file.Open() && file.Commit());
    EXPECT_EQ(file.Error(), QStringLiteral("cannot write out.bin: Permission denied"));
    EXPECT_EQ(Read(out), QByteArray("old"));
}

#ifndef Q_OS_WIN
enum class TNodeKind
{
    Fifo,
    CharacterDevice,
    Link,
    Regular,
};

// Tells the node kind at a path without following a link.
TNodeKind NodeKind(const QString &path)
{
    struct stat status
    {
    };
    // When lstat fails, the path reports Regular, so a path that was removed or replaced by a
    // regular file fails the kind check the same way.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return TNodeKind::Regular;
    if (S_ISFIFO(status.st_mode))
        return TNodeKind::Fifo;
    if (S_ISCHR(status.st_mode))
        return TNodeKind::CharacterDevice;
    if (S_ISLNK(status.st_mode))
        return TNodeKind::Link;
    return TNodeKind::Regular;
}

// What is no regular file is written to as it is, never replaced: replacing a device or a
// pipe destroys it. A link leads to the file it names, and stays a link.
TEST(OutputFileTest, WhatIsNoRegularFileIsWrittenToNotReplaced)
{
    QTemporaryDir dir;
    const QByteArray text = "written";
    struct TCase
    {
        const char *name;
        QString path;
        TNodeKind kind;
        // Empty: written in full.
        QString error;
        // Where the bytes land; empty: nowhere to look.
        QString lands;
    };
    const QString real = dir.filePath(QStringLiteral("real.bin"));
    WriteBytes(real, "old");
    const QString link = dir.filePath(QStringLiteral("link.bin"));
    ASSERT_TRUE(QFile::link(real, link));
    const QString dangling = dir.filePath(QStringLiteral("dangling.bin"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("new.bin")), dangling));
    const QString fifo = dir.filePath(QStringLiteral("fifo.bin"));
    // The FIFO is made before its reader is opened below; opening a FIFO for writing with no
    // reader would not succeed.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Read without waiting for a writer, so that the writer does not wait for a reader.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::vector<TCase> cases = {
        {"Link", link, TNodeKind::Link, {}, real},
        {"DanglingLink", dangling, TNodeKind::Link, {}, dir.filePath(QStringLiteral("new.bin"))},
        {"Fifo", fifo, TNodeKind::Fifo, {}, {}},
    };
    // Only root may make devices; /dev/full's twin fails every write.
    const QString full = dir.filePath(QStringLiteral("full.bin"));
    // mknod only works for root, so without root the FullDevice case is not run at all.
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        cases.push_back({"FullDevice",
                         full,
                         TNodeKind::CharacterDevice,
                         QStringLiteral("cannot write full.bin: No space left on device"),
                         {}});
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        TOutputFile file(c.path);
        bool committed = false;
        if (file.Open()) {
            // Seven bytes go to every target: to the link target, to the file a dangling link
            // names (which is created), into the FIFO, or into the device.
            file.Device().write(text);
            committed = file.Commit();
        }
        EXPECT_EQ(committed, c.error.isEmpty());
        EXPECT_EQ(file.Error(), c.error);
        // The kind is checked after Commit(), which shows the link, FIFO or device was written
        // through and not replaced by a regular file.
        EXPECT_EQ(NodeKind(c.path), c.kind);
        // FIFO and device cases have no file to read back; the FIFO's bytes are read from the
        // reader after the loop.
        if (!c.lands.isEmpty()) {
            EXPECT_EQ(Read(c.lands), text);
        }
    }
    char received[64] = {};
    // The buffer is zeroed and larger than the text, so QByteArray(received) stops at the first
    // zero byte after the 7 written bytes.
    EXPECT_EQ(::read(reader, received, sizeof received), text.size());
    EXPECT_EQ(QByteArray(received), text);
    ::close(reader);
    // Nothing was left beside them.
    EXPECT_TRUE(
        QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty());
}
#endif

// Leftovers of killed runs go on the next run: only our own names, only old ones.
TEST(OutputFileTest, StaleExportScratchIsRemoved)
{
    // The cases show that age alone is not enough: the prefixed name with a second dot before the
    // extension stays despite being two hours old, and an entry only 60 seconds old stays despite
    // a matching name. The limit therefore lies between one minute and two hours.
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        qint64 age;
        bool kept;
    } files[] = {
        {".wattmere-export-Ab12Cd.xlsx", 2 * 3600, false},
        {".wattmere-export-0123456789abcdef.part", 2 * 3600, false},
        // Perhaps an export that is running now.
        {".wattmere-export-Ef34Gh.xlsx", 60, true},
        {".wattmere-export-notes.txt.bak", 2 * 3600, true},
        {"results.xlsx", 2 * 3600, true},
    };
    for (const auto &f : files) {
        WriteBytes(dir.filePath(QString::fromLatin1(f.name)), "x");
        Age(dir.filePath(QString::fromLatin1(f.name)), f.age);
    }
    RemoveStaleExportScratch(dir.path());
    for (const auto &f : files)
        EXPECT_EQ(QFile::exists(dir.filePath(QString::fromLatin1(f.name))), f.kept) << f.name;
}

// The folder is removed only when its name has the prefix plus the random part, it is older than
// StaleTempFolderSeconds, and its lock is not held by a living process; each kept folder fails
// exactly one of these.
TEST(OutputFileTest, FoldersOfKilledRunsAreRemoved)
{
    QTemporaryDir parent;
    const auto make = [&](const char *name, bool lock, qint64 age) {
        const QString folder = parent.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QDir().mkpath(folder));
        WriteBytes(folder + QStringLiteral("/001WMR.svg"), "<svg/>");
        if (lock) {
            // The lock of a run that died: a process number no process has.
            WriteBytes(folder + QStringLiteral("/.in-use.lock"),
                       "999999999\nwattmere\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        // The age is set after the files are written, because creating entries in a folder updates
        // its modification time.
        Age(folder, age);
        return folder;
    };
    const QString killed = make("wattmere-Ab12Cd", true, 2 * 86400);
    const QString young = make("wattmere-Ef34Gh", true, 600);
    // The name has the right prefix, but "backup" is not the shape of a run's random suffix, so
    // the folder is kept even without a lock.
    const QString foreign = make("wattmere-backup", false, 2 * 86400);
    const QString other = make("other-Ij56Kl", true, 2 * 86400);
    // A run that is alive holds its lock, however old its folder.
    const QString alive = make("wattmere-Mn78Op", false, 0);
    // The lock is taken before the age is set: creating the lock file updates the folder's time,
    // and the age must still be two days.
    QLockFile held(alive + QStringLiteral("/.in-use.lock"));
    ASSERT_TRUE(held.tryLock(0));
    Age(alive, 2 * 86400);

    // Given the cases, StaleTempFolderSeconds lies between 600 seconds and two days.
    RemoveStaleTempFolders(parent.path(), StaleTempFolderSeconds);
    EXPECT_FALSE(QFileInfo::exists(killed));
    // Checking the inner file, not only the folder, shows the contents of the kept folders were
    // not removed either.
    for (const QString &kept : {young, foreign, other, alive})
        EXPECT_TRUE(QFileInfo::exists(kept + QStringLiteral("/001WMR.svg"))) << kept.toStdString();
}

} // namespace
