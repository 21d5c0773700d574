/*
 * Runs the command-line tool's texts command as a child process on project texts the tests write,
 * and checks the JSON it prints for each system: labels, colours, charts and slot. The fixture
 * writes project.KTRProj into its temporary folder, runs it with a chosen locale and, by default,
 * --defaults, and parses stdout into a root object. The helpers SystemOf and Label pick one system
 * or one of its labels out of that root and yield empty values when it is absent. The tests cover
 * label order and chart shape, the formatting of numbers in US and German locales, and the effect
 * of the step-2 rate. They also cover the error printed for a rejected file.
 */
#include "CliProcess.h"
#include "common/TestEnvironment.h"
#include "workspace/results/ResultTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// root is an empty object whenever stdout is not a JSON object, as in the failing run.
struct TTextsRun
{
    int exitCode = -1;
    QString out;
    QString err;
    QJsonObject root;
};

// Runs "wattmere-cli texts" on a project written by the test, with the settings store in
// a folder of the test and the locale of `locale`.
class TextsCommandTest : public ::testing::Test
{
protected:
    // more replaces the default list entirely, so a caller passing its own options loses
    // --defaults unless it repeats it.
    TTextsRun Run(const QString &text, const QString &locale = QStringLiteral("en_US.UTF-8"),
                  const QStringList &more = {QStringLiteral("--defaults")}) const
    {
        const QString path = WriteProjectText(dir_, QStringLiteral("project.KTRProj"), text);
        const TCliRun cli = RunCli(dir_, QStringList{QStringLiteral("texts"), path} + more, locale);
        TTextsRun run;
        run.exitCode = cli.exitCode;
        run.out = cli.out;
        run.err = cli.err;
        run.root = QJsonDocument::fromJson(run.out.toUtf8()).object();
        return run;
    }

    QTemporaryDir dir_;
};

// Picks system i from "Systems"; an index past the end gives an undefined value, which converts to
// an empty object.
QJsonObject SystemOf(const TTextsRun &run, int i)
{
    return run.root.value(QStringLiteral("Systems")).toArray().at(i).toObject();
}

QString Label(const TTextsRun &run, int i, const char *name)
{
    return SystemOf(run, i)
        .value(QStringLiteral("Labels"))
        .toObject()
        .value(QString::fromLatin1(name))
        .toString();
}

const QString Head = QStringLiteral(
    "[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nPlant\n[POWER]\nHP\n"
    "[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n");

// A 100 HP fan with inlet vanes running all year, and a pump whose own rate differs
// from the project's step-2 rate (the last system's).
QString TwoSystems(const QString &pumpRate)
{
    // The pump has no APP line, so it is shown as "<No Name>: 002"; pumpRate becomes its URT
    // value, while the fan keeps 0.20.
    return Head +
           QStringLiteral(
               "[SYSTEM ITEM START]\nAPP=Supply Fan\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\n"
               "SPR=3000\nCAT=AFD-75\nHPD=24\nDPW=7\nWPY=52\nURT=0.20\nCHU=0\n[SYSTEM ITEM END]\n"
               "[SYSTEM ITEM START]\nATP=1\nFLW=0\nMHP=20.0\nMEF=90.0\nSPR=2000\nCAT=AFD-10\n"
               "HPD=8\nDPW=5\nWPY=50\nURT=") +
           pumpRate + QStringLiteral("\nCHU=0\n[SYSTEM ITEM END]\n");
}

TEST_F(TextsCommandTest, PrintsEveryLabelColourAndChartOfEverySystem)
{
    const TTextsRun run = Run(TwoSystems(QStringLiteral("0.20")));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.root.keys(), QStringList{QStringLiteral("Systems")});
    const QJsonArray systems = run.root.value(QStringLiteral("Systems")).toArray();
    ASSERT_EQ(systems.size(), 2);

    // Kept in sorted order, because keys() returns the keys sorted.
    const QStringList systemKeys = {QStringLiteral("Charts"), QStringLiteral("Colors"),
                                    QStringLiteral("Labels"), QStringLiteral("Slot")};
    const QStringList chartNames = {
        QStringLiteral("Co2Chart"),      QStringLiteral("DutyChart3"),
        QStringLiteral("PaybackChart1"), QStringLiteral("PaybackChart2"),
        QStringLiteral("PowerChart1"),   QStringLiteral("PowerChart2"),
        QStringLiteral("SaveChart")};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject system = systems.at(i).toObject();
        EXPECT_EQ(system.keys(), systemKeys);
        EXPECT_EQ(system.value(QStringLiteral("Slot")).toInt(), i + 1);

        // Every label under its design name, in the order of the results table.
        const QJsonObject labels = system.value(QStringLiteral("Labels")).toObject();
        const QStringList &expected = TResultTexts::Names();
        EXPECT_EQ(labels.size(), expected.size());
        // The search starts at this system's "Slot" text, and each label name must then be found
        // after the previous one, which checks the order of the raw output.
        qsizetype previous = run.out.indexOf(QStringLiteral("\"Slot\":%1").arg(i + 1));
        for (const QString &name : expected) {
            EXPECT_TRUE(labels.value(name).isString()) << name.toStdString();
            // No label may read "N/A" for either system.
            EXPECT_NE(labels.value(name).toString(), QStringLiteral("N/A")) << name.toStdString();
            const qsizetype at = run.out.indexOf(u'"' + name + QStringLiteral("\":"), previous);
            EXPECT_GT(at, previous) << name.toStdString();
            previous = at;
        }

        const QJsonObject colors = system.value(QStringLiteral("Colors")).toObject();
        // Exactly two colour keys, each either "blue" or "red".
        EXPECT_EQ(colors.keys(), (QStringList{QStringLiteral("PaybackLabel02"),
                                              QStringLiteral("PaybackLabel023")}));
        for (const QJsonValue colour : colors)
            EXPECT_TRUE(colour == QJsonValue(QStringLiteral("blue")) ||
                        colour == QJsonValue(QStringLiteral("red")));

        const QJsonObject charts = system.value(QStringLiteral("Charts")).toObject();
        EXPECT_EQ(charts.keys(), chartNames);
        for (const QString &name : chartNames) {
            SCOPED_TRACE(name.toStdString());
            const QJsonObject chart = charts.value(name).toObject();
            EXPECT_EQ(
                chart.keys(),
                (QStringList{QStringLiteral("BarWidthPercent"), QStringLiteral("LeftAxisTitle"),
                             QStringLiteral("Series"), QStringLiteral("Title")}));
            EXPECT_TRUE(chart.value(QStringLiteral("BarWidthPercent")).isDouble());
            const QJsonArray series = chart.value(QStringLiteral("Series")).toArray();
            // ASSERT ends the whole test on the first chart with no series, because the checks
            // below need at least one series.
            ASSERT_FALSE(series.isEmpty());
            for (const QJsonValue s : series) {
                EXPECT_EQ(s.toObject().keys(),
                          (QStringList{QStringLiteral("Name"), QStringLiteral("Points")}));
                for (const QJsonValue point :
                     s.toObject().value(QStringLiteral("Points")).toArray())
                    EXPECT_EQ(point.toArray().size(), 2);
            }
        }
    }

    // The fan: ten levels of the standard duty cycle, nine of them with time (33 % is for
    // ten bars, 30 % for nine).
    EXPECT_EQ(Label(run, 0, "SystemIdLabel"), QStringLiteral("Supply Fan"));
    // The fan's ATP=0 with FLW=0 reads "Inlet Vane", and the pump's ATP=1 with FLW=0 reads
    // "Throttling Valve".
    EXPECT_EQ(Label(run, 0, "FlowType"), QStringLiteral("Inlet Vane"));
    EXPECT_EQ(Label(run, 0, "Opr_Hours"), QStringLiteral("8,760 Hrs"));
    EXPECT_EQ(Label(run, 0, "Equipment_Cost"), QStringLiteral("$ 3,000"));
    EXPECT_EQ(Label(run, 1, "SystemIdLabel"), QStringLiteral("<No Name>: 002"));
    EXPECT_EQ(Label(run, 1, "FlowType"), QStringLiteral("Throttling Valve"));
    // 8 hours × 5 days × 50 weeks gives 2,000 hours.
    EXPECT_EQ(Label(run, 1, "Opr_Hours"), QStringLiteral("2,000 Hrs"));
    EXPECT_EQ(Label(run, 1, "lblApplTypeAggr_NumbOfSyst_Valu"), QStringLiteral("1"));
    const QJsonObject power = SystemOf(run, 0)
                                  .value(QStringLiteral("Charts"))
                                  .toObject()
                                  .value(QStringLiteral("PowerChart1"))
                                  .toObject();
    EXPECT_EQ(power.value(QStringLiteral("Title")).toString(),
              QStringLiteral("Power Required: Supply Fan"));
    EXPECT_EQ(power.value(QStringLiteral("LeftAxisTitle")).toString(),
              QStringLiteral("Power (kW)"));
    EXPECT_EQ(power.value(QStringLiteral("BarWidthPercent")).toInt(), 30);
    const QJsonArray series = power.value(QStringLiteral("Series")).toArray();
    // The trailing space is part of the expected series name.
    EXPECT_EQ(series.at(0).toObject().value(QStringLiteral("Name")).toString(),
              QStringLiteral("Inlet Vane "));
    EXPECT_EQ(series.at(1).toObject().value(QStringLiteral("Name")).toString(),
              QStringLiteral("Adjustable Frequency Drive"));
    EXPECT_EQ(series.at(0).toObject().value(QStringLiteral("Points")).toArray().size(), 9);
    const QJsonObject projectPayback = SystemOf(run, 1)
                                           .value(QStringLiteral("Charts"))
                                           .toObject()
                                           .value(QStringLiteral("PaybackChart2"))
                                           .toObject();
    EXPECT_EQ(projectPayback.value(QStringLiteral("Title")).toString(),
              QStringLiteral("Simple Payback: Plant"));
    EXPECT_EQ(projectPayback.value(QStringLiteral("LeftAxisTitle")).toString(),
              QStringLiteral("\tSavings ($)"));
}

// Step 4 of a multi-system project shows each system with the project's step-2 values,
// which opening takes from the file's last system: the fan is shown at the pump's rate.
TEST_F(TextsCommandTest, SystemsAreShownWithTheStepTwoValues)
{
    const TTextsRun same = Run(TwoSystems(QStringLiteral("0.20")));
    const TTextsRun other = Run(TwoSystems(QStringLiteral("0.10")));
    ASSERT_EQ(same.exitCode, 0);
    ASSERT_EQ(other.exitCode, 0);
    const QString atTwenty = Label(same, 0, "Energy_Saved");
    const QString atTen = Label(other, 0, "Energy_Saved");
    EXPECT_NE(atTwenty, atTen);
    // Twice the rate, about twice the savings.
    const double twenty = atTwenty.mid(2).remove(u',').toDouble();
    const double ten = atTen.mid(2).remove(u',').toDouble();
    EXPECT_NEAR(twenty / ten, 2.0, 0.01);
}

TEST_F(TextsCommandTest, NumbersFollowTheLocaleOfTheEnvironment)
{
    // de_DE groups with dots and writes decimals with a comma, as the expected texts show.
    const TTextsRun run = Run(TwoSystems(QStringLiteral("0.20")), QStringLiteral("de_DE.UTF-8"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(Label(run, 0, "Opr_Hours"), QStringLiteral("8.760 Hrs"));
    EXPECT_EQ(Label(run, 0, "Equipment_Cost"), QStringLiteral("$ 3.000"));
    EXPECT_TRUE(Label(run, 0, "Co2LabelMain").endsWith(QStringLiteral(" at 0,705 of CO2/Lbs")));
}

TEST_F(TextsCommandTest, ARejectedFileIsReportedAsCheckDoes)
{
    const TTextsRun run =
        Run(Head + QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan\nATP=0\n"
                                  "DTC=50,60,0,0,0,0,0,0,0,0;\n[SYSTEM ITEM END]\n"));
    // A file the reader rejects exits with 1, prints nothing on stdout and gives the same message
    // as the check command.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // The DTC line is the 16th line: 12 header lines, then the start marker, APP and ATP on 13 to
    // 15.
    EXPECT_EQ(run.err, QStringLiteral("Flow Time Error: LINE 16.\n"));
}

} // namespace
