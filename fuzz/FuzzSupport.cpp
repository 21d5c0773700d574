/*
 * Prepares a fuzz process: its settings go as INI files into a private temporary folder, the
 * locale becomes English (United States), and message boxes give their default answer. FuzzRequire
 * aborts with a report when a property fails.
 */
#include "FuzzSupport.h"

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

QString PrepareFuzzProcess()
{
    static QTemporaryDir dir;
    static TSilentUserMessages messages;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SetUserMessages(&messages);
    return dir.path();
}

void FuzzRequire(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}
