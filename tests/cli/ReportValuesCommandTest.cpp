/*
 * Runs the command-line tool's report-values command as a child process over project texts the
 * tests write, and checks the JSON it prints. The fixture writes the project into its temporary
 * folder and runs it with --defaults and a US English locale. It keeps the parsed records only
 * when the output's root object has "Records" as its single key. One test checks that each record
 * has its slot and carries every report variable and text object as a string, in table order, with
 * selected formatted values. Other tests cover the layout options, rate decimals and a project
 * without systems, through exit codes and stderr.
 */
#include "CliProcess.h"
#include "common/TestEnvironment.h"
#include "reports/model/ReportTextObjects.h"
#include "reports/model/ReportVariables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One run's exit code, raw stdout and stderr, and its records; records stays empty unless stdout
// parses to an object whose only key is "Records", so a size assertion also catches malformed or
// extra output.
struct TReportValuesRun
{
    int exitCode = -1;
    QString out;
    QString err;
    QJsonArray records;
};

// Runs "wattmere-cli report-values" on a project written by the test, with the settings
// store in a folder of the test and built-in settings unless told otherwise.
class ReportValuesCommandTest : public ::testing::Test
{
protected:
    // Every call writes the same file name in the fixture folder, so a second call in one test
    // overwrites the first project; extra options go after --defaults.
    TReportValuesRun Run(const QString &text, const QStringList &options = {}) const
    {
        const QString path = WriteProjectText(dir_, QStringLiteral("Plant A.KTRProj"), text);
        const TCliRun cli = RunCli(
            dir_,
            QStringList{QStringLiteral("report-values"), path, QStringLiteral("--defaults")} +
                options,
            QStringLiteral("en_US.UTF-8"));
        TReportValuesRun run;
        run.exitCode = cli.exitCode;
        run.out = cli.out;
        run.err = cli.err;
        // Output that is not JSON gives a null document whose object() is empty, so its keys never
        // match and records stays empty.
        const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
        if (root.keys() == QStringList{QStringLiteral("Records")})
            run.records = root.value(QStringLiteral("Records")).toArray();
        return run;
    }

    QTemporaryDir dir_;
};

// Walks record, then "Variables", then the name; a missing name or a non-string value comes back
// as an empty QString through toString(), which the "Unknown" row of the main test depends on.
QString Variable(const TReportValuesRun &run, int record, const char *name)
{
    return run.records.at(record)
        .toObject()
        .value(QStringLiteral("Variables"))
        .toObject()
        .value(QLatin1StringView(name))
        .toString();
}

// Same walk as Variable but under "TextObjects".
QString TextObject(const TReportValuesRun &run, int record, const char *name)
{
    return run.records.at(record)
        .toObject()
        .value(QStringLiteral("TextObjects"))
        .toObject()
        .value(QLatin1StringView(name))
        .toString();
}

// A pump in slot 1 and a fan in slot 2: the systems tree lists fans first.
const QString TwoSystems = QStringLiteral(
    "[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nPlant\n[POWER]\nHP\n"
    "[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
    "[SYSTEM ITEM START]\nAPP=Pump One\nATP=1\nFLW=0\nMHP=20.0\nMEF=90.0\nSPR=2000\nHPD=8\n"
    "DPW=5\nWPY=50\nURT=0.10\nCHU=0\n[SYSTEM ITEM END]\n"
    "[SYSTEM ITEM START]\nAPP=Fan Two\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\nSPR=3000\nHPD=24\n"
    "DPW=7\nWPY=52\nURT=0.10\nCHU=0\n[SYSTEM ITEM END]\n");

TEST_F(ReportValuesCommandTest, PrintsEveryVariableAndTextObjectOfEveryRecordInReportOrder)
{
    const TReportValuesRun run = Run(TwoSystems);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    ASSERT_EQ(run.records.size(), 2);

    const QStringList variables = ReportVariableNames();
    const QStringList objects = ReportTextObjectNames();
    // The fan in slot 2 is reported first, so record 0 carries slot 2 and record 1 carries slot 1.
    const int reportOrder[] = {2, 1};
    // previous is not reset between records, so every name of record 1 must appear in the raw text
    // after all names of record 0.
    qsizetype previous = 0;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const QJsonObject record = run.records.at(k).toObject();
        // QJsonObject::keys() is sorted alphabetically, so this list is in sorted order and says
        // nothing about the order of the output.
        EXPECT_EQ(record.keys(),
                  (QStringList{QStringLiteral("Record"), QStringLiteral("Slot"),
                               QStringLiteral("TextObjects"), QStringLiteral("Variables")}));
        EXPECT_EQ(record.value(QStringLiteral("Record")), QJsonValue(k));
        EXPECT_EQ(record.value(QStringLiteral("Slot")), QJsonValue(reportOrder[k]));
        // Every name once, as a text, in the order of its table.
        const QJsonObject values = record.value(QStringLiteral("Variables")).toObject();
        EXPECT_EQ(values.size(), variables.size());
        for (const QString &name : variables) {
            EXPECT_TRUE(values.value(name).isString()) << name.toStdString();
            // Order can only be checked in the raw text, because the parsed object sorts its keys;
            // each name is searched as "name": from the last match onward, and the strict
            // greater-than also fails on a missing name (-1).
            const qsizetype at = run.out.indexOf(u'"' + name + QStringLiteral("\":"), previous);
            EXPECT_GT(at, previous) << name.toStdString();
            previous = at;
        }
        const QJsonObject texts = record.value(QStringLiteral("TextObjects")).toObject();
        EXPECT_EQ(texts.size(), objects.size());
        for (const QString &name : objects)
            EXPECT_TRUE(texts.value(name).isString()) << name.toStdString();
    }

    // Expected strings per record and name; for the pump, 8 hours × 5 days × 50 weeks gives the
    // 2,000 hours shown.
    const struct
    {
        int record;
        const char *name;
        const char *text;
    } expected[] = {
        {0, "System_Id01", "Fan Two"},
        {0, "Application_Field01", "Fan System"},
        {0, "System_Id03", "Inlet Vane"},
        {0, "Field_MotorData02", "100 HP"},
        {0, "Field_DriveData01", "$ 3,000"},
        {0, "Field_Operation01", "24 Hours"},
        {0, "Field_TotalHours", "8,760 Hours/Year"},
        {0, "Field_Savings01", "8,760 Hrs"},
        {0, "Field_Flow100", "100 %"},
        {0, "Field_Rate100", "B"},
        {0, "Label_PresentSystem", "Present System:"},
        {1, "System_Id01", "Pump One"},
        {1, "System_Id03", "Throttling Valve"},
        {1, "Field_Operation02", "5 Days"},
        {1, "Field_TotalHours", "2,000 Hours/Year"},
        {1, "Field_Savings01", "2,000 Hrs"},
        {1, "Unknown", ""},
    };
    for (const auto &e : expected)
        EXPECT_EQ(Variable(run, e.record, e.name), QLatin1StringView(e.text))
            << e.record << " " << e.name;
    // Project-wide text objects repeat on every record; the equipment cost of $ 5,000 equals the
    // two systems' SPR values, 3000 + 2000.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(TextObject(run, k, "Project_Name_Field"), QStringLiteral("Plant"));
        // Two systems: no utility incentive line.
        EXPECT_EQ(TextObject(run, k, "Summury_Page_Utility_Incentive_Label"), QString());
        EXPECT_EQ(TextObject(run, k, "fmvSummary_EquipmentCost"), QStringLiteral("$ 5,000"));
    }
}

TEST_F(ReportValuesCommandTest, SummaryPageEndsTheRunAfterItsFirstRecord)
{
    // With --summary the run stops after one record, and that record is the first in report order,
    // the fan in slot 2.
    const TReportValuesRun summary = Run(TwoSystems, {QStringLiteral("--summary")});
    ASSERT_EQ(summary.exitCode, 0) << summary.err.toStdString();
    ASSERT_EQ(summary.records.size(), 1);
    EXPECT_EQ(summary.records.at(0).toObject().value(QStringLiteral("Slot")), QJsonValue(2));

    // --full together with --no-charts still yields both records.
    const TReportValuesRun full =
        Run(TwoSystems, {QStringLiteral("--full"), QStringLiteral("--no-charts")});
    ASSERT_EQ(full.exitCode, 0) << full.err.toStdString();
    EXPECT_EQ(full.records.size(), 2);
}

TEST_F(ReportValuesCommandTest, RefusesLayoutOptionsThatCannotBeReported)
{
    const struct
    {
        QStringList options;
        const char *message;
    } cases[] = {
        {{QStringLiteral("--summary"), QStringLiteral("--full")},
         "Choose either --summary or --full."},
        {{QStringLiteral("--no-system-data"), QStringLiteral("--no-charts")},
         "At least one report section has to be selected."},
        {{QStringLiteral("--charts"), QStringLiteral("2,7")},
         "Charts must be numbers from 1 to 6 separated by commas: 2,7"},
        {{QStringLiteral("--charts"), QStringLiteral("")},
         "Charts must be numbers from 1 to 6 separated by commas: "},
    };
    // Each refusal must exit with 2, print its message followed by a newline at the start of
    // stderr, and write nothing to stdout; an empty --charts value is refused too, with the
    // message ending after the colon.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const TReportValuesRun run = Run(TwoSystems, c.options);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QLatin1StringView(c.message) + u'\n'))
            << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
}

// A rate shows two decimals unless the file gives it more, up to four.
TEST_F(ReportValuesCommandTest, RatesShowTheirDecimals)
{
    const struct
    {
        const char *file;
        const char *shown;
    } cases[] = {
        {"0.1", "$ 0.10"},
        {"0.087", "$ 0.087"},
        {"0.0873", "$ 0.0873"},
        {"0.08734", "$ 0.0873"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // The same text goes into both URT and ART; 0.1 is padded to "$ 0.10", and 0.08734 is cut
        // to four decimals, "$ 0.0873".
        const QString rate = QLatin1StringView(c.file);
        const TReportValuesRun run =
            Run(QStringLiteral("[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\n"
                               "Plant\n[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n"
                               "[PROJECT-TYPE]\n1\n[SYSTEM ITEM START]\nAPP=Fan\nATP=0\n"
                               "FLW=0\nMHP=20.0\nMEF=90.0\nURT=%1\nART=%1\n"
                               "[SYSTEM ITEM END]\n")
                    .arg(rate),
                {QStringLiteral("--advanced")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_EQ(run.records.size(), 1);
        const QLatin1StringView shown(c.shown);
        EXPECT_EQ(Variable(run, 0, "Field_UtilityData01"), shown);
        EXPECT_EQ(Variable(run, 0, "Field_UtilityData02"), shown);
        EXPECT_EQ(TextObject(run, 0, "Summary_Page_Base_Rate_Label"), shown);
        EXPECT_EQ(TextObject(run, 0, "Summary_Page_Alternate_Rate_Label"), shown);
    }
}

TEST_F(ReportValuesCommandTest, ProjectWithoutSystemsIsNotReported)
{
    const TReportValuesRun run = Run(QStringLiteral(
        "[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nPlant\n[PROJECT-TYPE]\n1\n"));
    // A project without systems exits with 1, not the 2 used for refused options.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("Project does not contain any systems.\n"));
    EXPECT_EQ(run.out, QString());
}

} // namespace
