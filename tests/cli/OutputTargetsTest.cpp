// Outputs that are no ordinary file: devices, symbolic links and standard output. A device
// is written to, never replaced; a link keeps pointing at the file it names.
#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace {

const QString TwoFans = QStringLiteral(
    "[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nPlant\n[POWER]\nHP\n"
    "[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
    "[SYSTEM ITEM START]\nAPP=Fan One\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\nSPR=3000\nHPD=24\n"
    "DPW=7\nWPY=52\nURT=0.10\nCHU=0\n[SYSTEM ITEM END]\n"
    "[SYSTEM ITEM START]\nAPP=Fan Two\nATP=0\nFLW=0\nMHP=50.0\nMEF=93.0\nSPR=2000\nHPD=16\n"
    "DPW=5\nWPY=50\nURT=0.10\nCHU=0\n[SYSTEM ITEM END]\n");

// One writer of the command line: the command and options, and the extension of its file.
struct TWriter
{
    const char *name;
    QStringList arguments;
    QString extension;
    // One file whatever the size (not a picture per page).
    bool onePiece = true;
};

void PrintTo(const TWriter &writer, std::ostream *out)
{
    *out << writer.name;
}

const TWriter Writers[] = {
    {"Project", {QStringLiteral("convert")}, QStringLiteral("KTRProj")},
    {"Csv", {QStringLiteral("export")}, QStringLiteral("csv")},
    {"Xlsx", {QStringLiteral("export")}, QStringLiteral("xlsx")},
    {"Pdf", {QStringLiteral("report")}, QStringLiteral("pdf")},
    {"Html", {QStringLiteral("report")}, QStringLiteral("html")},
    {"Gif", {QStringLiteral("report"), QStringLiteral("--summary")}, QStringLiteral("gif"), false},
};

#ifndef Q_OS_WIN
// A character device of the memory driver, as /dev/null (3) and /dev/full (7) are, but in
// the test's own folder. Only root may make one.
bool MakeMemoryDevice(const QString &path, unsigned minor)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

bool IsCharacterDevice(const QString &path)
{
    struct stat status
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}
#endif

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class OutputTargetsTest : public ::testing::TestWithParam<TWriter>
{
protected:
    void SetUp() override
    {
        input_ = WriteProjectText(dir_, QStringLiteral("Plant.KTRProj"), TwoFans);
    }

    TCliRun Write(const QString &output) const
    {
        return RunCli(dir_, GetParam().arguments + QStringList{input_, QStringLiteral("-o"), output,
                                                               QStringLiteral("--defaults")});
    }

    QString Path(const QString &base) const
    {
        return dir_.filePath(base + u'.' + GetParam().extension);
    }

    QTemporaryDir dir_;
    QString input_;
};

TEST_P(OutputTargetsTest, ADeviceIsWrittenToAndStaysADevice)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no device nodes";
#else
    const QString empty = Path(QStringLiteral("null"));
    const QString full = Path(QStringLiteral("full"));
    if (!MakeMemoryDevice(empty, 3) || !MakeMemoryDevice(full, 7))
        GTEST_SKIP() << "device nodes cannot be made here";

    const TCliRun written = Write(empty);
    const TCliRun failed = Write(full);
    EXPECT_TRUE(IsCharacterDevice(empty));
    EXPECT_TRUE(IsCharacterDevice(full));
    if (GetParam().onePiece) {
        EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
        EXPECT_EQ(written.err, QString());
        EXPECT_EQ(failed.exitCode, 1);
        EXPECT_EQ(failed.err.count(u'\n'), 1) << failed.err.toStdString();
        EXPECT_TRUE(failed.err.contains(QStringLiteral("No space left on device")))
            << failed.err.toStdString();
    } else {
        // Pages are files of their own, which a device cannot hold apart.
        for (const TCliRun &run : {written, failed}) {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(
                run.err.startsWith(QStringLiteral("Pictures are written one file per page")));
        }
    }
    // Nothing was made beside them.
    QStringList entries = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList expected = {QFileInfo(full).fileName(), QFileInfo(empty).fileName(),
                            QStringLiteral("Plant.KTRProj")};
    entries.sort();
    expected.sort();
    EXPECT_EQ(entries, expected);
#endif
}

TEST_P(OutputTargetsTest, ALinkKeepsPointingAtTheFileItNames)
{
    QDir(dir_.path()).mkdir(QStringLiteral("real"));
    const QString real = dir_.filePath(QStringLiteral("real/out.") + GetParam().extension);
    QFile old(real);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const QString link = Path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(real, link));

    const TCliRun run = Write(link);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymbolicLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(real).absoluteFilePath());
    EXPECT_GT(Bytes(real).size(), 100);
    // The file was replaced where it lies: no scratch stays there or beside the link.
    EXPECT_EQ(QDir(dir_.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(real).fileName()});
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, OutputTargetsTest, ::testing::ValuesIn(Writers),
                         [](const auto &info) { return std::string(info.param.name); });

// "-o -": a file that is text or one piece goes to standard output, byte for byte what
// the file would hold; pictures, one file per page, are refused.
TEST(StandardOutputTest, OnePieceOutputsGoToStandardOutput)
{
    QTemporaryDir dir;
    const QString input = WriteProjectText(dir, QStringLiteral("Plant.KTRProj"), TwoFans);
    struct TCase
    {
        const char *name;
        QStringList arguments;
        // Empty: the file written for `file` holds the same bytes.
        QByteArray begins;
        QString file;
    };
    const TCase cases[] = {
        {"Project", {QStringLiteral("convert")}, {}, QStringLiteral("out.KTRProj")},
        {"Csv", {QStringLiteral("export")}, {}, QStringLiteral("out.csv")},
        {"Pdf", {QStringLiteral("report")}, QByteArrayLiteral("%PDF-"), {}},
        {"Html",
         {QStringLiteral("report"), QStringLiteral("--format"), QStringLiteral("html")},
         QByteArrayLiteral("<!DOCTYPE html>"),
         {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList common = {input, QStringLiteral("--defaults"), QStringLiteral("-o")};
        const TCliRun run = RunCli(dir, c.arguments + common + QStringList{QStringLiteral("-")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Not even Qt's note on the runtime folder the run lacks.
        EXPECT_EQ(run.err, QString());
        if (c.file.isEmpty()) {
            EXPECT_TRUE(run.outBytes.startsWith(c.begins)) << run.outBytes.left(40).toStdString();
        } else {
            const QString file = dir.filePath(c.file);
            ASSERT_EQ(RunCli(dir, c.arguments + common + QStringList{file}).exitCode, 0);
            EXPECT_EQ(run.outBytes, Bytes(file));
        }
        // Nothing named after the dash.
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("-*")}).isEmpty());
    }

    const TCliRun pictures =
        RunCli(dir, {QStringLiteral("report"), input, QStringLiteral("--format"),
                     QStringLiteral("gif"), QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(pictures.exitCode, 2);
    EXPECT_TRUE(pictures.err.startsWith(
        QStringLiteral("Pictures are written one file per page, not to standard output")))
        << pictures.err.toStdString();
    EXPECT_TRUE(pictures.outBytes.isEmpty());
}

// A report's file name must say its format, or --format must.
TEST(ReportExtensionTest, AnUnknownExtensionIsRefusedNamingTheKnownOnes)
{
    QTemporaryDir dir;
    const QString input = WriteProjectText(dir, QStringLiteral("Plant.KTRProj"), TwoFans);
    const TCliRun run =
        RunCli(dir, {QStringLiteral("report"), input, QStringLiteral("-o"),
                     dir.filePath(QStringLiteral("x.png")), QStringLiteral("--defaults")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Unknown extension \".png\" of ")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(
        QStringLiteral(".pdf, .rtf, .html, .gif, .bmp, .jpg or .tif, or name the format with "
                       "--format.")))
        << run.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("x*")}), QStringList{});

    // A name without an extension still gets the format's.
    const TCliRun plain =
        RunCli(dir, {QStringLiteral("report"), input, QStringLiteral("-o"),
                     dir.filePath(QStringLiteral("x")), QStringLiteral("--defaults")});
    EXPECT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("x*")}),
              QStringList{QStringLiteral("x.pdf")});
}

} // namespace
