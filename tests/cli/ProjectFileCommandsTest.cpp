// What the command line does to the files it is given: it converts every file that opens
// into one that opens the same, reads the user's settings without writing them, and
// refuses a file too large to be a project before reading it.
#include "CliProcess.h"
#include "common/TestEnvironment.h"
#include "project/ProjectFileReader.h"
#include "project/Reg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProjectFileCommandsTest : public ::testing::Test
{
protected:
    TCliRun Run(const QStringList &arguments) const
    {
        return RunCli(dir_, arguments, QStringLiteral("en_US.UTF-8"));
    }

    QString Write(const QString &name, const QString &text) const
    {
        return WriteProjectText(dir_, name, text);
    }

    QString Path(const QString &name) const { return dir_.filePath(name); }

    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString SettingsFile() const
    {
        return dir_.filePath(QStringLiteral("config/CORVANEK/WMR.conf"));
    }

    QTemporaryDir dir_;
};

const QString Head = QStringLiteral("[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\n"
                                    "Plant\n[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n"
                                    "0\n[PROJECT-TYPE]\n1\n");

// A fan counted by hours per year, so that its item needs no daily hours.
const QString YearlyHours =
    Head + QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\n"
                          "SPR=3000\nHSL=1\nHPY=6000\nURT=0.10\n[SYSTEM ITEM END]\n");

// The results of a "results --json" run. The oldest files choose no project type (-1),
// which counts as a single-system project and is saved as one (0).
QJsonObject Results(const QString &json)
{
    QJsonObject results = QJsonDocument::fromJson(json.toUtf8()).object();
    results.remove(QStringLiteral("ProjectType"));
    return results;
}

QString DataFile(const char *name)
{
    return QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/") + QString::fromLatin1(name);
}

TEST_F(ProjectFileCommandsTest, ConvertedFilesConvertToTheSameBytesAndResults)
{
    struct TCase
    {
        const char *name;
        QString path;
    };
    const std::vector<TCase> cases = {
        {"YearlyHours", Write(QStringLiteral("yearly.KTRProj"), YearlyHours)},
        {"Oldest", DataFile("legacy-oldest.KTR")},
        {"SingleSystem", DataFile("legacy-single-system.KTR")},
        {"Sample", DataFile("sample-multi-system.KTRProj")},
    };
    const QString first = Path(QStringLiteral("first.KTRProj"));
    const QString second = Path(QStringLiteral("second.KTRProj"));
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TCliRun convert = Run({QStringLiteral("convert"), c.path, QStringLiteral("-o"), first,
                                     QStringLiteral("--defaults")});
        ASSERT_EQ(convert.exitCode, 0) << convert.err.toStdString();
        ASSERT_EQ(Run({QStringLiteral("convert"), first, QStringLiteral("-o"), second,
                       QStringLiteral("--defaults")})
                      .exitCode,
                  0);
        EXPECT_EQ(Bytes(second), Bytes(first));

        const TCliRun original = Run({QStringLiteral("results"), c.path, QStringLiteral("--json"),
                                      QStringLiteral("--defaults")});
        const TCliRun converted = Run({QStringLiteral("results"), first, QStringLiteral("--json"),
                                       QStringLiteral("--defaults")});
        ASSERT_EQ(original.exitCode, 0) << original.err.toStdString();
        EXPECT_TRUE(Results(converted.out) == Results(original.out));
    }
}

// Settings as a user's hands or another program may have left them: CR LF line ends, a
// yes for a flag, a curve point that is no number, a currency choice out of range and a
// report text with bare line feeds. Each would be rewritten by a store write.
TEST_F(ProjectFileCommandsTest, ReadingCommandsLeaveTheSettingsFileByteForByte)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).path()));
    {
        TReg store(SettingsFile());
        store.WriteString("PROGRAM", "L1", QStringLiteral("yes"));
        store.WriteString("PROGRAM", "CS", QStringLiteral("7"));
        store.WriteString("EFF2", "DE90", QStringLiteral("abc"));
        store.WriteString("USER", "PREP", QStringLiteral("A. Smith\nSales"));
        store.WriteString("CARBONFP2", "CBFPCONV1", QStringLiteral("0.9"));
    }
    QByteArray settings = Bytes(SettingsFile());
    ASSERT_FALSE(settings.isEmpty());
    settings.replace("\n", "\r\n");
    {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(settings);
    }

    const QString project = Write(QStringLiteral("plant.KTRProj"), YearlyHours);
    const std::vector<QStringList> commands = {
        {QStringLiteral("check"), project},
        {QStringLiteral("results"), project, QStringLiteral("--json")},
        {QStringLiteral("texts"), project},
        {QStringLiteral("report-values"), project},
        {QStringLiteral("report"), project, QStringLiteral("-o"), Path(QStringLiteral("r.pdf"))},
        {QStringLiteral("export"), project, QStringLiteral("-o"), Path(QStringLiteral("e.csv"))},
        {QStringLiteral("convert"), project, QStringLiteral("-o"),
         Path(QStringLiteral("c.KTRProj"))},
    };
    for (const QStringList &command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        const TCliRun run = Run(command);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(Bytes(SettingsFile()), settings);
    }
}

TEST_F(ProjectFileCommandsTest, FileTooLargeForAProjectIsRefusedWithItsReason)
{
    const QString path = Path(QStringLiteral("huge.KTRProj"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(MaxProjectFileBytes + 1));
    }
    const TCliRun run = Run({QStringLiteral("check"), path, QStringLiteral("--defaults")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, ProjectFileTooLargeText() + u'\n');
}

// Writing a project without --advanced names, on one line, what only --advanced keeps;
// the command succeeds either way.
TEST_F(ProjectFileCommandsTest, WritingCommandsWarnOfValuesOnlyAdvancedKeeps)
{
    QString withDemandCharge = YearlyHours;
    withDemandCharge.replace(QStringLiteral("URT=0.10\n"), QStringLiteral("URT=0.10\nDCH=7.50\n"));
    const QString project = Write(QStringLiteral("demand.KTRProj"), withDemandCharge);
    const QString survey =
        Write(QStringLiteral("survey.csv"), QStringLiteral("Name;Type;Power\nF2;Fan;15\n"));
    const QString out = Path(QStringLiteral("out.KTRProj"));
    const QString warning = QStringLiteral("Warning: without --advanced these values are lost: "
                                           "Demand Charge. Run the command with --advanced to "
                                           "keep them.\n");
    const std::vector<QStringList> commands = {
        {QStringLiteral("convert"), project},
        {QStringLiteral("import"), survey, QStringLiteral("--into"), project},
    };
    for (const QStringList &command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        const TCliRun basic = Run(command + QStringList{QStringLiteral("-o"), out});
        EXPECT_EQ(basic.exitCode, 0);
        EXPECT_EQ(basic.err, warning);
        const TCliRun advanced =
            Run(command + QStringList{QStringLiteral("--advanced"), QStringLiteral("-o"), out});
        EXPECT_EQ(advanced.exitCode, 0);
        EXPECT_EQ(advanced.err, QString());
    }
}

} // namespace
