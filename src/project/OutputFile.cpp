/*
 * Writes exports to a regular file, to standard output, or to another stream such as a pipe or
 * device node. OutputTargetOf picks the kind after following links, and TOutputFile opens the
 * matching device. TFileSink collects writes into blocks and records the cause of the first
 * failure. Commit drains the sink, then commits the file or closes the stream, while Cancel gives
 * up the write. Scratch files are placed on their target with PlaceFinishedFile, and stale ones
 * are removed by RemoveStaleExportScratch.
 */
#include "project/OutputFile.h"

#include "project/StaleEntries.h"
#include "project/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Large enough that a PDF of many small pieces costs few system calls.
constexpr qsizetype BlockSize = 64 * 1024;
// Older than any export that is still running: a report of 250 systems takes seconds.
constexpr qint64 StaleScratchSeconds = 60 * 60;
// As deep as the system itself follows links before it gives up.
constexpr int MaxLinkDepth = 40;
// The descriptor of standard output, the same with every C runtime.
constexpr int StandardOutputHandle = 1;

// Something that exists and is neither a regular file nor a folder.
bool IsStream(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    struct stat status
    {
    };
    // On Windows every existing target counts as a file or folder. Elsewhere stat follows links,
    // so a FIFO, socket or device node counts as a stream.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
           !S_ISDIR(status.st_mode);
#endif
}

// Puts `from` in the place of `to` in one step, replacing an existing file.
bool ReplaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    // Write-through makes the call return only once the move has reached the disk.
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    // rename replaces an existing target in one step, but only within one file system.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

} // namespace

QString CannotWriteText(const QString &path, const QString &cause)
{
    // Standard output is named by its title; a file is named by its name alone, without its
    // folders.
    const QString name = path == QLatin1String(StandardOutputName)
                             ? QString::fromLatin1(StandardOutputTitle)
                             : QFileInfo(path).fileName();
    return QStringLiteral("cannot write %1: %2").arg(name, cause);
}

TOutputTarget OutputTargetOf(const QString &path)
{
    if (path == QLatin1String(StandardOutputName))
        return {TOutputTarget::TKind::StandardOutput, {}};
    QFileInfo info(path);
    // Each step resolves one link. If the result is still a link after MaxLinkDepth steps, it is
    // treated as a loop.
    for (int depth = 0; depth < MaxLinkDepth && info.isSymbolicLink(); ++depth)
        info.setFile(info.symLinkTarget());
    // A loop of links keeps its name; opening it then says why it cannot be written.
    const QString target = info.isSymbolicLink() ? path : info.filePath();
    return {IsStream(target) ? TOutputTarget::TKind::Stream : TOutputTarget::TKind::File, target};
}

QString SystemErrorCause(int systemError)
{
    // Only these errno values have fixed English texts. Any other value gives an empty text, so
    // callers fall back to other sources.
    switch (systemError) {
    case ENOSPC:
        return QStringLiteral("No space left on device");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("Disk quota exceeded");
#endif
    case EFBIG:
        return QStringLiteral("File too large");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission denied");
    case EROFS:
        return QStringLiteral("Read-only file system");
    case ENOENT:
        return QStringLiteral("No such file or directory");
    case ENOTDIR:
        return QStringLiteral("Not a directory");
    case EISDIR:
        return QStringLiteral("Is a directory");
    case ENAMETOOLONG:
        return QStringLiteral("File name too long");
    case EIO:
        return QStringLiteral("Input/output error");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case ENOMEM:
        return QStringLiteral("Out of memory");
    case ELOOP:
        return QStringLiteral("Too many levels of symbolic links");
    case EPIPE:
        return QStringLiteral("Broken pipe");
    default:
        return {};
    }
}

QString FileFailureCause(int systemError, const QFileDevice &file)
{
    // errno is tried first. After it, Qt's permission and resource errors map to the same texts as
    // EACCES and ENOSPC.
    if (const QString cause = SystemErrorCause(systemError); !cause.isEmpty())
        return cause;
    switch (file.error()) {
    case QFileDevice::PermissionsError:
        return SystemErrorCause(EACCES);
    case QFileDevice::ResourceError:
        return SystemErrorCause(ENOSPC);
    default:
        break;
    }
    // Qt's own text, unless it knows no more than we do.
    const QString text = file.errorString();
    if (file.error() != QFileDevice::NoError && !text.isEmpty() &&
        text != QStringLiteral("Unknown error"))
        return text;
    return QStringLiteral("the file could not be written completely");
}

TFileSink::TFileSink(QFileDevice &file) : file_(file)
{
    // The sink opens itself write-only, so it can be used as a QIODevice as soon as it is built.
    QIODevice::open(QIODevice::WriteOnly);
}

bool TFileSink::Finish()
{
    // A sink that has already failed is not drained again, so its cause stays that of the first
    // failure.
    return !Failed() && Drain();
}

qint64 TFileSink::readData(char * /*data*/, qint64 /*maxSize*/)
{
    return -1;
}

qint64 TFileSink::writeData(const char *data, qint64 size)
{
    if (Failed())
        return -1;
    held_.append(data, static_cast<qsizetype>(size));
    // Data are held until at least BlockSize bytes have gathered. Example: 1000 writes of 100
    // bytes reach the file in two writes, 65,600 bytes after the 656th write and 34,400 bytes at
    // Finish.
    if (held_.size() >= BlockSize && !Drain())
        return -1;
    return size;
}

bool TFileSink::Drain()
{
    for (qsizetype done = 0; done < held_.size();) {
        // errno is read straight after the call that failed; Qt's text of it would be in
        // the system's language.
        errno = 0;
        const qint64 written = file_.write(held_.constData() + done, held_.size() - done);
        // Writing zero bytes also counts as failure, so the loop cannot spin without progress.
        if (written <= 0) {
            cause_ = FileFailureCause(errno, file_);
            setErrorString(cause_);
            // On failure the held data are dropped and never retried.
            held_.clear();
            return false;
        }
        done += static_cast<qsizetype>(written);
    }
    held_.clear();
    return true;
}

TOutputFile::TOutputFile(const QString &path) : path_(path) {}

QFileDevice &TOutputFile::File()
{
    // Files go through replaced_, while standard output and streams go through direct_. The choice
    // is only meaningful after Open has set target_.
    if (target_.kind == TOutputTarget::TKind::File)
        return replaced_;
    return direct_;
}

bool TOutputFile::Open()
{
    target_ = OutputTargetOf(path_);
    bool opened = false;
    switch (target_.kind) {
    case TOutputTarget::TKind::StandardOutput:
        // What the C library holds back goes first, so that the order stays.
        std::fflush(stdout);
        errno = 0;
        // DontCloseHandle keeps descriptor 1 open for the process when direct_ is closed later.
        opened = direct_.open(StandardOutputHandle, QIODevice::WriteOnly | QIODevice::Unbuffered,
                              QFileDevice::DontCloseHandle);
        break;
    case TOutputTarget::TKind::Stream:
        direct_.setFileName(target_.path);
        errno = 0;
        opened = direct_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        break;
    case TOutputTarget::TKind::File: {
        const QFileInfo target(target_.path);
        // A folder is refused before any open, with a cause of its own rather than the system's.
        if (target.isDir()) {
            cause_ = QStringLiteral("a folder has that name");
            return false;
        }
        replaced_.setFileName(target_.path);
        errno = 0;
        opened = replaced_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        // Qt refuses a read-only file itself, without a system call that fails.
        if (!opened && target.exists() && !target.isWritable()) {
            cause_ = SystemErrorCause(EACCES);
            return false;
        }
        break;
    }
    }
    // Any other failed open takes its cause from errno, which was cleared just before the open, or
    // else from the device's error.
    if (!opened) {
        cause_ = FileFailureCause(errno, File());
        return false;
    }
    sink_ = std::make_unique<TFileSink>(File());
    return true;
}

bool TOutputFile::Commit()
{
    // Commit needs a successful Open and no cause recorded earlier; a failed Open never creates
    // sink_.
    if (!sink_ || !cause_.isEmpty())
        return false;
    if (!sink_->Finish()) {
        // A failed drain cancels the write. Its cause stays in the sink, where Cause finds it.
        Cancel();
        return false;
    }
    errno = 0;
    if (target_.kind == TOutputTarget::TKind::File) {
        // A file is finished by the device's commit and a stream by closing it. A failure of
        // either is recorded in cause_.
        if (!replaced_.commit()) {
            cause_ = FileFailureCause(errno, replaced_);
            return false;
        }
        return true;
    }
    direct_.close();
    if (direct_.error() != QFileDevice::NoError) {
        cause_ = FileFailureCause(errno, direct_);
        return false;
    }
    return true;
}

void TOutputFile::Cancel()
{
    if (replaced_.isOpen()) {
        replaced_.cancelWriting();
        replaced_.commit();
    }
    // What a device or a pipe took cannot be taken back.
    if (direct_.isOpen())
        direct_.close();
}

QString TOutputFile::Cause() const
{
    // A cause recorded by TOutputFile itself comes first; otherwise the sink's write failure, if
    // there is one.
    if (cause_.isEmpty() && sink_)
        return sink_->Cause();
    return cause_;
}

QString TOutputFile::Error() const
{
    const QString cause = Cause();
    return cause.isEmpty() ? QString() : CannotWriteText(path_, cause);
}

QString OutputScratchPath(const QString &target, const QString &suffix)
{
    const TOutputTarget output = OutputTargetOf(target);
    // A file's scratch sits in the target's own folder, so the final rename stays within one file
    // system. Streams use the program's temporary folder, or the system's when none is set.
    const QDir folder = output.kind == TOutputTarget::TKind::File
                            ? QFileInfo(output.path).absoluteDir()
                            : QDir(TempFolder().isEmpty() ? QDir::tempPath() : TempFolder());
    // A name is the prefix, a random number as 16 hex digits, and the suffix. If the name is
    // taken, another number is drawn.
    for (;;) {
        const QString path = folder.filePath(
            QStringLiteral("%1%2%3")
                .arg(QLatin1String(ExportScratchPrefix))
                .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
                .arg(suffix));
        if (!QFileInfo::exists(path))
            return path;
    }
}

bool PlaceFinishedFile(const QString &scratch, const QString &target, QString *cause)
{
    const TOutputTarget output = OutputTargetOf(target);
    // A file target is replaced by renaming the scratch onto it. Any other target gets the scratch
    // copied into it, block by block.
    if (output.kind == TOutputTarget::TKind::File) {
        errno = 0;
        if (ReplaceFile(scratch, output.path))
            return true;
        const QString system = SystemErrorCause(errno);
        *cause = !system.isEmpty() ? system
                                   : QStringLiteral("the finished file could not take its place");
        return false;
    }
    QFile finished(scratch);
    errno = 0;
    if (!finished.open(QIODevice::ReadOnly)) {
        *cause = FileFailureCause(errno, finished);
        return false;
    }
    TOutputFile file(target);
    if (file.Open()) {
        // A read that returns nothing ends the loop early; the check after the loop tells a short
        // read from the real end.
        while (!finished.atEnd() && !file.Failed()) {
            const QByteArray block = finished.read(BlockSize);
            if (block.isEmpty())
                break;
            file.Device().write(block);
        }
        if (!finished.atEnd() && !file.Failed()) {
            // The copy stopped before the scratch's end. errno is passed as 0, so the cause comes
            // from the scratch file's own error.
            file.Cancel();
            *cause = FileFailureCause(0, finished);
            return false;
        }
        // A failed Open or Commit leaves its cause in `file`, which the assignment after this
        // passes on.
        if (file.Commit())
            return true;
    }
    *cause = file.Cause();
    return false;
}

void RemoveStaleExportScratch(const QString &folder)
{
    // Matches only names of this shape: the prefix, 6 to 16 letters or digits, and an optional
    // extension of 1 to 5 letters or digits.
    static const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QLatin1String(ExportScratchPrefix)) +
        QStringLiteral("[0-9A-Za-z]{6,16}(\\.[0-9A-Za-z]{1,5})?")));
    // StaleScratchSeconds, one hour, is passed as the age limit, so the scratch of an export still
    // running is kept.
    for (const QFileInfo &entry :
         StaleEntriesOfOurs(folder, QLatin1String(ExportScratchPrefix) + u'*', ours, QDir::Files,
                            StaleScratchSeconds))
        QFile::remove(entry.filePath());
}
