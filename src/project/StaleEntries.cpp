/*
 * Returns the entries of `folder` of the given kind, hidden ones included and links left out,
 * whose names match both `glob` and `name` and that were last changed at least `ageSeconds` ago;
 * outside Windows, the current user must also own them.
 */
#include "project/StaleEntries.h"

#include <QDateTime>
#include <QRegularExpression>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

QFileInfoList StaleEntriesOfOurs(const QString &folder, const QString &glob,
                                 const QRegularExpression &name, QDir::Filters kind,
                                 qint64 ageSeconds)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-ageSeconds);
    QFileInfoList stale;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QStringList{glob}, kind | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        // Both times are compared in UTC, so a change of local time cannot move an entry across
        // the cut-off.
        if (!name.match(entry.fileName()).hasMatch() || entry.lastModified().toUTC() > before)
            continue;
#ifndef Q_OS_WIN
        if (entry.ownerId() != ::getuid())
            continue;
#endif
        stale << entry;
    }
    return stale;
}
