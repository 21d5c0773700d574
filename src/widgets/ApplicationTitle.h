#pragma once

#include <QString>

// The program's title, for the windows that belong to no one window in particular: the
// splash window and the progress windows of long work.
inline const QString ApplicationTitle = QStringLiteral("Corvane/Kestrand Wattmere");
