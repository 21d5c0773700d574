#pragma once

#include <QString>
#include <QStringList>

class QTemporaryDir;

// How a run of the built wattmere-cli ended.
struct TCliRun
{
    int exitCode = -1;
    QString out;
    // Standard output as it came, for files written there.
    QByteArray outBytes;
    QString err;
};

// Writes `text` into `folder` as `name`, the way project files are stored: CR LF line
// ends, code page 1252. Returns the file's path.
QString WriteProjectText(const QTemporaryDir &folder, const QString &name, const QString &text);

// Runs wattmere-cli with `arguments`, its settings store and home inside `folder`, and
// without a runtime folder, as under cron or ssh.
// `locale` (e.g. "en_US.UTF-8") becomes LC_ALL and LANG; empty keeps the caller's.
// `limitKb` > 0: no file larger than that may be written (ulimit -f), as on a full disk;
// the signal of a too large file is ignored so that the write just fails.
TCliRun RunCli(const QTemporaryDir &folder, const QStringList &arguments,
               const QString &locale = {}, int limitKb = 0);
