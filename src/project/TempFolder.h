#pragma once

#include <QString>

// This run's private folder for temporary files (chart pictures, mailed reports),
// created on first use inside the system's temporary folder and removed at exit.
// Fixed names directly in a shared temporary folder could be taken over by another
// user through symbolic links. No trailing separator; empty when it cannot be created.
// Creating it first removes the folders that killed runs left behind.
QString TempFolder();

// An hour: the age only keeps a folder that is being created from being taken for a
// leftover; a run that is still alive, however long, keeps its lock.
inline constexpr qint64 StaleTempFolderSeconds = 60 * 60;

// Removes from `parent` the private folders of earlier runs of this program that were
// killed: only folders of our names and of this user that hold our lock, unchanged for
// `ageSeconds`, whose run no longer holds them.
void RemoveStaleTempFolders(const QString &parent, qint64 ageSeconds);
