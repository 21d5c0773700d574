/*
 * Gives update tests a per-user settings store named by a fixed organisation and application.
 * SetUp empties it before each test. Plant writes a raw value under the SETUP2 path.
 * StoreFileBytes joins every file in the test settings folder so a test can search the stored
 * bytes for text.
 */
#include "update/UpdateStoreFixture.h"

#include "common/TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>

void UpdateStoreFixture::SetUp()
{
    QSettings store(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("CORVANEK"),
                    QStringLiteral("WMR"));
    // sync pushes the cleared state to disk before the test opens the store its own way.
    store.clear();
    store.sync();
}

void UpdateStoreFixture::Plant(const QString &section, const QString &name, const QString &text)
{
    QSettings store(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("CORVANEK"),
                    QStringLiteral("WMR"));
    // Example: section "A" and name "B" give the key SOFTWARE/CORVANEK/WMR/SETUP2/A/B.
    store.setValue(QStringLiteral("SOFTWARE/CORVANEK/WMR/SETUP2/") + section + u'/' + name, text);
    store.sync();
}

QByteArray UpdateStoreFixture::StoreFileBytes()
{
    QByteArray bytes;
    QDirIterator files(TestSettingsFolder(), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}
