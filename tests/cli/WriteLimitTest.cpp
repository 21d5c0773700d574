#include "CliProcess.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString Head =
    QStringLiteral("[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nPlant\n[POWER]\n"
                   "HP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n");

// A project of `count` fans, each named apart.
QString Systems(int count)
{
    QString text = Head;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("[SYSTEM ITEM START]\nAPP=Supply Fan %1\nATP=0\nFLW=0\nMHP=100.0\n"
                               "MEF=95.0\nSPR=3000\nHPD=24\nDPW=7\nWPY=52\nURT=0.10\nCHU=0\n"
                               "[SYSTEM ITEM END]\n")
                    .arg(i + 1);
    return text;
}

// One writer of the command line: the command, the project's size, the output's name and
// the options after it.
struct TWriter
{
    const char *name;
    QString command;
    int systems;
    QString output;
    QStringList options;
    // The words the failure's line begins with; empty: any.
    QString fixedMessage;
};

void PrintTo(const TWriter &writer, std::ostream *out)
{
    *out << writer.name;
}

QMap<QString, QByteArray> FolderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return contents;
}

// Each writer on a disk that fills up (a limit on the size of any file the program
// writes): either the whole file is written and the run succeeds, or the run fails with
// one message that names the cause and every file that was there is as it was.
class WriteLimitTest : public ::testing::TestWithParam<TWriter>
{
protected:
    TCliRun Write(const QString &folder, int limitKb) const
    {
        const TWriter &writer = GetParam();
        return RunCli(dir_,
                      QStringList{writer.command, input_, QStringLiteral("-o"),
                                  QDir(folder).filePath(writer.output),
                                  QStringLiteral("--defaults")} +
                          writer.options,
                      QStringLiteral("C.UTF-8"), limitKb);
    }

    void SetUp() override
    {
        input_ =
            WriteProjectText(dir_, QStringLiteral("Plant.KTRProj"), Systems(GetParam().systems));
    }

    QTemporaryDir dir_;
    QString input_;
};

TEST_P(WriteLimitTest, WritesTheWholeFileOrFailsLeavingTheOldOne)
{
    const TWriter &writer = GetParam();
    // Unlimited, the files and their sizes.
    const QString whole = dir_.filePath(QStringLiteral("whole"));
    ASSERT_TRUE(QDir().mkpath(whole));
    const TCliRun free = Write(whole, 0);
    ASSERT_EQ(free.exitCode, 0) << free.err.toStdString();
    const QMap<QString, QByteArray> complete = FolderContents(whole);
    ASSERT_FALSE(complete.isEmpty());
    qint64 largest = 0;
    for (const QByteArray &bytes : complete)
        largest = std::max<qint64>(largest, bytes.size());

    // Below the largest file the run must fail; well above it, succeed in full.
    std::vector<int> limits;
    for (const int kb : {8, 16, 24, 32, static_cast<int>(largest / 2048)}) {
        if (kb >= 4 && kb * 1024 < largest &&
            std::find(limits.begin(), limits.end(), kb) == limits.end())
            limits.push_back(kb);
    }
    // Room for the temporary files too: a workbook's parts before they are compressed.
    limits.push_back(static_cast<int>(largest / 1024) * 10 + 64);
    for (const int kb : limits) {
        SCOPED_TRACE(QStringLiteral("%1 KB").arg(kb).toStdString());
        const QString folder = dir_.filePath(QStringLiteral("limit%1").arg(kb));
        ASSERT_TRUE(QDir().mkpath(folder));
        // The files of an earlier export, to be replaced whole or not at all.
        for (const QString &name : complete.keys()) {
            QFile old(QDir(folder).filePath(name));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old " + name.toUtf8());
        }
        const QMap<QString, QByteArray> before = FolderContents(folder);

        const TCliRun run = Write(folder, kb);
        const QMap<QString, QByteArray> after = FolderContents(folder);
        if (kb * 1024 >= largest) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            ASSERT_EQ(after.keys(), complete.keys());
            // A workbook's compressed dates may take a byte more or less; a file cut short
            // misses far more.
            for (const QString &name : complete.keys())
                EXPECT_LE(std::abs(after[name].size() - complete[name].size()), 16)
                    << name.toStdString();
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        EXPECT_EQ(after, before) << "left: " << after.keys().join(u' ').toStdString();
        // One line, naming the file once and the cause once.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        if (!writer.fixedMessage.isEmpty()) {
            EXPECT_TRUE(run.err.startsWith(writer.fixedMessage + u' ')) << run.err.toStdString();
        }
        EXPECT_LE(run.err.count(writer.output), 1) << run.err.toStdString();
        EXPECT_EQ(run.err.count(QStringLiteral("File too large")), 1) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("Unknown error")));
        EXPECT_FALSE(run.err.contains(QStringLiteral("[ERROR]")));
    }
}

// A workbook is built from parts several times its own size: when their room runs out,
// the message says that it was the scratch space, not the workbook, that did not fit.
TEST(WorkbookScratchTest, ScratchThatRunsOutIsNamedAsSuch)
{
    QTemporaryDir dir;
    const QString input = WriteProjectText(dir, QStringLiteral("Plant.KTRProj"), Systems(250));
    const QString out = dir.filePath(QStringLiteral("out.xlsx"));
    const QStringList arguments = {QStringLiteral("export"), input, QStringLiteral("-o"), out,
                                   QStringLiteral("--defaults")};
    ASSERT_EQ(RunCli(dir, arguments).exitCode, 0);
    const qint64 size = QFileInfo(out).size();
    ASSERT_TRUE(QFile::remove(out));

    // Twice the workbook's size: room for the file, not for its largest part.
    const TCliRun run = RunCli(dir, arguments, {}, static_cast<int>(size / 1024) * 2);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("Cannot write out.xlsx: File too large in the scratch files "
                                      "it is built from.\n"));
    EXPECT_FALSE(QFile::exists(out));
}

// What a killed export left beside its output goes with the next export there; a file
// that may belong to an export running now, and files of other names, stay.
TEST(ExportLeftoversTest, AKilledExportsFilesGoWithTheNextExport)
{
    QTemporaryDir dir;
    const QString input = WriteProjectText(dir, QStringLiteral("Plant.KTRProj"), Systems(2));
    const struct
    {
        const char *name;
        qint64 age;
        bool kept;
    } files[] = {
        {".wattmere-export-Ab12Cd.xlsx", 2 * 3600, false},
        {".wattmere-export-0123456789abcdef.part", 2 * 3600, false},
        {".wattmere-export-Ef34Gh.xlsx", 60, true},
        {".hidden-notes.xlsx", 2 * 3600, true},
    };
    for (const auto &f : files) {
        QFile file(dir.filePath(QString::fromLatin1(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("partial");
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-f.age),
                                     QFileDevice::FileModificationTime));
    }
    const TCliRun run =
        RunCli(dir, {QStringLiteral("export"), input, QStringLiteral("-o"),
                     dir.filePath(QStringLiteral("out.xlsx")), QStringLiteral("--defaults")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const auto &f : files)
        EXPECT_EQ(QFile::exists(dir.filePath(QString::fromLatin1(f.name))), f.kept) << f.name;
}

const TWriter Writers[] = {
    // The project file's failure begins with the text the program has always shown.
    {"Project",
     QStringLiteral("convert"),
     60,
     QStringLiteral("out.KTRProj"),
     {},
     QStringLiteral("File Error.")},
    {"Csv", QStringLiteral("export"), 60, QStringLiteral("out.csv"), {}, {}},
    {"Xlsx", QStringLiteral("export"), 60, QStringLiteral("out.xlsx"), {}, {}},
    {"Pdf", QStringLiteral("report"), 2, QStringLiteral("out.pdf"), {}, {}},
    {"Rtf", QStringLiteral("report"), 2, QStringLiteral("out.rtf"), {}, {}},
    {"Html", QStringLiteral("report"), 2, QStringLiteral("out.html"), {}, {}},
    // Pictures: several pages, all replaced or none.
    {"Gif",
     QStringLiteral("report"),
     2,
     QStringLiteral("out.gif"),
     {QStringLiteral("--full"), QStringLiteral("--no-charts")},
     {}},
    {"Bmp",
     QStringLiteral("report"),
     2,
     QStringLiteral("out.bmp"),
     {QStringLiteral("--summary")},
     {}},
    {"Jpg",
     QStringLiteral("report"),
     2,
     QStringLiteral("out.jpg"),
     {QStringLiteral("--full"), QStringLiteral("--no-charts")},
     {}},
    {"Tif",
     QStringLiteral("report"),
     2,
     QStringLiteral("out.tif"),
     {QStringLiteral("--full"), QStringLiteral("--no-charts")},
     {}},
};

INSTANTIATE_TEST_SUITE_P(EveryWriter, WriteLimitTest, ::testing::ValuesIn(Writers),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
