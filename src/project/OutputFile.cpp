#include "project/OutputFile.h"

#include "project/StaleEntries.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>

namespace {

// Large enough that a PDF of many small pieces costs few system calls.
constexpr qsizetype BlockSize = 64 * 1024;
// Older than any export that is still running: a report of 250 systems takes seconds.
constexpr qint64 StaleScratchSeconds = 60 * 60;

QString CannotWrite(const QString &path, const QString &cause)
{
    return QStringLiteral("cannot write %1: %2").arg(QFileInfo(path).fileName(), cause);
}

} // namespace

QString SystemErrorCause(int systemError)
{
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
    default:
        return {};
    }
}

QString FileFailureCause(int systemError, const QFileDevice &file)
{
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
    QIODevice::open(QIODevice::WriteOnly);
}

bool TFileSink::Finish()
{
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
        if (written <= 0) {
            cause_ = FileFailureCause(errno, file_);
            setErrorString(cause_);
            held_.clear();
            return false;
        }
        done += static_cast<qsizetype>(written);
    }
    held_.clear();
    return true;
}

TOutputFile::TOutputFile(const QString &path) : path_(path), file_(path) {}

bool TOutputFile::Open()
{
    const QFileInfo target(path_);
    if (target.isDir()) {
        cause_ = QStringLiteral("a folder has that name");
        return false;
    }
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int systemError = errno;
        // Qt refuses a read-only file itself, without a system call that fails.
        cause_ = target.exists() && !target.isWritable() ? SystemErrorCause(EACCES)
                                                         : FileFailureCause(systemError, file_);
        return false;
    }
    sink_ = std::make_unique<TFileSink>(file_);
    return true;
}

bool TOutputFile::Commit()
{
    if (!sink_ || !cause_.isEmpty())
        return false;
    if (!sink_->Finish()) {
        file_.cancelWriting();
        file_.commit();
        return false;
    }
    errno = 0;
    if (!file_.commit()) {
        cause_ = FileFailureCause(errno, file_);
        return false;
    }
    return true;
}

void TOutputFile::Cancel()
{
    if (file_.isOpen()) {
        file_.cancelWriting();
        file_.commit();
    }
}

QString TOutputFile::Cause() const
{
    if (cause_.isEmpty() && sink_)
        return sink_->Cause();
    return cause_;
}

QString TOutputFile::Error() const
{
    const QString cause = Cause();
    return cause.isEmpty() ? QString() : CannotWrite(path_, cause);
}

QString ExportScratchPath(const QString &target, const QString &suffix)
{
    const QDir folder = QFileInfo(target).absoluteDir();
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

void RemoveStaleExportScratch(const QString &folder)
{
    static const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QLatin1String(ExportScratchPrefix)) +
        QStringLiteral("[0-9A-Za-z]{6,16}(\\.[0-9A-Za-z]{1,5})?")));
    for (const QFileInfo &entry :
         StaleEntriesOfOurs(folder, QLatin1String(ExportScratchPrefix) + u'*', ours, QDir::Files,
                            StaleScratchSeconds))
        QFile::remove(entry.filePath());
}
