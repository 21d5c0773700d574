/*
 * Checks the desktop integration files in the source tree against each other and against the
 * build. It covers the .desktop entry's command, icon and MIME list; the AppStream metainfo's id,
 * media types, screenshots and newest release; the icons at 48 and 256 pixels; and the MIME
 * package as the system sees it. The MIME tests compile the package with update-mime-database into
 * a temporary data folder placed first in XDG_DATA_DIRS, then ask QMimeDatabase to classify file
 * names and file contents.
 */
#include "app/ProgramFolders.h"
#include "common/TestEnvironment.h"
#include "update/UpdateVersion.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString AppId = QStringLiteral(WATTMERE_APP_ID);
const QString ProjectType = QStringLiteral("application/x-wattmere-project");
const QString LegacyType = QStringLiteral("application/x-wattmere-legacy-project");

// Every desktop source file is named after the app id plus a suffix, such as ".desktop" or
// ".mime.xml".
QString SourceFile(const QString &suffix)
{
    return QStringLiteral(WATTMERE_DESKTOP_SOURCES "/") + AppId + suffix;
}

// Reads only keys under the [Desktop Entry] header, since any line starting with '[' switches
// sections. A line is split at its first '=', so "Exec=wattmere %f" gives Exec with "wattmere %f";
// lines without '=' or starting with one are skipped. An unreadable file gives an empty map, which
// fails the value checks.
QMap<QString, QString> DesktopEntry()
{
    QMap<QString, QString> keys;
    QFile file(SourceFile(QStringLiteral(".desktop")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// Every text of `element` in an XML file, or its `attribute` when one is named.
QStringList XmlValues(const QString &path, const QString &element,
                      const QString &attribute = QString())
{
    // Element texts are trimmed and attribute values kept as they are; an element lacking the
    // named attribute gives an empty string.
    QStringList values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element)
            continue;
        values << (attribute.isEmpty() ? xml.readElementText().trimmed()
                                       : xml.attributes().value(attribute).toString());
    }
    // A parse error replaces all values with one "XML error: …" entry, so every comparison fails
    // and prints the cause.
    return xml.hasError() ? QStringList{QStringLiteral("XML error: ") + xml.errorString()} : values;
}

QSet<QString> MimeTypesDeclared()
{
    const QStringList types = XmlValues(SourceFile(QStringLiteral(".mime.xml")),
                                        QStringLiteral("mime-type"), QStringLiteral("type"));
    return QSet<QString>(types.begin(), types.end());
}

TEST(DesktopEntryTest, StartsTheProgramWithOneFileOfItsTypes)
{
    const QMap<QString, QString> entry = DesktopEntry();
    EXPECT_EQ(entry.value(QStringLiteral("Exec")), QStringLiteral("wattmere %f"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")), AppId);
    const QStringList listed =
        entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // SkipEmptyParts drops the empty piece after a trailing ';'. The entry must list exactly the
    // declared types, and those must be exactly the two project types.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), MimeTypesDeclared());
    EXPECT_EQ(MimeTypesDeclared(), (QSet<QString>{ProjectType, LegacyType}));
}

TEST(AppStreamTest, DescribesThisProgramAndItsVersion)
{
    const QString metainfo = SourceFile(QStringLiteral(".metainfo.xml"));
    // A single id and a single launchable are expected, compared as one-item lists.
    EXPECT_EQ(XmlValues(metainfo, QStringLiteral("id")), QStringList{AppId});
    EXPECT_EQ(XmlValues(metainfo, QStringLiteral("launchable")),
              QStringList{AppId + QStringLiteral(".desktop")});
    const QStringList media = XmlValues(metainfo, QStringLiteral("mediatype"));
    EXPECT_EQ(QSet<QString>(media.begin(), media.end()), MimeTypesDeclared());

    // The screenshots are published from resources/screenshots under the same names.
    const QStringList images = XmlValues(metainfo, QStringLiteral("image"));
    EXPECT_FALSE(images.isEmpty());
    for (const QString &image : images) {
        // Only the URL's last path segment is used, so each screenshot must exist under that file
        // name in the screenshots folder beside the desktop sources.
        EXPECT_TRUE(QFile::exists(QStringLiteral(WATTMERE_DESKTOP_SOURCES "/../screenshots/") +
                                  QUrl(image).fileName()))
            << image.toStdString();
    }

    // The newest release comes first and is the one this build reports.
    const QStringList versions =
        XmlValues(metainfo, QStringLiteral("release"), QStringLiteral("version"));
    const QStringList dates =
        XmlValues(metainfo, QStringLiteral("release"), QStringLiteral("date"));
    ASSERT_FALSE(versions.isEmpty());
    ASSERT_FALSE(dates.isEmpty());
    // The metainfo date is ISO while ProgramVersionDate is month/day/year; both are parsed to
    // QDate so that only the day itself is compared.
    EXPECT_EQ(versions.first(), QString(ProgramVersion));
    EXPECT_EQ(QDate::fromString(dates.first(), Qt::ISODate),
              QDate::fromString(QString(ProgramVersionDate), QStringLiteral("MM/dd/yyyy")));
}

TEST(IconsTest, RenderedAtTheirSizesWithAPicture)
{
    // A transparent corner and an opaque centre show a shaped picture, rather than an empty or
    // solid square.
    for (const int size : {48, 256}) {
        const QString path = QDir::cleanPath(
            DataFolder() + QStringLiteral("/../icons/hicolor/%1x%1/apps/").arg(size) + AppId +
            QStringLiteral(".png"));
        const QImage icon(path);
        ASSERT_FALSE(icon.isNull()) << path.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corners stay transparent";
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

// The file types as the desktop sees them once the package is installed: the shared MIME
// database compiled from our package alone, in front of the system's.
class ProjectMimeTypesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The folder is created once for the suite and held through a raw pointer until
        // TearDownTestSuite deletes it together with the compiled database.
        data_ = new QTemporaryDir;
        const QString packages = data_->filePath(QStringLiteral("mime/packages"));
        QDir().mkpath(packages);
        QFile::copy(SourceFile(QStringLiteral(".mime.xml")),
                    packages + QLatin1Char('/') + AppId + QStringLiteral(".xml"));

        // An unset XDG_DATA_DIRS stands for the usual default, kept after ours so the system's
        // types, such as text/plain, still resolve.
        QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
        if (dirs.isEmpty())
            dirs = QStringLiteral("/usr/local/share:/usr/share");
        qputenv("XDG_DATA_DIRS", (data_->path() + QLatin1Char(':') + dirs).toLocal8Bit());

        const QString update =
            QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        // Failures are stored in problem_ instead of asserted here, so that each test fails in
        // SetUp with the reason.
        if (update.isEmpty()) {
            problem_ = QStringLiteral("update-mime-database (shared-mime-info) is needed");
            return;
        }
        QProcess process;
        process.start(update, {data_->filePath(QStringLiteral("mime"))});
        process.waitForFinished();
        const QString output = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        // Any text on standard error counts as a problem even with exit code 0, so warnings about
        // the package fail every test.
        if (process.exitCode() != 0 || !output.isEmpty())
            problem_ = QStringLiteral("update-mime-database: ") + output;
    }

    static void TearDownTestSuite()
    {
        delete data_;
        data_ = nullptr;
    }

    void SetUp() override { ASSERT_TRUE(problem_.isEmpty()) << problem_.toStdString(); }

    static QTemporaryDir *data_;
    static QString problem_;
};

QTemporaryDir *ProjectMimeTypesTest::data_ = nullptr;
QString ProjectMimeTypesTest::problem_;

// Matching is by extension alone; the lowercase names check that it ignores case.
TEST_F(ProjectMimeTypesTest, KnownByTheirExtensionInAnyCase)
{
    struct TCase
    {
        const char *name;
        QString type;
    };
    const TCase cases[] = {
        {"Energy Project.KTRProj", ProjectType},
        {"plant.ktrproj", ProjectType},
        {"old.KTR", LegacyType},
        {"older.ktr", LegacyType},
    };
    QMimeDatabase mime;
    for (const TCase &c : cases) {
        EXPECT_EQ(
            mime.mimeTypeForFile(QString::fromUtf8(c.name), QMimeDatabase::MatchExtension).name(),
            c.type)
            << c.name;
    }
}

// The files have no extension and are classified by content alone. A third header with a different
// FILE TYPE must fall back to text/plain.
TEST_F(ProjectMimeTypesTest, KnownByTheirHeaderWithoutAnExtension)
{
    struct TCase
    {
        const char *content;
        const char *type;
    };
    const TCase cases[] = {
        {"[FILE INFO]\r\nFILE TYPE  : WATTMERE FILE 2.11.00\r\nDATE       : 3/5/24\r\n",
         "application/x-wattmere-project"},
        {"[FILE INFO]\r\nFILE TYPE  : ENERGY FILE 1.05\r\n[POWER]\r\n",
         "application/x-wattmere-legacy-project"},
        {"[FILE INFO]\r\nFILE TYPE  : SOMETHING ELSE\r\n", "text/plain"},
    };
    QTemporaryDir folder;
    QMimeDatabase mime;
    int index = 0;
    for (const TCase &c : cases) {
        // Each case writes its own numbered file, file1 to file3, so no case reads another's
        // content.
        const QString path = folder.filePath(QStringLiteral("file%1").arg(++index));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        EXPECT_EQ(mime.mimeTypeForFile(path, QMimeDatabase::MatchContent).name(),
                  QString::fromUtf8(c.type))
            << c.content;
    }
}

} // namespace
