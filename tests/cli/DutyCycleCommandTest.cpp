// "duty-cycle": a measured log's duty cycle as JSON, and written into a project's system.
#include "CliProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Title lines, a gap after 00:03 and an off sample; one minute apart otherwise.
const QByteArray PumpLog = "Pump 3 flow logger\r\nSite;Plant room\r\n"
                           "Zeit;Durchfluss m3/h;Status\r\n"
                           "01.03.2026 00:00;200,0;1\r\n"
                           "01.03.2026 00:01;100,0;1\r\n"
                           "01.03.2026 00:02;5,0;0\r\n"
                           "01.03.2026 00:03;150,0;1\r\n"
                           "01.03.2026 00:10;200,0;1\r\n";

// Each test gets a fresh fixture, so dir_ is a new temporary folder per test; the logs, the
// outputs and the CLI's working folder all live there, and QTemporaryDir removes them when the
// test ends.
class DutyCycleCommandTest : public ::testing::Test
{
protected:
    // Every run in this file uses the German locale, whose comma decimals and day.month.year dates
    // are the ones PumpLog is written in; the messages checked below are still English.
    TCliRun Run(const QStringList &arguments) const
    {
        return RunCli(dir_, arguments, QStringLiteral("de_DE.UTF-8"));
    }

    // EXPECT_TRUE is used because gtest's ASSERT macros cannot be used in a function that returns
    // a value, so a failed open is recorded and the path is returned anyway. QFile closes when it
    // leaves scope, after fileName() has been taken, so the bytes are on disk before the path
    // reaches the CLI.
    QString WriteFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A missing or unreadable file reads as empty, so a comparison against it fails as a mismatch
    // rather than stopping the test.
    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Names a file in dir_ without creating it, so a test can check afterwards whether the CLI
    // made it.
    QString Path(const QString &name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

// A full scale of 200 makes 200 m3/h the 100 % flow. Of the four operating minutes, 00:00 and
// 00:10 fall in the 100 row (2 of 4 = 50 %), 00:03 at 75 % falls in the 80 row and 00:01 at 50 %
// in the 50 row, 25 % each. SpanHours is the ten minutes from the first to the last stamp, 10/60;
// operating is 4/60, off 1/60 and gap 6/60.
TEST_F(DutyCycleCommandTest, PrintsTheDutyCycleAsJson)
{
    const TCliRun run =
        Run({QStringLiteral("duty-cycle"), WriteFile(QStringLiteral("log.csv"), PumpLog),
             QStringLiteral("--full-scale"), QStringLiteral("200")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Operating: 00:00 (100 %), 00:01 (50 %), 00:03 (75 %, one minute of the seven),
    // 00:10 (100 %, the median); off: 00:02 (2.5 %); gap: six minutes.
    EXPECT_EQ(run.out.trimmed(),
              QStringLiteral(
                  "{\"Samples\":5,\"Skipped\":0,\"AboveFullScale\":0,\"SpanHours\":"
                  "0.16666666666666666,\"OperatingHours\":0.066666666666666666,\"OffHours\":"
                  "0.016666666666666666,\"GapHours\":0.10000000000000001,\"HoursPerYear\":7008,"
                  "\"FullScale\":200,\"Points\":[{\"FlowPercent\":100,\"TimePercent\":50},"
                  "{\"FlowPercent\":90,\"TimePercent\":0},{\"FlowPercent\":80,\"TimePercent\":25},"
                  "{\"FlowPercent\":70,\"TimePercent\":0},{\"FlowPercent\":60,\"TimePercent\":0},"
                  "{\"FlowPercent\":50,\"TimePercent\":25},{\"FlowPercent\":40,\"TimePercent\":0},"
                  "{\"FlowPercent\":30,\"TimePercent\":0},{\"FlowPercent\":20,\"TimePercent\":0},"
                  "{\"FlowPercent\":10,\"TimePercent\":0}],\"Warnings\":[]}"));
}

// Only the rows of the log count, not how a spreadsheet wrote them.
TEST_F(DutyCycleCommandTest, ReadsALogAsASpreadsheetWroteIt)
{
    // The macro is a string literal joined to "/" at compile time. Comparing the whole output of
    // the two runs means counts, hours, points and warnings must all agree, while the Samples
    // check pins that all eight rows were read.
    const QString data = QStringLiteral(WATTMERE_DUTYLOG_TEST_DATA "/");
    const TCliRun plain = Run({QStringLiteral("duty-cycle"), data + QStringLiteral("plain.csv")});
    const TCliRun written =
        Run({QStringLiteral("duty-cycle"), data + QStringLiteral("libreoffice-de-default.csv")});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.contains(QStringLiteral("\"Samples\":8,\"Skipped\":0,")))
        << written.out.toStdString();
    EXPECT_EQ(written.out, plain.out);
}

TEST_F(DutyCycleCommandTest, WarnsWhenItSkipsMuchOfTheLog)
{
    const TCliRun run =
        Run({QStringLiteral("duty-cycle"),
             WriteFile(QStringLiteral("log.csv"), "Time,Flow\n2026-03-01 00:00,100\n"
                                                  "2026-03-01 00:01,n/a\n2026-03-01 00:02,50\n"
                                                  "2026-03-01 00:03,-\n")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString warning = QStringLiteral(
        "2 of 4 data lines (50 %) were skipped: line 3: no number; line 5: no number.");
    // The same text goes to standard error, after the prefix and ended by a newline, and into the
    // JSON's Warnings array.
    EXPECT_EQ(run.err, QStringLiteral("Warning: ") + warning + u'\n');
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("\"Warnings\":[\"") + warning + QStringLiteral("\"]}")))
        << run.out.toStdString();
}

TEST_F(DutyCycleCommandTest, HelpAndMessagesSpeakOfTheLog)
{
    const TCliRun help = Run({QStringLiteral("duty-cycle"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("The log file."))) << help.out.toStdString();
    EXPECT_FALSE(help.out.contains(QStringLiteral("project file."))) << help.out.toStdString();
    EXPECT_TRUE(
        Run({QStringLiteral("duty-cycle")}).err.startsWith(QStringLiteral("Missing log file.")));

    // A folder given as the log gives exit code 2, and the message names the path exactly as it
    // was passed.
    const TCliRun folder = Run({QStringLiteral("duty-cycle"), dir_.path()});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_EQ(folder.err, QStringLiteral("Not a file but a folder: ") + dir_.path() + u'\n');
}

TEST_F(DutyCycleCommandTest, RefusesWhatItCannotRead)
{
    const QString log = WriteFile(QStringLiteral("log.csv"), PumpLog);
    // Cases that expect exit code 2 leave says empty: QString::contains with an empty string is
    // always true, so for them only the exit code and the empty standard output are checked.
    struct TCase
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        QString says;
    };
    // PumpLog has three columns, so there is no column 4; ApplyWithoutOutput passes --apply and
    // --system but no -o.
    const std::vector<TCase> cases = {
        {"UnknownColumnName",
         {log, QStringLiteral("--value-column"), QStringLiteral("Druck")},
         1,
         QStringLiteral("Unknown value column \"Druck\"")},
        {"UnknownColumnNumber",
         {log, QStringLiteral("--time-column"), QStringLiteral("4")},
         1,
         QStringLiteral("Unknown time column \"4\"")},
        {"NoTime",
         {WriteFile(QStringLiteral("notime.csv"), "Flow\n1\n2\n")},
         1,
         QStringLiteral("No time column")},
        {"AllOff",
         {log, QStringLiteral("--full-scale"), QStringLiteral("100000")},
         1,
         QStringLiteral("No operating time")},
        {"Quantity", {log, QStringLiteral("--quantity"), QStringLiteral("volume")}, 2, {}},
        {"DateOrder", {log, QStringLiteral("--date-order"), QStringLiteral("ymd")}, 2, {}},
        {"FullScale", {log, QStringLiteral("--full-scale"), QStringLiteral("-1")}, 2, {}},
        {"ApplyWithoutOutput",
         {log, QStringLiteral("--apply"), log, QStringLiteral("--system"), QStringLiteral("1")},
         2,
         {}},
    };
    for (const TCase &c : cases) {
        // Each case's arguments follow the command name, with the log path first as the positional
        // argument.
        const TCliRun run = Run(QStringList{QStringLiteral("duty-cycle")} + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
        EXPECT_TRUE(run.err.contains(c.says)) << c.name << ": " << run.err.toStdString();
    }
}

// The lines KEY=... of the systems of a project file, in file order.
QStringList SystemValues(const QByteArray &project, const QString &key)
{
    QStringList values;
    // The key is pasted into the pattern unescaped, so it must hold no regular-expression
    // characters; MultilineOption makes ^ and $ match at every line.
    const QRegularExpression line(QStringLiteral("^") + key + QStringLiteral("=(.*)$"),
                                  QRegularExpression::MultilineOption);
    // Carriage returns are removed first, because otherwise the dot would take the \r before each
    // line end and leave it in the capture.
    for (auto it = line.globalMatch(QString::fromLatin1(project).remove(u'\r')); it.hasNext();)
        values << it.next().captured(1);
    return values;
}

// --system counts from 1: system 2 is the second DTC line, index 1, and index 0 must come through
// unchanged. The new rows are the TimePercent and FlowPercent columns of the JSON above, in the
// same order, each ended by ';'.
TEST_F(DutyCycleCommandTest, ApplyWritesTheRowsIntoOneSystemThatReopens)
{
    const QString project =
        QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/sample-multi-system.KTRProj");
    const QByteArray before = Bytes(project);
    const QString log = WriteFile(QStringLiteral("log.csv"), PumpLog);
    const QString out = Path(QStringLiteral("measured.KTRProj"));
    const TCliRun run =
        Run({QStringLiteral("duty-cycle"), log, QStringLiteral("--full-scale"),
             QStringLiteral("200"), QStringLiteral("--apply"), project, QStringLiteral("--system"),
             QStringLiteral("2"), QStringLiteral("--hours"), QStringLiteral("-o"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The project given to --apply is only read; the result goes to the -o file.
    EXPECT_EQ(Bytes(project), before);

    const QByteArray written = Bytes(out);
    const QStringList times = SystemValues(written, QStringLiteral("DTC"));
    ASSERT_EQ(times.size(), SystemValues(before, QStringLiteral("DTC")).size());
    EXPECT_EQ(times.at(0), SystemValues(before, QStringLiteral("DTC")).at(0));
    EXPECT_EQ(times.at(1), QStringLiteral("50,0,25,0,0,25,0,0,0,0;"));
    EXPECT_EQ(SystemValues(written, QStringLiteral("FTC")).at(1),
              QStringLiteral("100,90,80,70,60,50,40,30,20,10;"));
    EXPECT_EQ(SystemValues(written, QStringLiteral("HPY")).at(1), QStringLiteral("7008"));
    EXPECT_EQ(SystemValues(written, QStringLiteral("HSL")).at(1), QStringLiteral("1"));

    // The written file must open again with check and give exit code 0.
    const TCliRun reopened = Run({QStringLiteral("check"), out});
    EXPECT_EQ(reopened.exitCode, 0) << reopened.err.toStdString();
}

TEST_F(DutyCycleCommandTest, ApplyToAMissingSystemWritesNothing)
{
    const QString out = Path(QStringLiteral("measured.KTRProj"));
    const TCliRun run =
        Run({QStringLiteral("duty-cycle"), WriteFile(QStringLiteral("log.csv"), PumpLog),
             QStringLiteral("--apply"),
             QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/sample-multi-system.KTRProj"),
             QStringLiteral("--system"), QStringLiteral("3"), QStringLiteral("-o"), out});
    // The sample project has no third system, so the run fails with exit code 1 and leaves no
    // output file.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no system 3"))) << run.err.toStdString();
    // A command that fails prints no rows, as if they had gone somewhere.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
