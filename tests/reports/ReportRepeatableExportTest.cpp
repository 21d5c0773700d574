// A report written twice in one process gives the same file, whatever text the program
// painted on screen in between. (A PDF carries the time it was made.)
#include "ReportDemo.h"
#include "reports/ReportHtml.h"
#include "reports/ReportImages.h"
#include "reports/ReportRtf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <functional>

namespace {

// Maps each file name in the folder to its bytes, so a writer that leaves several files is
// compared file by file; an unreadable file maps to empty bytes.
QMap<QString, QByteArray> Contents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return contents;
}

// What a window or a chart on screen leaves behind: bold text in the report's family, its
// glyphs standing between pixels.
void PaintTextOnScreen()
{
    QImage screen(400, 60, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Draws the same string bold and unhinted at two pixel sizes, at a fractional position, so
    // Qt's text rendering is used with the report's font family between the two writes.
    for (const int pixels : {12, 16}) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(pixels);
        font.setBold(true);
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        painter.drawText(QPointF(3.3, 20.7), QStringLiteral("Supply Fan 1: Power (kW)"));
    }
}

class ReportRepeatableExportTest : public DemoReportTest
{
};

TEST_F(ReportRepeatableExportTest, TheSameReportGivesTheSameBytes)
{
    using TWrite = std::function<bool(const QString &path, QString *error)>;
    const struct
    {
        const char *name;
        TWrite write;
    } writers[] = {
        {"r.rtf", [](const QString &path,
                     QString *error) { return WriteReportRtfFile(*demo, path, {}, error); }},
        {"r.bmp",
         [](const QString &path, QString *error) {
             // BMP at 96 dpi with default options.
             return WriteReportImages(*demo, path, TExportFormat::Bmp, 96, {}, error);
         }},
        {"r.html", [](const QString &path,
                      QString *error) { return WriteReportHtmlFile(*demo, path, {}, error); }},
    };
    for (const auto &writer : writers) {
        SCOPED_TRACE(writer.name);
        // Each writer runs twice, into folders such as r.rtf-0 and r.rtf-1. Text is painted after
        // each run, so the second write comes after the first painting.
        QMap<QString, QByteArray> written[2];
        for (int time = 0; time < 2; ++time) {
            const QString folder =
                Path(QStringLiteral("%1-%2").arg(QLatin1String(writer.name)).arg(time));
            ASSERT_TRUE(QDir().mkpath(folder));
            QString error;
            ASSERT_TRUE(
                writer.write(QDir(folder).filePath(QString::fromLatin1(writer.name)), &error))
                << error.toStdString();
            written[time] = Contents(folder);
            PaintTextOnScreen();
        }
        // An empty first map would let the comparison pass on nothing; after this, the file names
        // and then each file's bytes must match.
        ASSERT_FALSE(written[0].isEmpty());
        EXPECT_EQ(written[0].keys(), written[1].keys());
        for (const QString &name : written[0].keys())
            EXPECT_TRUE(written[0][name] == written[1][name]) << name.toStdString();
    }
}

} // namespace
