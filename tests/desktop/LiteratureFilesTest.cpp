#include "app/Literature.h"
#include "app/ProgramFolders.h"
#include "common/TestEnvironment.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// What pdfinfo says about `path`: its "Name: value" lines; empty when it is no readable PDF.
QMap<QString, QString> PdfInfo(const QString &pdfinfo, const QString &path)
{
    QMap<QString, QString> info;
    QProcess process;
    process.start(pdfinfo, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return info;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

// Every entry of the Literature menu finds its document in the data folder the build made,
// and the document is the one the entry names.
TEST(LiteratureFilesTest, EveryEntryIsAPdfTitledWithItsCaption)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    ASSERT_FALSE(pdfinfo.isEmpty()) << "pdfinfo (poppler-utils) is needed";

    for (const TLiteratureDocument &document : LiteratureDocuments()) {
        const QString path = LiteraturePath(DataFolder(), document);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(file.read(5), QByteArray("%PDF-")) << path.toStdString();

        const QMap<QString, QString> info = PdfInfo(pdfinfo, path);
        EXPECT_EQ(info.value(QStringLiteral("Title")), document.Caption) << path.toStdString();
        EXPECT_GE(info.value(QStringLiteral("Pages")).toInt(), 1) << path.toStdString();
        EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792")))
            << "US Letter";
    }
}

} // namespace
