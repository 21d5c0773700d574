// --years, --discount and --escalation: every command that shows life-cycle figures takes
// them, and they give the figures that "results --json" gives for the same options.
#include "CliProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fan that pays for itself in a few years.
const QString OneFan = QStringLiteral(
    "[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nPlant\n[POWER]\nHP\n"
    "[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
    "[SYSTEM ITEM START]\nAPP=Fan One\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\nSPR=30000\nHPD=24\n"
    "DPW=7\nWPY=52\nURT=0.10\nCHU=0\n[SYSTEM ITEM END]\n");

// Three years at 7 % discount and no escalation; the export test needs these options to move the
// NPV by more than 1 away from what the defaults give.
const QStringList Options = {QStringLiteral("--years"),      QStringLiteral("3"),
                             QStringLiteral("--discount"),   QStringLiteral("7"),
                             QStringLiteral("--escalation"), QStringLiteral("0")};

// Each test writes OneFan into its own temporary folder and runs every command on that one
// project.
class EconomicsOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        input_ = WriteProjectText(dir_, QStringLiteral("Plant.KTRProj"), OneFan);
    }

    TCliRun Run(const QString &command, const QStringList &arguments) const
    {
        return RunCli(dir_, QStringList{command, input_, QStringLiteral("--defaults")} + arguments,
                      QStringLiteral("en_US.UTF-8"));
    }

    // The project's net present value as "results --json" gives it for `options`.
    double ResultsNpv(const QStringList &options) const
    {
        const TCliRun run =
            Run(QStringLiteral("results"), QStringList{QStringLiteral("--json")} + options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The project's totals of the present system (method 3) against the drive.
        return QJsonDocument::fromJson(run.outBytes)
            .object()
            .value(QStringLiteral("Totals"))
            .toArray()
            .at(2)
            .toObject()
            .value(QStringLiteral("Economics"))
            .toObject()
            .value(QStringLiteral("Npv"))
            .toDouble();
    }

    QTemporaryDir dir_;
    // The project path that SetUp writes, reused by every run of the test.
    QString input_;
};

TEST_F(EconomicsOptionsTest, ExportGivesTheFiguresOfTheOptions)
{
    // Exports to standard output (-o -), whose rows end in CRLF, and reads the NPV from the totals
    // row. The column is found by its header, so the order of the columns does not matter.
    const auto exportedNpv = [&](const QStringList &options) {
        const TCliRun run = Run(QStringLiteral("export"),
                                QStringList{QStringLiteral("-o"), QStringLiteral("-")} + options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList lines = run.out.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), 3); // header, the fan, the totals
        const QStringList header = lines.value(0).split(u',');
        const qsizetype column = header.indexOf(QStringLiteral("Net Present Value ($)"));
        EXPECT_GE(column, 0);
        return lines.value(2).split(u',').value(column).toDouble();
    };
    const double chosen = exportedNpv(Options);
    // The tolerance is one millionth of the value, so the two commands must agree to about six
    // digits; the next check shows that the options change the figure by more than one currency
    // unit.
    EXPECT_NEAR(chosen, ResultsNpv(Options), 1e-6 * std::abs(chosen));
    EXPECT_GT(std::abs(chosen - exportedNpv({})), 1);
}

TEST_F(EconomicsOptionsTest, TheReportShowsTheSettingsOfTheOptions)
{
    // The discount and escalation rates are printed with one decimal, although they were passed as
    // whole numbers.
    const QString settings =
        QStringLiteral("3 years, discount rate 7.0 %, energy price escalation 0.0 % per year");
    const TCliRun values =
        Run(QStringLiteral("report-values"), QStringList{QStringLiteral("--economics")} + Options);
    ASSERT_EQ(values.exitCode, 0) << values.err.toStdString();
    const QJsonObject economics = QJsonDocument::fromJson(values.outBytes)
                                      .object()
                                      .value(QStringLiteral("Economics"))
                                      .toObject();
    EXPECT_EQ(economics.value(QStringLiteral("Economics_Settings")).toString(), settings);
    EXPECT_EQ(economics.value(QStringLiteral("Economics_Project")).toString(),
              QStringLiteral("Plant"));

    // The HTML report goes to standard output and must carry the same settings line.
    const TCliRun html =
        Run(QStringLiteral("report"),
            QStringList{QStringLiteral("--economics"), QStringLiteral("--format"),
                        QStringLiteral("html"), QStringLiteral("-o"), QStringLiteral("-")} +
                Options);
    ASSERT_EQ(html.exitCode, 0) << html.err.toStdString();
    EXPECT_TRUE(html.out.contains(settings));
}

TEST_F(EconomicsOptionsTest, EveryCommandRefusesAValueOutsideItsRange)
{
    // report and export need a file to write to, while results and report-values print; 31 is one
    // above the range the message names.
    const struct
    {
        QString command;
        QString output;
    } commands[] = {
        {QStringLiteral("results"), {}},
        {QStringLiteral("report-values"), {}},
        {QStringLiteral("report"), QStringLiteral("out.pdf")},
        {QStringLiteral("export"), QStringLiteral("out.csv")},
    };
    for (const auto &c : commands) {
        // Names the command in any failure from this pass of the loop.
        SCOPED_TRACE(c.command.toStdString());
        QStringList arguments = {QStringLiteral("--years"), QStringLiteral("31")};
        if (!c.output.isEmpty())
            arguments << QStringLiteral("-o") << dir_.filePath(c.output);
        const TCliRun run = Run(c.command, arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(
            QStringLiteral("--years takes a whole number of years from 1 to 30, not \"31\".")))
            << run.err.toStdString();
    }
}

} // namespace
