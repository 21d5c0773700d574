// A project with a static head through the commands that print results.
#include "CliProcess.h"
#include "common/TestEnvironment.h"
#include "workspace/results/ResultTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A pump with 40 % static head beside the same pump without.
const QString Project = QStringLiteral(
    "[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n"
    "[SYSTEM ITEM START]\nAPP=Lift\nATP=1\nFLW=0\nMHP=50.0\nMEF=94.0\nSPR=4000\nHPD=24\nDPW=7\n"
    "WPY=52\nURT=0.12\nSHS=40\n[SYSTEM ITEM END]\n"
    "[SYSTEM ITEM START]\nAPP=Loop\nATP=1\nFLW=0\nMHP=50.0\nMEF=94.0\nSPR=4000\nHPD=24\nDPW=7\n"
    "WPY=52\nURT=0.12\n[SYSTEM ITEM END]\n");

class StaticHeadCommandsTest : public ::testing::Test
{
protected:
    QJsonArray Systems(const QString &command)
    {
        const QString path = WriteProjectText(dir_, QStringLiteral("head.KTRProj"), Project);
        QStringList arguments = {command, path, QStringLiteral("--defaults")};
        if (command == u"results")
            arguments << QStringLiteral("--json");
        const TCliRun run = RunCli(dir_, arguments, QStringLiteral("en_US.UTF-8"));
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8())
            .object()
            .value(command == u"report-values" ? QStringLiteral("Records")
                                               : QStringLiteral("Systems"))
            .toArray();
    }

    QTemporaryDir dir_;
};

// Only the system with a static head names it; the drive of that system takes more power,
// so it saves less than its twin without.
TEST_F(StaticHeadCommandsTest, ResultsNameTheShareAndFollowIt)
{
    const QJsonArray systems = Systems(QStringLiteral("results"));
    ASSERT_EQ(systems.size(), 2);
    const QJsonObject lift = systems.at(0).toObject();
    const QJsonObject loop = systems.at(1).toObject();
    EXPECT_EQ(lift.value(QStringLiteral("StaticHeadShare")).toInt(), 40);
    EXPECT_FALSE(loop.contains(QStringLiteral("StaticHeadShare")));
    const auto drivePower = [](const QJsonObject &system, int point) {
        return system.value(QStringLiteral("Methods"))
            .toArray()
            .at(0)
            .toObject()
            .value(QStringLiteral("Points"))
            .toArray()
            .at(point - 1)
            .toObject()
            .value(QStringLiteral("ShaftPowerAt"))
            .toDouble();
    };
    // 50 x 0.5 x (0.4 + 0.6 x 0.25) at 50 % flow (point 6), the cube law 50 x 0.125.
    EXPECT_NEAR(drivePower(lift, 6), 13.75, 1e-9);
    EXPECT_NEAR(drivePower(loop, 6), 6.25, 1e-9);
}

TEST_F(StaticHeadCommandsTest, TextsListTheStaticHeadLabelsOnlyWhereThereIsOne)
{
    const QJsonArray systems = Systems(QStringLiteral("texts"));
    ASSERT_EQ(systems.size(), 2);
    const QJsonObject lift = systems.at(0).toObject().value(QStringLiteral("Labels")).toObject();
    const QJsonObject loop = systems.at(1).toObject().value(QStringLiteral("Labels")).toObject();
    EXPECT_EQ(lift.value(StaticHeadLabel::SystemData).toString(), QStringLiteral("40 %"));
    EXPECT_EQ(lift.value(StaticHeadLabel::Calculation).toString(),
              QStringLiteral("Static head: 40 % (drive power follows the system curve)"));
    for (const QString &name : TResultTexts::StaticHeadNames())
        EXPECT_FALSE(loop.contains(name)) << name.toStdString();
    EXPECT_EQ(loop.size(), TResultTexts::Names().size());
}

// The report's system data says where the drive follows a system curve, and at what
// efficiency; for a system without a static head the object prints nothing and is not
// named.
TEST_F(StaticHeadCommandsTest, TheReportNamesTheStaticHeadWhereThereIsOne)
{
    const QJsonArray records = Systems(QStringLiteral("report-values"));
    ASSERT_EQ(records.size(), 2);
    const auto objects = [&records](int i) {
        return records.at(i).toObject().value(QStringLiteral("TextObjects")).toObject();
    };
    EXPECT_EQ(objects(0).value(QStringLiteral("StaticHead_Field")).toString(),
              QStringLiteral("Static Head: 40 % (system curve, pump efficiency constant)"));
    EXPECT_FALSE(objects(1).contains(QStringLiteral("StaticHead_Field")));
}

} // namespace
