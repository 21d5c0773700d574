#pragma once

#include <QDir>
#include <QFileInfoList>
#include <QString>

class QRegularExpression;

// The entries of `folder` that a run of this program left behind: of `kind`, matching
// `glob` and wholly `name`, untouched for `ageSeconds` and (where the system says) owned
// by this user. Links are never followed, so nothing outside the folder can be named.
QFileInfoList StaleEntriesOfOurs(const QString &folder, const QString &glob,
                                 const QRegularExpression &name, QDir::Filters kind,
                                 qint64 ageSeconds);
