// The plain-text results: how a payback that never comes reads.
#include "CliProcess.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A fan that always runs at full flow: the drive only adds its losses, so it never pays
// for itself.
const QString FullFlowFan = QStringLiteral(
    "[FILE INFO]\nFILE TYPE  : WATTMERE FILE 2.11.00\n[PROJECT]\nPlant\n[POWER]\nHP\n"
    "[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
    "[SYSTEM ITEM START]\nAPP=Full Flow Fan\nATP=0\nFLW=0\nMHP=100.0\nMEF=95.0\nSPR=3000\n"
    "HPD=24\nDTC=100,0,0,0,0,0,0,0,0,0;\nDPW=7\nWPY=52\nURT=0.10\nCHU=0\n[SYSTEM ITEM END]\n");

TEST(ResultsTableTest, APaybackThatNeverComesReadsNever)
{
    QTemporaryDir dir;
    const TCliRun run =
        RunCli(dir, {QStringLiteral("results"),
                     WriteProjectText(dir, QStringLiteral("full.KTRProj"), FullFlowFan),
                     QStringLiteral("--defaults")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(run.out.contains(QStringLiteral("\n  Payback:         never\n")))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("never years")));
}

} // namespace
