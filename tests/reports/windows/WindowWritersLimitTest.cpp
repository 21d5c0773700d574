// The program's own writers (the report action's export, step 4's export, the project's
// save) on a disk that fills up: each writes the whole file, or tells the user why not and
// leaves every file that was there as it was.
#include "ReportModelFixture.h"
#include "common/FileSizeLimit.h"
#include "project/ProjectFileWriter.h"
#include "reports/windows/EnergyReportAction.h"
#include "workspace/exchange/ResultsFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <functional>

namespace {

// Each writer helper clears the recorded messages first, so what it returns comes from that one
// write only.
class WindowWritersLimitTest : public ReportModelFixture
{
protected:
    // Writes `path` as the program does; what it showed the user.
    using TWrite = std::function<QStringList(const QString &path)>;

    // Runs the report action's export in the given format; askPath returns `path` whatever name is
    // proposed.
    QStringList ExportReport(TExportFormat format, const QString &path)
    {
        messages.Clear();
        TReportActionHooks hooks;
        hooks.format = format;
        hooks.askPath = [&](const QString &, TExportFormat) { return path; };
        // A replacement asked about is accepted.
        messages.QueueAnswer(TMessageAnswer::Yes);
        RunEnergyReportAction(TReportActionCode::Export, Parts(), nullptr, hooks);
        return Errors();
    }

    // Builds the results workbook from its systems, cash-flow and project rows, writes it, and
    // shows a failed write's error as an error message.
    QStringList ExportResults(const QString &path)
    {
        messages.Clear();
        const TExportedProject exported{QString(), &project, &analysis};
        TResultsWorkbook workbook;
        AppendSystemsRows(workbook.systems, exported, false);
        AppendCashFlowRows(workbook.cashFlow, exported, false);
        AppendProjectRows(workbook.project, exported);
        QString error;
        if (!WriteResultsFile(path, workbook, error))
            messages.Show(TMessageKind::Error, error);
        return Errors();
    }

    QStringList SaveProject(const QString &path)
    {
        messages.Clear();
        // Any message comes from the writer itself; nothing is added here.
        TProjectFileWriter(project, analysis, parameters).Write(path);
        return Errors();
    }

    // Confirmations are left out, so an accepted replacement question does not count as a failure.
    QStringList Errors() const
    {
        QStringList texts;
        for (const auto &shown : messages.Shown()) {
            if (shown.kind != TMessageKind::Confirmation)
                texts << shown.text;
        }
        return texts;
    }

    // Every file in the folder, hidden ones included, mapped to its bytes; a file that cannot be
    // opened maps to an empty array.
    static QMap<QString, QByteArray> Contents(const QString &folder)
    {
        QMap<QString, QByteArray> contents;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(QDir(folder).filePath(name));
            contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return contents;
    }
};

TEST_F(WindowWritersLimitTest, EveryWriterWritesAllOrTellsWhyAndKeepsTheOldFiles)
{
    // Three systems make the written files larger than a single system would.
    std::vector<TTestSystem> systems(3);
    for (std::size_t i = 0; i < systems.size(); ++i)
        systems[i].name = QStringLiteral("Supply Fan %1").arg(i + 1).toStdString();
    OpenProject(systems);
    // Each row gives a writer, the file it writes, the call that writes it and the start of its
    // expected message. The image rows match only up to r_, because their messages name a file
    // that starts there.
    const struct
    {
        const char *name;
        QString file;
        TWrite write;
        // What the user is told, besides the cause.
        QString message;
    } writers[] = {
        {"Project", QStringLiteral("p.KTRProj"), [&](const QString &p) { return SaveProject(p); },
         QStringLiteral("File Error.")},
        {"Step4Csv", QStringLiteral("r.csv"), [&](const QString &p) { return ExportResults(p); },
         QStringLiteral("Cannot write r.csv: ")},
        {"Step4Xlsx", QStringLiteral("r.xlsx"), [&](const QString &p) { return ExportResults(p); },
         QStringLiteral("Cannot write r.xlsx: ")},
        {"Pdf", QStringLiteral("r.pdf"),
         [&](const QString &p) { return ExportReport(TExportFormat::Pdf, p); },
         QStringLiteral("An error has occurred while exporting the active report.\ncannot write "
                        "r.pdf: ")},
        {"Rtf", QStringLiteral("r.rtf"),
         [&](const QString &p) { return ExportReport(TExportFormat::Rtf, p); },
         QStringLiteral("An error has occurred while exporting the active report.\ncannot write "
                        "r.rtf: ")},
        {"Html", QStringLiteral("r.html"),
         [&](const QString &p) { return ExportReport(TExportFormat::Html, p); },
         QStringLiteral("An error has occurred while exporting the active report.\ncannot write "
                        "r.html: ")},
        {"Gif", QStringLiteral("r.gif"),
         [&](const QString &p) { return ExportReport(TExportFormat::Gif, p); },
         QStringLiteral("An error has occurred while exporting the active report.\ncannot write "
                        "r_")},
        {"Bmp", QStringLiteral("r.bmp"),
         [&](const QString &p) { return ExportReport(TExportFormat::Bmp, p); },
         QStringLiteral("An error has occurred while exporting the active report.\ncannot write "
                        "r_")},
        {"Jpg", QStringLiteral("r.jpg"),
         [&](const QString &p) { return ExportReport(TExportFormat::Jpg, p); },
         QStringLiteral("An error has occurred while exporting the active report.\ncannot write "
                        "r_")},
        {"Tif", QStringLiteral("r.tif"),
         [&](const QString &p) { return ExportReport(TExportFormat::Tif, p); },
         QStringLiteral("An error has occurred while exporting the active report.\ncannot write "
                        "r_")},
    };
    for (const auto &writer : writers) {
        SCOPED_TRACE(writer.name);
        // First writes without a limit into its own folder to learn the complete files and the
        // largest size.
        const QString whole =
            storeDir.filePath(QStringLiteral("%1-whole").arg(QLatin1String(writer.name)));
        ASSERT_TRUE(QDir().mkpath(whole));
        ASSERT_EQ(writer.write(QDir(whole).filePath(writer.file)), QStringList());
        const QMap<QString, QByteArray> complete = Contents(whole);
        qint64 largest = 0;
        for (const QByteArray &bytes : complete)
            largest = std::max<qint64>(largest, bytes.size());

        // Tries 8 KiB, half the largest file and one byte short of it, skipping any limit not
        // below the largest. For example, a largest file of 6000 bytes skips 8192 and tries 3000
        // and 5999.
        for (const qint64 limit : {qint64(8 * 1024), largest / 2, largest - 1}) {
            if (limit >= largest)
                continue;
            SCOPED_TRACE(limit);
            const QString folder = storeDir.filePath(
                QStringLiteral("%1-%2").arg(QLatin1String(writer.name)).arg(limit));
            ASSERT_TRUE(QDir().mkpath(folder));
            // Pre-fills the folder with a short old file under each name the complete write
            // produced, so a failed overwrite would show.
            for (const QString &name : complete.keys()) {
                QFile old(QDir(folder).filePath(name));
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("old " + name.toUtf8());
            }
            const QMap<QString, QByteArray> before = Contents(folder);
            QStringList shown;
            {
                // The limit holds only within this block; the skip inside ends the whole test, for
                // every writer.
                const TFileSizeLimit full(limit);
                if (!full.Active())
                    GTEST_SKIP() << "no file-size limit on this system";
                shown = writer.write(QDir(folder).filePath(writer.file));
            }
            // Exactly one message that is not a confirmation.
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown.front().startsWith(writer.message)) << shown.front().toStdString();
            // A workbook's parts may be what did not fit; the message then says so.
            static const QRegularExpression cause(
                QStringLiteral("File too large( in the scratch files it is built from)?\\.?$"));
            // The message must end with the cause File too large, with the optional scratch-file
            // wording and an optional final full stop.
            EXPECT_TRUE(cause.match(shown.front()).hasMatch()) << shown.front().toStdString();
            // Equal to before: old files unchanged and no new or partial file left.
            EXPECT_EQ(Contents(folder), before);
        }
    }
}

} // namespace
