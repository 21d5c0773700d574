#pragma once

#include <QString>

// When `failed`, shows the warning "File Error." (OK) and returns true; otherwise false.
bool ReportFileError(bool failed);
// The same for a file being written: a second line names the file and, when the system
// gave one, its reason, so that the user can act on it.
bool ReportFileError(bool failed, const QString &path, const QString &reason);

// "File Error." alone.
QString FileErrorText();
// "File Error.", then on a second line the path in the system's notation and ": " with the
// reason when there is one.
QString FileErrorText(const QString &path, const QString &reason);
