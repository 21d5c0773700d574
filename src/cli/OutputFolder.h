#pragma once

#include <QString>

// "-o DIR/" or an existing folder: the outputs of several files go into it, each under
// a name of its own.
bool NamesFolder(const QString &output);
