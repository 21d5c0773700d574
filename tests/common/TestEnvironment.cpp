/*
 * Sends every QSettings file, INI and native format alike, to one temporary folder, turns on
 * QStandardPaths test mode and sets English (United States) as the default locale.
 */
#include "common/TestEnvironment.h"

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
QTemporaryDir &SettingsDir()
{
    // The function-local static creates the folder on first call and removes it when the process
    // exits.
    static QTemporaryDir dir;
    return dir;
}
} // namespace

void PrepareTestEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, SettingsDir().path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsDir().path());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QString TestSettingsFolder()
{
    return SettingsDir().path();
}
