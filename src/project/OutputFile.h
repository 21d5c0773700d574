#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QString>
#include <memory>

class QFileDevice;

// Why a file operation failed, in the program's own words ("No space left on device",
// "Permission denied" ...), the same in every language of the system. `systemError` is the
// errno of the failed call; empty when it is 0 or not one we name.
QString SystemErrorCause(int systemError);
// As above, falling back to what `file` knows of its last error; never empty.
QString FileFailureCause(int systemError, const QFileDevice &file);

// Hands everything written to an unbuffered file in large blocks and insists that each
// block is taken whole: a write the system cut short is repeated, so that the reason it
// stopped (a full disk, a size limit) comes to light and is kept. After a failure every
// write fails, and Finish() says so, so that writers that ignore what a write returns
// (PDF, pictures) are caught as well.
class TFileSink : public QIODevice
{
public:
    // `file` must be open for writing, unbuffered.
    explicit TFileSink(QFileDevice &file);

    // Writes what is still held back; false when any write failed.
    bool Finish();
    bool Failed() const { return !cause_.isEmpty(); }
    // The reason of the first failure; empty without one.
    QString Cause() const { return cause_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool Drain();

    QFileDevice &file_;
    QByteArray held_;
    QString cause_;
};

// The name that stands for standard output where an output file is asked for ("-o -"),
// and how messages call it.
inline constexpr char StandardOutputName[] = "-";
inline constexpr char StandardOutputTitle[] = "standard output";

// "cannot write NAME: cause", NAME being the file's name without its folder.
QString CannotWriteText(const QString &path, const QString &cause);

// What writing to a path reaches.
struct TOutputTarget
{
    enum class TKind
    {
        // A regular file, or none yet: replaced in one step by a complete one.
        File,
        // Something that exists and is no regular file (a device, a pipe): it is written
        // to as it is, never replaced, since taking its place would destroy it.
        Stream,
        // StandardOutputName.
        StandardOutput,
    };
    TKind kind = TKind::File;
    // The path with its symbolic links followed, so that a link keeps pointing at the
    // file it named; empty for standard output.
    QString path;
};
TOutputTarget OutputTargetOf(const QString &path);

// A file written in one piece: the bytes go to a temporary file beside `path` (beside the
// file a symbolic link points to), which takes its place only in Commit() and only when
// every byte was written. Until then, and after any failure, an existing file at `path` is
// as it was. A target that is not a regular file (a device, a pipe, standard output) is
// written to directly; its failures are reported alike, but what it took stays taken.
class TOutputFile
{
public:
    explicit TOutputFile(const QString &path);
    TOutputFile(const TOutputFile &) = delete;
    TOutputFile &operator=(const TOutputFile &) = delete;

    bool Open();
    QIODevice &Device() { return *sink_; }
    bool Commit();
    void Cancel();

    bool Failed() const { return !Cause().isEmpty(); }
    // Why it failed, "No space left on device" ...; empty without a failure.
    QString Cause() const;
    // "cannot write NAME: cause" after a failure of Open(), a write or Commit().
    QString Error() const;

private:
    QFileDevice &File();

    QString path_;
    TOutputTarget target_;
    QSaveFile replaced_;
    QFile direct_;
    std::unique_ptr<TFileSink> sink_;
    QString cause_;
};

// Scratch files of an export are written beside their target under this prefix, so that
// a run that was killed can be recognised by the next one.
inline constexpr char ExportScratchPrefix[] = ".wattmere-export-";
// Removes the scratch files that killed runs left in `folder`: only our own names, only
// files older than a running export could be, only files of this user.
void RemoveStaleExportScratch(const QString &folder);

// Where a file that will take the place of `target` is made first: beside the file it
// replaces, so that it can be moved there in one step; in the run's private folder when the
// target is written to directly. Under ExportScratchPrefix, ending in `suffix`.
QString OutputScratchPath(const QString &target, const QString &suffix);
// Puts the complete file `scratch` at `target`: moves it over a regular file in one step
// (removing `scratch`), or copies its bytes into a target that is written to directly
// (leaving `scratch` to its owner). False with `cause` set when it could not.
bool PlaceFinishedFile(const QString &scratch, const QString &target, QString *cause);
