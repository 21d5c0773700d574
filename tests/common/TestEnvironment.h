#pragma once

#include <QString>
#include <ostream>

// Prepares a test process: settings go to a private temporary folder and the
// locale is English until a test chooses another.
void PrepareTestEnvironment();

// The private folder that holds this run's settings files.
QString TestSettingsFolder();

// Lets GoogleTest print QString values in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
