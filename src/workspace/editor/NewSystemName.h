#pragma once

#include <QString>
#include <QStringList>

// Names of the systems of one project: a new system needs one that no other system has,
// or the tree, the report and the export could not tell them apart.

// `name` when no entry of `taken` equals it; otherwise the name with the smallest number
// of its own that is free: "Supply Fan" gives "Supply Fan 2", "Supply Fan 2" gives
// "Supply Fan 3", an empty name "System 2". The result is at most `maxLength`
// characters, cutting the stem rather than the number.
QString FreeSystemName(const QString &name, const QStringList &taken, int maxLength);

// The message that refuses adding a system named `name` that the project has already.
QString SystemNameTakenText(const QString &name);
