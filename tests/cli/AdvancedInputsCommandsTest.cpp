// wattmere-cli --advanced: every command reads the advanced inputs, computes with them and
// shows or writes them; without the option the same project is read as it always was.
#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Advanced = QStringLiteral("--advanced");
const QString Defaults = QStringLiteral("--defaults");

// A 100 HP fan without flow control (across the line), motor, drive motor and drive all
// 100 % efficient. Half of 4000 hours at 80 % flow, half at 50 %, both points at the
// alternate rate; 12 units; drive 20000 and installation 5000 per unit; a demand charge
// of 10 and a demand charge rebate of 20 per kW (or kVA) and a yearly project rebate of 1000.
QString WorkedFan(int demandUnit)
{
    return QStringLiteral(
               "[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[POWER]\nHP\n[CURRENCY MODE]\n1\n"
               "[DIMENSION MODE]\n0\n[DRIVE EFFICIENCY]\n100.0\n[PROJECT-TYPE]\n1\n"
               "[SYSTEM ITEM START]\nAPP=Worked Fan\nATP=0\nINC=5000\nDME=100.0\nSPR=20000\n"
               "PRS=1,1,0,0,0,0,0,0,0,0;\nFTC=80,50,80,70,60,50,40,30,20,10;\n"
               "DTC=50,50,0,0,0,0,0,0,0,0;\nFLW=4\nCHU=%1\nMEF=100.0\nMHP=100.0\nNSY=12\n"
               "HPY=4000\nHSL=1\nART=0.05\nDCH=10.00\nDMR=20.00\nURB=1000.0\nURI=0\nURT=0.10\n"
               "[SYSTEM ITEM END]\n")
        .arg(demandUnit);
}

class AdvancedInputsCommandsTest : public ::testing::Test
{
protected:
    QJsonObject Results(const QString &project, bool advanced) const
    {
        QStringList arguments = {QStringLiteral("results"), project, QStringLiteral("--json"),
                                 Defaults};
        if (advanced)
            arguments << Advanced;
        const TCliRun run = RunCli(dir_, arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }

    static double Number(const QJsonObject &object, const char *name)
    {
        return object.value(QLatin1StringView(name)).toDouble();
    }

    QTemporaryDir dir_;
};

// Worked by hand, per unit, method 1 the drive and method 3 the present system:
//   drive power:   80 %: 100 x 0.8^3 x 0.7457 = 38.17984 kW; 50 %: x 0.5^3 = 9.32125 kW
//   present power: full flow at both points, 100 x 0.7457 = 74.57 kW, at the normal rate
//   hours:         2000 at each point
//   drive cost:    0.05 x 38.17984 = 1.91 and 0.05 x 9.32125 = 0.47 an hour (rounded to
//                  cents): 2000 x (1.91 + 0.47) = 4760
//   present cost:  0.10 x 74.57 = 7.46 an hour: 4000 x 7.46 = 29840
//   cost savings:  29840 - 4760 = 25080
//   demand reduction: the smaller difference, 74.57 - 38.17984 = 36.39016 kW
//     in kVA at the power factor 0.98: 36.39016 / 0.98 = 37.132816326530612
//   demand savings: x 12 months x 10 = 4366.8192 (kW), 4455.9379591836735 (kVA)
//   demand charge rebate: x 20 = 727.8032 (kW), 742.65632653061224 (kVA)
//   total savings:  25080 + 4367 = 29447 (kW), 25080 + 4456 = 29536 (kVA)
//   payback (one-time rebate): (25000 - rebate) / 25080
// Project, 12 units and the yearly project rebate of 1000 (years 1 to 5):
//   total savings 12 x 29447 = 353364 (kW), 12 x 29536 = 354432 (kVA)
//   payback (25000 x 12 - (12 x rebate + 1000)) / (12 x 25080)
//   year 2, cumulated: 12 x (25080 + 4366.8192 + 727.8032 - 25000 + 25080) + 2 x 1000
//                    = 12 x 30254.6224 + 2000 = 365055.4688 (kW)
struct TDemandCase
{
    const char *name;
    int unit;
    double reduction;
    double savings;
    double rebate;
    double totalSavings;
};

class AdvancedEffectsTest : public AdvancedInputsCommandsTest,
                            public ::testing::WithParamInterface<TDemandCase>
{
};

TEST_P(AdvancedEffectsTest, ResultsMatchTheHandWorkedCase)
{
    const TDemandCase &c = GetParam();
    const QString file =
        WriteProjectText(dir_, QStringLiteral("worked.KTRProj"), WorkedFan(c.unit));
    const QJsonObject root = Results(file, true);
    const QJsonObject system = root.value(QStringLiteral("Systems")).toArray().at(0).toObject();
    EXPECT_EQ(system.value(QStringLiteral("NumberOfSystems")).toInt(), 12);
    const QJsonObject present = system.value(QStringLiteral("Methods")).toArray().at(2).toObject();
    const double tolerance = 1e-6;
    EXPECT_NEAR(Number(present, "CostSavings"), 25080, tolerance);
    EXPECT_NEAR(Number(present, "DemandReduction"), 36.39016, tolerance);
    EXPECT_NEAR(Number(present, "DemandSavings"), c.savings, tolerance);
    EXPECT_NEAR(Number(present, "DemandChargeRebateAmount"), c.rebate, tolerance);
    EXPECT_EQ(Number(present, "TotalSavings"), c.totalSavings);
    EXPECT_NEAR(Number(present, "Payback"), (25000 - c.rebate) / 25080, tolerance);
    const QJsonObject drive = system.value(QStringLiteral("Methods")).toArray().at(0).toObject();
    EXPECT_NEAR(Number(drive, "AnnualCost"), 4760, tolerance);

    const QJsonObject totals = root.value(QStringLiteral("Totals")).toArray().at(2).toObject();
    EXPECT_NEAR(Number(totals, "CostSavingsTotal"), 12 * 25080.0, tolerance);
    EXPECT_EQ(Number(totals, "TotalSavingsTotal"), 12 * c.totalSavings);
    EXPECT_NEAR(Number(totals, "PaybackTotal"),
                (12 * 25000.0 - (12 * c.rebate + 1000)) / (12 * 25080.0), tolerance);
    const QJsonArray columns = totals.value(QStringLiteral("Columns")).toArray();
    const double incentive[] = {0, 1000, 1000, 1000, 1000, 1000, 5000};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(Number(columns.at(column).toObject(), "IncentiveRebateColumn"), incentive[column])
            << "column " << column + 1;
    EXPECT_NEAR(Number(columns.at(2).toObject(), "NetCashFlowTotal"),
                12 * (25080 + c.savings + c.rebate - 25000 + 25080) + 2000, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    DemandUnits, AdvancedEffectsTest,
    ::testing::Values(TDemandCase{"kW", 0, 36.39016, 4366.8192, 727.8032, 29447},
                      TDemandCase{"kVA", 1, 37.132816326530612, 4455.9379591836735,
                                  742.65632653061224, 29536}),
    [](const ::testing::TestParamInfo<TDemandCase> &info) { return std::string(info.param.name); });

// Without --advanced the same file is read as the basic set reads it: no demand charge, no
// alternate rate, the usual flow points, no project rebate.
TEST_F(AdvancedInputsCommandsTest, WithoutTheOptionTheAdvancedKeysAreNotRead)
{
    const QString file = WriteProjectText(dir_, QStringLiteral("worked.KTRProj"), WorkedFan(0));
    const QJsonObject root = Results(file, false);
    const QJsonObject present = root.value(QStringLiteral("Systems"))
                                    .toArray()
                                    .at(0)
                                    .toObject()
                                    .value(QStringLiteral("Methods"))
                                    .toArray()
                                    .at(2)
                                    .toObject();
    EXPECT_EQ(Number(present, "DemandSavings"), 0);
    EXPECT_EQ(Number(present, "DemandChargeRebateAmount"), 0);
    const QJsonObject totals = root.value(QStringLiteral("Totals")).toArray().at(2).toObject();
    EXPECT_EQ(Number(totals.value(QStringLiteral("Columns")).toArray().at(6).toObject(),
                     "IncentiveRebateColumn"),
              0);
}

// A cooling tower is read only with --advanced: without it the file is refused, and the
// reader's line is followed by how to read it after all.
TEST_F(AdvancedInputsCommandsTest, ACoolingTowerFileSaysToRunWithTheOption)
{
    QString text = WorkedFan(0);
    text.replace(QStringLiteral("ATP=0\nINC"), QStringLiteral("ATP=2\nINC"));
    const QString file = WriteProjectText(dir_, QStringLiteral("tower.KTRProj"), text);

    const TCliRun basic =
        RunCli(dir_, {QStringLiteral("results"), file, QStringLiteral("--json"), Defaults});
    EXPECT_NE(basic.exitCode, 0);
    EXPECT_EQ(basic.err, QStringLiteral("Application Type Error: LINE 15. The file holds a "
                                        "Cooling Tower system, which is read only with "
                                        "--advanced. Run the command again with --advanced.\n"));
    EXPECT_TRUE(basic.out.isEmpty());

    const TCliRun advanced = RunCli(
        dir_, {QStringLiteral("results"), file, QStringLiteral("--json"), Defaults, Advanced});
    EXPECT_EQ(advanced.exitCode, 0) << advanced.err.toStdString();
}

// One project with advanced values through every command. `marker` is in the command's
// output (standard output, or the file it writes) with --advanced and absent without.
struct TCommandCase
{
    const char *name;
    // "IN" stands for the project (or the exported table for import), "OUT" for the output,
    // "LOG" for a measured log.
    QStringList arguments;
    const char *output; // the file written, or empty for standard output
    const char *marker;
};

class AdvancedCommandsTest : public AdvancedInputsCommandsTest,
                             public ::testing::WithParamInterface<TCommandCase>
{
};

const QString Project =
    QStringLiteral(WATTMERE_PROJECT_TEST_DATA) + QStringLiteral("/advanced-inputs.KTRProj");

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_P(AdvancedCommandsTest, ReadsAndShowsTheAdvancedInputsOnlyWhenAsked)
{
    const TCommandCase &c = GetParam();
    QString input = Project;
    if (c.arguments.first() == u"import") {
        // The table the export writes of the project, advanced columns included.
        input = dir_.filePath(QStringLiteral("systems.csv"));
        const TCliRun run = RunCli(dir_, {QStringLiteral("export"), Project, Defaults, Advanced,
                                          QStringLiteral("-o"), input});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    const QString log = WriteProjectText(dir_, QStringLiteral("log.csv"),
                                         QStringLiteral("Time,Flow\n2026-03-01 00:00,200\n"
                                                        "2026-03-01 00:01,100\n"
                                                        "2026-03-01 00:02,150\n"));
    for (const bool advanced : {true, false}) {
        SCOPED_TRACE(advanced ? "--advanced" : "basic");
        const QString output = dir_.filePath((advanced ? QStringLiteral("advanced-") : QString()) +
                                             QString::fromLatin1(c.output));
        QStringList arguments;
        for (const QString &argument : c.arguments) {
            arguments << (argument == u"IN"    ? input
                          : argument == u"OUT" ? output
                          : argument == u"LOG" ? log
                                               : argument);
        }
        arguments << Defaults;
        if (advanced)
            arguments << Advanced;
        const TCliRun run = RunCli(dir_, arguments, QStringLiteral("en_US.UTF-8"));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray shown = *c.output == 0 ? run.out.toUtf8() : ReadBytes(output);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.contains(c.marker), advanced) << c.marker;
    }
}

// Markers: the pump's demand savings ($ 1,675 a unit, $ 20,102 for its 12 units), the
// project's demand savings ($ 32,917), its demand charge (14.75) and the pump's
// per-system incentive.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, AdvancedCommandsTest,
    ::testing::Values(TCommandCase{"results",
                                   {QStringLiteral("results"), QStringLiteral("IN")},
                                   "",
                                   "Total savings:   2295702"},
                      TCommandCase{"texts",
                                   {QStringLiteral("texts"), QStringLiteral("IN")},
                                   "",
                                   "\"Tot_Demand_Saved\":\"$ 20,102\""},
                      TCommandCase{"report_values",
                                   {QStringLiteral("report-values"), QStringLiteral("IN")},
                                   "",
                                   "\"Summary_Page_Demand_Savings_Per_Year_Label\":\"$ 32,917\""},
                      TCommandCase{"report",
                                   {QStringLiteral("report"), QStringLiteral("IN"),
                                    QStringLiteral("-o"), QStringLiteral("OUT")},
                                   "report.html",
                                   "$ 1,675"},
                      TCommandCase{"convert",
                                   {QStringLiteral("convert"), QStringLiteral("IN"),
                                    QStringLiteral("-o"), QStringLiteral("OUT")},
                                   "converted.KTRProj",
                                   "DCH=14.75\r\n"},
                      TCommandCase{"export",
                                   {QStringLiteral("export"), QStringLiteral("IN"),
                                    QStringLiteral("-o"), QStringLiteral("OUT")},
                                   "systems.csv",
                                   ",ART,DCH,DMR,"},
                      TCommandCase{"import",
                                   {QStringLiteral("import"), QStringLiteral("IN"),
                                    QStringLiteral("-o"), QStringLiteral("OUT")},
                                   "imported.KTRProj",
                                   "DCH=14.75\r\n"},
                      TCommandCase{"duty_cycle",
                                   {QStringLiteral("duty-cycle"), QStringLiteral("LOG"),
                                    QStringLiteral("--apply"), QStringLiteral("IN"),
                                    QStringLiteral("--system"), QStringLiteral("1"),
                                    QStringLiteral("-o"), QStringLiteral("OUT")},
                                   "measured.KTRProj",
                                   "DCH=14.75\r\n"}),
    [](const ::testing::TestParamInfo<TCommandCase> &info) {
        return std::string(info.param.name);
    });

} // namespace
