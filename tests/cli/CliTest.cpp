/*
 * End-to-end tests that run the built command-line program on project files written into each
 * test's temporary folder, then check its exit codes, exact output streams and written files.
 * Project texts are built from the shared header Head plus system items, written with Write and
 * run through Run, which points the program's settings store at ConfigFolder so a test can seed
 * user settings there. The check, results, texts and convert commands are covered, including
 * command-line errors (exit 2), reader and file errors (exit 1), the JSON layout, legacy
 * conversion and a full disk. Most runs pass --defaults so that seeded user settings don't change
 * the figures.
 */
#include "CliProcess.h"
#include "common/TestEnvironment.h"
#include "project/Reg.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Runs wattmere-cli with its settings store in a folder of the test.
class CliTest : public ::testing::Test
{
protected:
    // `limitKb` > 0: as on a full disk (RunCli).
    TCliRun Run(const QStringList &arguments, int limitKb = 0) const
    {
        // An empty locale leaves the caller's LC_ALL and LANG in place for the child.
        return RunCli(dir_, arguments, {}, limitKb);
    }

    // The same path RunCli sets as XDG_CONFIG_HOME, so a settings file written beneath it is the
    // one the program reads.
    QString ConfigFolder() const { return dir_.filePath(QStringLiteral("config")); }

    QString Write(const QString &name, const QString &text) const
    {
        return WriteProjectText(dir_, name, text);
    }

    // gtest builds a new fixture for each test, so every test gets a fresh folder, which
    // QTemporaryDir deletes with its contents when the fixture is destroyed.
    QTemporaryDir dir_;
};

// Header sections of the current layout, 8 lines with LF ends; tests append a project type and
// system items after them.
const QString Head =
    QStringLiteral("[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[POWER]\nHP\n[CURRENCY "
                   "MODE]\n1\n[DIMENSION MODE]\n0\n");

// A 100 HP fan with inlet vanes, 95 % motor efficiency, running all year at 0.10 per kWh.
const QString OneFan =
    Head + QStringLiteral("[PROJECT-TYPE]\n1\n[SYSTEM ITEM START]\nAPP=Fan "
                          "\u00c4\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\n"
                          "SPR=3000\nHPD=24\nDPW=7\nWPY=52\nURT=0.10\n[SYSTEM ITEM END]\n");

TEST_F(CliTest, CheckOfAValidFilePrintsOk)
{
    const TCliRun run = Run({QStringLiteral("check"), Write(QStringLiteral("ok.KTRProj"), OneFan)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("OK\n"));
    EXPECT_EQ(run.err, QString());
}

TEST_F(CliTest, CheckPrintsTheReadersMessageExactly)
{
    struct TCase
    {
        const char *name;
        QString text;
        QString message;
    };
    const std::vector<TCase> cases = {
        {"FlowTime",
         Head + QStringLiteral("[PROJECT-TYPE]\n1\n[SYSTEM ITEM START]\nAPP=Fan\nATP=0\n"
                               "DTC=50,60,0,0,0,0,0,0,0,0;\n[SYSTEM ITEM END]\n"),
         QStringLiteral("Flow Time Error: LINE 14.\n")},
        {"NotClosed", Head + QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan\n"),
         QStringLiteral("ITEM NOT CLOSED ERROR !\n")},
        {"UnknownGeneration", QStringLiteral("[DIMENSION MODE]\n0\n"),
         QStringLiteral("Project file rejected.\n")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // --defaults keeps user settings out of the run, so the outcome rests on the file alone.
        const TCliRun run =
            Run({QStringLiteral("check"), Write(QString::fromLatin1(c.name), c.text),
                 QStringLiteral("--defaults")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, c.message);
    }
}

TEST_F(CliTest, UnreadableFileIsAFileError)
{
    const QString path = Write(QStringLiteral("locked.KTRProj"), OneFan);
    // Only the owner's write bit stays, so a normal user can't read the file; if the probe still
    // opens it, the tests run as root and the case can't be produced.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "root reads files without read permission";
    const TCliRun run = Run({QStringLiteral("check"), path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("File Error.\n"));
}

TEST_F(CliTest, WrongCommandLinesExitWithTwo)
{
    const QString file = Write(QStringLiteral("ok.KTRProj"), OneFan);
    // One of each kind of bad command line: none, an unknown command, an option with no command, a
    // missing or surplus file, an option the command doesn't take or doesn't know, --years of 0 or
    // 2.5, --discount with a decimal comma, --escalation of 21, an absent file, a folder as input,
    // and convert lacking its input, its -o or the value of -o.
    const std::vector<QStringList> lines = {
        {},
        {QStringLiteral("frobnicate"), file},
        {QStringLiteral("--verbose")},
        {QStringLiteral("check")},
        {QStringLiteral("check"), file, file},
        {QStringLiteral("check"), file, QStringLiteral("--json")},
        {QStringLiteral("results"), file, QStringLiteral("--bogus")},
        {QStringLiteral("results"), file, QStringLiteral("--years"), QStringLiteral("0")},
        {QStringLiteral("results"), file, QStringLiteral("--years"), QStringLiteral("2.5")},
        {QStringLiteral("results"), file, QStringLiteral("--discount"), QStringLiteral("5,0")},
        {QStringLiteral("results"), file, QStringLiteral("--escalation"), QStringLiteral("21")},
        {QStringLiteral("check"), dir_.filePath(QStringLiteral("absent.KTRProj"))},
        {QStringLiteral("results"), dir_.path()},
        {QStringLiteral("convert")},
        {QStringLiteral("convert"), file},
        {QStringLiteral("convert"), QStringLiteral("-o"), dir_.filePath(QStringLiteral("o"))},
        {QStringLiteral("convert"), file, QStringLiteral("-o")},
    };
    for (const QStringList &arguments : lines) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const TCliRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, QString());
        EXPECT_FALSE(run.err.isEmpty());
    }
    // The absent-file message is checked separately, by its fixed prefix before the path.
    EXPECT_TRUE(Run({QStringLiteral("check"), dir_.filePath(QStringLiteral("absent.KTRProj"))})
                    .err.startsWith(QStringLiteral("File does not exist: ")));
}

TEST_F(CliTest, HelpExitsWithZero)
{
    // Both top-level and per-command help go to standard output with exit 0 and mention
    // --defaults.
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--help")},
          QStringList{QStringLiteral("results"), QStringLiteral("--help")}}) {
        const TCliRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: wattmere-cli")))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("--defaults")));
    }
    // The top-level help lists convert, indented, among its commands.
    EXPECT_TRUE(Run({QStringLiteral("--help")}).out.contains(QStringLiteral("  convert  ")));
}

TEST_F(CliTest, ResultsJsonHasTheDocumentedShape)
{
    const TCliRun run =
        Run({QStringLiteral("results"), Write(QStringLiteral("fan.KTRProj"), OneFan),
             QStringLiteral("--json"), QStringLiteral("--defaults")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = document.object();

    // Keys in the documented order.
    const QStringList rootKeys = {QStringLiteral("ProjectType"), QStringLiteral("SystemCount"),
                                  QStringLiteral("PowerUnitKw"), QStringLiteral("Systems"),
                                  QStringLiteral("Totals")};
    // QJsonObject sorts its keys, so order is checked by position in the raw text. Starting at -1
    // makes a missing key, for which indexOf gives -1, fail as well.
    qsizetype previous = -1;
    for (const QString &key : rootKeys) {
        const qsizetype at = run.out.indexOf(u'"' + key + u'"');
        EXPECT_GT(at, previous) << key.toStdString();
        previous = at;
    }
    // Together with the loop this means exactly these five keys and no others.
    EXPECT_EQ(root.keys().size(), rootKeys.size());
    EXPECT_EQ(root.value(QStringLiteral("ProjectType")).toInt(), 1);
    EXPECT_EQ(root.value(QStringLiteral("SystemCount")).toInt(), 1);
    // false because Head's power section says HP.
    EXPECT_EQ(root.value(QStringLiteral("PowerUnitKw")), QJsonValue(false));

    const QJsonArray systems = root.value(QStringLiteral("Systems")).toArray();
    ASSERT_EQ(systems.size(), 1);
    const QJsonObject system = systems.at(0).toObject();
    QStringList systemKeys = {QStringLiteral("Slot"),
                              QStringLiteral("SystemName"),
                              QStringLiteral("ApplicationType"),
                              QStringLiteral("FlowType"),
                              QStringLiteral("NumberOfSystems"),
                              QStringLiteral("AnnualHours"),
                              QStringLiteral("Co2Factor"),
                              QStringLiteral("MotorPowerRebateAmount"),
                              QStringLiteral("NetDriveCost"),
                              QStringLiteral("InstallationCost"),
                              QStringLiteral("Methods")};
    // QJsonObject::keys() comes back sorted, so the expected list is sorted before comparing.
    systemKeys.sort();
    EXPECT_EQ(system.keys(), systemKeys);
    EXPECT_EQ(system.value(QStringLiteral("Slot")).toInt(), 1);
    EXPECT_EQ(system.value(QStringLiteral("SystemName")).toString(), QStringLiteral("Fan \u00c4"));
    // 24 x 7 x 52 = 8736 hours count as a full year of 8760.
    EXPECT_EQ(system.value(QStringLiteral("AnnualHours")).toDouble(), 8760.0);
    // The item's SPR=3000 comes back as the net drive cost.
    EXPECT_EQ(system.value(QStringLiteral("NetDriveCost")).toDouble(), 3000.0);
    // 17 significant digits: the CO2 factor 0.705 held in single precision.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\"Co2Factor\":0.70499998331069946")));

    const QJsonArray methods = system.value(QStringLiteral("Methods")).toArray();
    // Seven methods numbered 1 to 7, index 2 being the present system; each has 10 operating
    // points and 7 payback columns, with NetCashFlowColumn in the last.
    ASSERT_EQ(methods.size(), 7);
    for (int m = 0; m < 7; ++m) {
        const QJsonObject method = methods.at(m).toObject();
        EXPECT_EQ(method.value(QStringLiteral("Method")).toInt(), m + 1);
        // The present system's entry adds its life-cycle economics.
        EXPECT_EQ(method.keys().size(), m == 2 ? 15 : 14);
        const QJsonArray points = method.value(QStringLiteral("Points")).toArray();
        ASSERT_EQ(points.size(), 10);
        // Each point has 10 fields and each column 8.
        EXPECT_EQ(points.at(0).toObject().keys().size(), 10);
        const QJsonArray columns = method.value(QStringLiteral("Columns")).toArray();
        ASSERT_EQ(columns.size(), 7);
        EXPECT_EQ(columns.at(0).toObject().keys().size(), 8);
        EXPECT_TRUE(columns.at(6).toObject().contains(QStringLiteral("NetCashFlowColumn")));
    }
    const QJsonObject drive = methods.at(0).toObject();
    // The first method has no payback, given as JSON null.
    EXPECT_TRUE(drive.value(QStringLiteral("Payback")).isNull());
    const QJsonObject point2 = drive.value(QStringLiteral("Points")).toArray().at(1).toObject();
    // 90 % flow: 100 HP x 0.9^3 at the shaft; x 0.7457 kW/HP / (0.95 motor x 0.97 drive).
    EXPECT_NEAR(point2.value(QStringLiteral("ShaftPowerAt")).toDouble(), 72.9, 1e-9);
    EXPECT_NEAR(point2.value(QStringLiteral("PowerAt")).toDouble(), 72.9 * 0.7457 / (0.95 * 0.97),
                1e-9);
    // Hours at the 90 % point: 0.02 x 8760 = 175.2.
    EXPECT_NEAR(point2.value(QStringLiteral("HoursAt")).toDouble(), 0.02 * 8760, 1e-9);
    // About 58.99 kW at 0.10 per kWh is 5.899; with the 1e-9 tolerance, the hourly cost must come
    // rounded to cents, 5.90.
    EXPECT_NEAR(point2.value(QStringLiteral("HourlyCostAt")).toDouble(), 5.90, 1e-9);
    // The present inlet vanes: 0.729 / 0.81 = 0.9 of full power at the shaft.
    const QJsonObject present2 =
        methods.at(2).toObject().value(QStringLiteral("Points")).toArray().at(1).toObject();
    // 100 HP x 0.9 = 90 at the shaft; 90 x 0.7457 / 0.95, with no drive loss, is about 70.65 kW.
    EXPECT_NEAR(present2.value(QStringLiteral("ShaftPowerAt")).toDouble(), 90.0, 1e-4);
    EXPECT_NEAR(present2.value(QStringLiteral("PowerAt")).toDouble(), 90.0 * 0.7457 / 0.95, 1e-4);

    // Totals also hold one entry per method; the present one has 10 keys, including Economics, and
    // 7 columns of 8 keys.
    const QJsonArray totals = root.value(QStringLiteral("Totals")).toArray();
    ASSERT_EQ(totals.size(), 7);
    const QJsonObject presentTotals = totals.at(2).toObject();
    EXPECT_EQ(presentTotals.keys().size(), 10);
    EXPECT_TRUE(presentTotals.contains(QStringLiteral("Economics")));
    EXPECT_EQ(presentTotals.value(QStringLiteral("Columns")).toArray().size(), 7);
    EXPECT_EQ(
        presentTotals.value(QStringLiteral("Columns")).toArray().at(0).toObject().keys().size(), 8);
    // As for the system, the first method's total payback is null.
    EXPECT_TRUE(totals.at(0).toObject().value(QStringLiteral("PaybackTotal")).isNull());
    // One unit and no project rebate: the project pays back with its only system.
    EXPECT_DOUBLE_EQ(presentTotals.value(QStringLiteral("PaybackTotal")).toDouble(),
                     methods.at(2).toObject().value(QStringLiteral("Payback")).toDouble());
}

TEST_F(CliTest, ResultsTableNamesEverySystem)
{
    const TCliRun run =
        Run({QStringLiteral("results"), Write(QStringLiteral("fan.KTRProj"), OneFan),
             QStringLiteral("--defaults")});
    EXPECT_EQ(run.exitCode, 0);
    // The non-ASCII letter survives the code page 1252 file and the UTF-8 output.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Fan \u00c4"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("Inlet Vane")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Project totals")));
}

// Each control code of fans and pumps once, in a project that names its first custom
// control. The command line runs with the custom controls switched off, as the program does.
TEST_F(CliTest, ResultsTableNamesFlowControlsAsTheResultTextsDo)
{
    struct TCase
    {
        int application;
        int flowType;
        const char *name;
    };
    // Application 0 with flow types 0 to 4, then application 1 likewise. An empty name means both
    // the table cell and the texts label are blank.
    const std::vector<TCase> cases = {
        {0, 0, "Inlet Vane"},
        {0, 1, "Outlet Damper"},
        {0, 2, ""}, // switched off: not offered, so not named
        {0, 3, ""},
        {0, 4, "None (Across-the-Line)"},
        {1, 0, "Throttling Valve"},
        {1, 1, ""}, // a pump has no damper
        {1, 2, ""},
        {1, 3, ""},
        {1, 4, "None (Across-the-Line)"},
    };
    // A first custom-control title is named in the file, yet flow types 2 and 3 still come out
    // blank.
    QString text = Head + QStringLiteral("[CUSTOM1 TITLE]\nHeat Recovery\n[PROJECT-TYPE]\n1\n");
    // Every system is named S, so rows are told apart by slot alone.
    for (const TCase &c : cases)
        text += QStringLiteral("[SYSTEM ITEM START]\nAPP=S\nATP=%1\nFLW=%2\nMHP=10\nHPD=24\n"
                               "[SYSTEM ITEM END]\n")
                    .arg(c.application)
                    .arg(c.flowType);
    const QString file = Write(QStringLiteral("controls.KTRProj"), text);
    const TCliRun table = Run({QStringLiteral("results"), file, QStringLiteral("--defaults")});
    ASSERT_EQ(table.exitCode, 0) << table.err.toStdString();
    // The texts command reports the labels as JSON, and for each system the table and texts must
    // agree.
    const TCliRun texts = Run({QStringLiteral("texts"), file, QStringLiteral("--defaults")});
    ASSERT_EQ(texts.exitCode, 0) << texts.err.toStdString();
    const QJsonArray systems = QJsonDocument::fromJson(texts.out.toUtf8())
                                   .object()
                                   .value(QStringLiteral("Systems"))
                                   .toArray();
    ASSERT_EQ(systems.size(), static_cast<qsizetype>(cases.size()));

    const QStringList lines = table.out.split(u'\n');
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase &c = cases[i];
        SCOPED_TRACE(testing::Message() << c.application << '/' << c.flowType);
        // The row prefix is the slot right-justified to 4, two spaces, then the name S; slot 10
        // gives "  10  S ".
        const QString slot = QString::number(i + 1).rightJustified(4) + QStringLiteral("  S ");
        const auto row = std::find_if(lines.begin(), lines.end(), [&slot](const QString &line) {
            return line.startsWith(slot);
        });
        ASSERT_NE(row, lines.end()) << table.out.toStdString();
        // The column after slot, name and application; a longer name pushes the rest of
        // its row along rather than being cut.
        const QString name = QString::fromUtf8(c.name);
        // The flow-type column starts at character 45, padded to 16 and followed by a space, so an
        // empty name must leave 17 blanks there.
        EXPECT_TRUE(row->mid(45).startsWith(name.leftJustified(16) + u' ')) << row->toStdString();
        EXPECT_EQ(name, systems.at(static_cast<qsizetype>(i))
                            .toObject()
                            .value(QStringLiteral("Labels"))
                            .toObject()
                            .value(QStringLiteral("FlowType"))
                            .toString());
    }
}

TEST_F(CliTest, SingleSystemProjectKeepsOnlyItsFirstSystem)
{
    // Project type 0 with three items: only S1 is kept and counted.
    QString text = Head + QStringLiteral("[PROJECT-TYPE]\n0\n");
    for (int i = 1; i <= 3; ++i)
        text += QStringLiteral("[SYSTEM ITEM START]\nAPP=S%1\n[SYSTEM ITEM END]\n").arg(i);
    const TCliRun run =
        Run({QStringLiteral("results"), Write(QStringLiteral("single.KTRProj"), text),
             QStringLiteral("--json"), QStringLiteral("--defaults")});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(root.value(QStringLiteral("ProjectType")).toInt(), 0);
    EXPECT_EQ(root.value(QStringLiteral("SystemCount")).toInt(), 1);
    EXPECT_EQ(root.value(QStringLiteral("Systems"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("SystemName")),
              QJsonValue(QStringLiteral("S1")));
}

// The two older generations, with values the current layout accepts as well.
const QString LegacyInfo =
    QStringLiteral("[INFO]\nAnn Lee\nBuyer\nLee Mills\n1 Main St\n12345\nUSA\n"
                   "555-0100\n555-0101\nann@example.com\nMill Retrofit\n"
                   "Spiral\nCone\n");
// Has no power, currency or application sections, only the info block and the data entries.
const QString OldestGeneration =
    QStringLiteral("[FILE INFO]\nFILE TYPE  : ENERGY FILE 1.00\n") + LegacyInfo +
    QStringLiteral("[DATA ENERGY SAVER]\nP020=A1-01=95;\nP076=A1-01=0.7;\n");
const QString SingleSystemGeneration =
    QStringLiteral(
        "[FILE INFO]\nFILE TYPE  : ENERGY FILE 1.05\n[POWER]\nHP\n[CURRENCY MODE]\n2\n") +
    LegacyInfo +
    QStringLiteral("[APPLICATION]\nPUMP\n[DATA ENERGY SAVER]\nP001=A1-01=20;\nP002=A1-01=6;\n"
                   "P003=A1-01=48;\nP004=A1-01=0.09;\nP005=A1-01=40;\nP006=A1-01=92.5;\n"
                   "P007=A1-01=96.5;\nP009=A1-01=5200;\nP010=A1-01=30;\nP011=A1-01=30;\n"
                   "P012=A1-01=20;\nP013=A1-01=20;\nP014=A1-01=0;\nP015=A1-01=0;\n"
                   "P016=A1-01=0;\nP017=A1-01=0;\nP018=A1-01=0;\nP019=A1-01=0;\n"
                   "P074=A1-01=1.5;\n");

// An unopenable or absent file reads as an empty array, which then fails the byte comparisons.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(CliTest, ConvertWritesOlderGenerationsInTheCurrentLayout)
{
    struct TCase
    {
        const char *name;
        QString text;
        // Not chosen in the oldest files; saving writes a single-system project.
        int typeBefore;
    };
    // Oldest reports ProjectType -1 before conversion and the single-system generation reports 0;
    // both save as 0.
    for (const TCase &c : {TCase{"Oldest", OldestGeneration, -1},
                           TCase{"SingleSystem", SingleSystemGeneration, 0}}) {
        SCOPED_TRACE(c.name);
        // .KTR is used for the legacy input and .KTRProj for the converted output.
        const QString legacy = Write(QString::fromLatin1(c.name) + QStringLiteral(".KTR"), c.text);
        const QString converted = dir_.filePath(QStringLiteral("converted.KTRProj"));
        const QString again = dir_.filePath(QStringLiteral("again.KTRProj"));
        const QString defaults = QStringLiteral("--defaults");

        const TCliRun run =
            Run({QStringLiteral("convert"), legacy, QStringLiteral("-o"), converted, defaults});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
        // A successful convert prints nothing on either stream.
        EXPECT_EQ(run.err, QString());
        const QByteArray bytes = Bytes(converted);
        // The written file has the current header and CR LF ends, whatever the input's generation.
        EXPECT_TRUE(bytes.startsWith("[FILE INFO]\r\nFILE TYPE  : WATTMERE FILE 2.11.00\r\n"));
        EXPECT_TRUE(bytes.contains("\r\n[DIMENSION MODE]\r\n0\r\n[CARBON FOOTPRINT MODE]"));
        // The info block's Spiral ends up as the first custom-control title.
        EXPECT_TRUE(bytes.contains("\r\n[CUSTOM1 TITLE]\r\nSpiral\r\n"));

        // Converting the converted file again must give identical bytes, so the current layout
        // round-trips.
        ASSERT_EQ(Run({QStringLiteral("convert"), converted, QStringLiteral("-o"), again, defaults})
                      .exitCode,
                  0);
        EXPECT_EQ(Bytes(again), bytes);

        const auto results = [&](const QString &file) {
            const TCliRun r =
                Run({QStringLiteral("results"), file, QStringLiteral("--json"), defaults});
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            return QJsonDocument::fromJson(r.out.toUtf8()).object();
        };
        // Results from the legacy file and from its conversion must match in every field except
        // ProjectType, which is set to 0 before comparing.
        QJsonObject before = results(legacy);
        const QJsonObject after = results(converted);
        EXPECT_EQ(before.value(QStringLiteral("ProjectType")).toInt(), c.typeBefore);
        EXPECT_EQ(after.value(QStringLiteral("ProjectType")).toInt(), 0);
        before.insert(QStringLiteral("ProjectType"), 0);
        EXPECT_EQ(before, after);
    }
}

TEST_F(CliTest, FailedConvertLeavesTheOutputAsItWas)
{
    struct TCase
    {
        const char *name;
        QString input;
        // The output's folder exists.
        bool folder;
        // A pattern of the whole error output.
        QString message;
    };
    // In Rejected the input fails to read while an earlier output exists, and that output must
    // keep its content. In NoFolder the output's folder is missing, the message ends in the path
    // and the system's reason, and no file appears.
    const std::vector<TCase> cases = {
        {"Rejected", Head + QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan\n"), true,
         QStringLiteral("ITEM NOT CLOSED ERROR !\n")},
        {"NoFolder", OneFan, false,
         QStringLiteral("File Error\\. [^\n]*out\\.KTRProj: No such file or directory\n")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // An existing output is seeded with "keep me"; otherwise the path points into a folder
        // that is never created.
        const QString out = c.folder
                                ? Write(QStringLiteral("out.KTRProj"), QStringLiteral("keep me"))
                                : dir_.filePath(QStringLiteral("missing/out.KTRProj"));
        const TCliRun run =
            Run({QStringLiteral("convert"),
                 Write(QString::fromLatin1(c.name) + QStringLiteral(".KTR"), c.input),
                 QStringLiteral("-o"), out, QStringLiteral("--defaults")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        // anchoredPattern makes the pattern match the whole error text, not just a part of it.
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(c.message))
                        .match(run.err)
                        .hasMatch())
            << run.err.toStdString();
        if (c.folder)
            EXPECT_EQ(Bytes(out), QByteArray("keep me"));
        else
            EXPECT_FALSE(QFile::exists(out));
        // No temporary file stays behind.
        EXPECT_EQ(QDir(dir_.path()).entryList(QStringList{QStringLiteral("out.KTRProj?*")}),
                  QStringList{});
    }
}

// Gives an empty object when standard output isn't a JSON object, so later lookups fail their
// checks.
QJsonObject ParsedObject(const TCliRun &run)
{
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// The economics of the present system's entry of slot 1 and of the totals.
QJsonObject SystemEconomics(const QJsonObject &root)
{
    // Slot 1 is index 0 of Systems, and the present system is index 2 of Methods.
    return root.value(QStringLiteral("Systems"))
        .toArray()
        .at(0)
        .toObject()
        .value(QStringLiteral("Methods"))
        .toArray()
        .at(2)
        .toObject()
        .value(QStringLiteral("Economics"))
        .toObject();
}

QJsonObject ProjectEconomics(const QJsonObject &root)
{
    // The present method is index 2 of Totals as well.
    return root.value(QStringLiteral("Totals"))
        .toArray()
        .at(2)
        .toObject()
        .value(QStringLiteral("Economics"))
        .toObject();
}

TEST_F(CliTest, ResultsJsonCarriesTheLifeCycleEconomicsOfTheOptions)
{
    const TCliRun run =
        Run({QStringLiteral("results"), Write(QStringLiteral("fan.KTRProj"), OneFan),
             QStringLiteral("--json"), QStringLiteral("--defaults"), QStringLiteral("--years"),
             QStringLiteral("3"), QStringLiteral("--discount"), QStringLiteral("0"),
             QStringLiteral("--escalation"), QStringLiteral("10")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = ParsedObject(run);
    const QJsonObject economics = SystemEconomics(root);
    const QStringList keys = {QStringLiteral("Years"),
                              QStringLiteral("DiscountRate"),
                              QStringLiteral("Escalation"),
                              QStringLiteral("CashFlows"),
                              QStringLiteral("Npv"),
                              QStringLiteral("Irr"),
                              QStringLiteral("DiscountedPayback"),
                              QStringLiteral("LifetimeEnergySavings"),
                              QStringLiteral("LifetimeCo2Savings")};
    // The search starts at the first Economics key, slot 1's present method, since Systems precede
    // Totals in the text. The nine keys must then follow in this order.
    qsizetype previous = run.out.indexOf(QStringLiteral("\"Economics\""));
    for (const QString &key : keys) {
        const qsizetype at = run.out.indexOf(u'"' + key + u'"', previous);
        EXPECT_GT(at, previous) << key.toStdString();
        previous = at;
    }
    EXPECT_EQ(economics.keys().size(), keys.size());
    EXPECT_EQ(economics.value(QStringLiteral("Years")).toInt(), 3);
    EXPECT_EQ(economics.value(QStringLiteral("Escalation")).toDouble(), 10.0);

    // The flows follow from the present system's payback columns.
    const QJsonObject present = root.value(QStringLiteral("Systems"))
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value(QStringLiteral("Methods"))
                                    .toArray()
                                    .at(2)
                                    .toObject();
    const QJsonObject year1 = present.value(QStringLiteral("Columns")).toArray().at(1).toObject();
    // Year 1's savings are energy plus demand savings; the year-0 flow is rebates minus equipment
    // and installation.
    const double savings = year1.value(QStringLiteral("EnergySavingsColumn")).toDouble() +
                           year1.value(QStringLiteral("DemandSavingsColumn")).toDouble();
    const double first = -year1.value(QStringLiteral("EquipmentAndInstallationColumn")).toDouble() +
                         year1.value(QStringLiteral("RebatesColumn")).toDouble();
    const QJsonArray flows = economics.value(QStringLiteral("CashFlows")).toArray();
    // 3 years give 4 flows, year 0 through year 3.
    ASSERT_EQ(flows.size(), 4);
    EXPECT_NEAR(flows.at(0).toDouble(), first, 1e-9);
    EXPECT_LT(first, 0);
    EXPECT_NEAR(flows.at(1).toDouble(), savings, 1e-9);
    // Escalation of 10 % compounds from year 1, so year 3 is savings x 1.1^2 = 1.21.
    EXPECT_NEAR(flows.at(3).toDouble(), savings * 1.21, 1e-9);
    // d = 0: the NPV is the plain sum.
    EXPECT_NEAR(economics.value(QStringLiteral("Npv")).toDouble(), first + savings * 3.31, 1e-6);
    // Lifetime energy savings are the yearly savings times 3, without escalation.
    EXPECT_NEAR(economics.value(QStringLiteral("LifetimeEnergySavings")).toDouble(),
                3 * present.value(QStringLiteral("EnergySavings")).toDouble(), 1e-6);
    EXPECT_TRUE(economics.value(QStringLiteral("Irr")).isDouble());
    // One unit and no project rebate: the project's figures are its system's.
    EXPECT_EQ(ProjectEconomics(root), economics);
}

TEST_F(CliTest, ResultsEconomicsFollowTheUsersSettingsUnlessDefaultsAreAsked)
{
    // Seeds user settings where the program reads them: 20 years and an 8.5 % discount.
    ASSERT_TRUE(QDir().mkpath(ConfigFolder() + QStringLiteral("/CORVANEK")));
    {
        // The store lives only in this block, which ends before any run.
        TReg store(ConfigFolder() + QStringLiteral("/CORVANEK/WMR.conf"));
        store.WriteString("PROGRAM", "ECY", QStringLiteral("20"));
        store.WriteString("PROGRAM", "ECD", QStringLiteral("8.5"));
    }
    const QString file = Write(QStringLiteral("fan.KTRProj"), OneFan);
    const auto economics = [&](const QStringList &options) {
        const TCliRun run =
            Run(QStringList{QStringLiteral("results"), file, QStringLiteral("--json")} + options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return ProjectEconomics(ParsedObject(run));
    };
    const QJsonObject user = economics({});
    EXPECT_EQ(user.value(QStringLiteral("Years")).toInt(), 20);
    EXPECT_EQ(user.value(QStringLiteral("DiscountRate")).toDouble(), 8.5);
    // Escalation is not set in the store, and the run reports 2.0.
    EXPECT_EQ(user.value(QStringLiteral("Escalation")).toDouble(), 2.0);
    // With --defaults the store is ignored: 10 years and 5.0 %.
    const QJsonObject builtIn = economics({QStringLiteral("--defaults")});
    EXPECT_EQ(builtIn.value(QStringLiteral("Years")).toInt(), 10);
    EXPECT_EQ(builtIn.value(QStringLiteral("DiscountRate")).toDouble(), 5.0);
    // A single option overrides just its own value; the discount still comes from the store.
    const QJsonObject overridden = economics({QStringLiteral("--years"), QStringLiteral("7")});
    EXPECT_EQ(overridden.value(QStringLiteral("Years")).toInt(), 7);
    EXPECT_EQ(overridden.value(QStringLiteral("DiscountRate")).toDouble(), 8.5);
}

TEST_F(CliTest, ResultsUseTheUsersSettingsUnlessDefaultsAreAsked)
{
    ASSERT_TRUE(QDir().mkpath(ConfigFolder() + QStringLiteral("/CORVANEK")));
    {
        TReg store(ConfigFolder() + QStringLiteral("/CORVANEK/WMR.conf"));
        // A user CO2 factor of 0.900, for comparison with the built-in 0.705.
        store.WriteString("CARBONFP2", "CBFPCONV1", QStringLiteral("0.900"));
    }
    // The file holds no carbon factors of its own.
    const QString current = Write(QStringLiteral("current.KTRProj"), OneFan);
    const TCliRun user = Run({QStringLiteral("results"), current, QStringLiteral("--json")});
    const TCliRun builtIn = Run({QStringLiteral("results"), current, QStringLiteral("--json"),
                                 QStringLiteral("--defaults")});
    ASSERT_EQ(user.exitCode, 0) << user.err.toStdString();
    ASSERT_EQ(builtIn.exitCode, 0);
    // Each factor prints as its single-precision value at 17 significant digits, so 0.900 shows as
    // 0.89999997615814209.
    EXPECT_TRUE(user.out.contains(QStringLiteral("\"Co2Factor\":0.89999997615814209")))
        << user.out.left(400).toStdString();
    EXPECT_TRUE(builtIn.out.contains(QStringLiteral("\"Co2Factor\":0.70499998331069946")));
}

// A disk that fills up while the file is written: the old file stays as it was, the user
// is told, and no half-written file is left behind.
TEST_F(CliTest, FullDiskLeavesTheOutputAsItWas)
{
    QString project = Head + QStringLiteral("[PROJECT-TYPE]\n1\n");
    // 60 systems make the converted file far larger than the size limit.
    for (int i = 0; i < 60; ++i)
        project += QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan %1\nATP=0\nFLW=0\nMHP=100.0\n"
                                  "MEF=95.0\nSPR=3000\nHPD=24\nDPW=7\nWPY=52\nURT=0.10\n"
                                  "[SYSTEM ITEM END]\n")
                       .arg(i);
    const QString input = Write(QStringLiteral("many.KTRProj"), project);
    const QString out = Write(QStringLiteral("out.KTRProj"), QStringLiteral("keep me"));
    // The folder's file list before the run, used afterwards to show that nothing was added or
    // removed.
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);

    // ulimit counts 512-byte blocks in some shells and kilobytes in others: at most 16 KB,
    // well below the 60 systems' file.
    const TCliRun run = Run(
        {QStringLiteral("convert"), input, QStringLiteral("-o"), out, QStringLiteral("--defaults")},
        8);

    // The failure must be exit 1 with exactly one line of error text beginning "File Error.".
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("File Error. "))) << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    // No temporary file remains and the earlier output is untouched.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), before);
    // Without the limit the same file is written: the limit was what failed.
    EXPECT_EQ(Run({QStringLiteral("convert"), input, QStringLiteral("-o"), out,
                   QStringLiteral("--defaults")})
                  .exitCode,
              0);
}

} // namespace
