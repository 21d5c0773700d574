// The outputs of the sample project that are checked to the character elsewhere: the
// result texts and chart data, the report's values and the HTML report. Any change to them
// fails here first; an intended change is taken over with WATTMERE_UPDATE_GOLDEN=1.
#include "CliProcess.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Sample =
    QStringLiteral(WATTMERE_PROJECT_TEST_DATA) + QStringLiteral("/sample-multi-system.KTRProj");

bool UpdateGolden()
{
    return qEnvironmentVariable("WATTMERE_UPDATE_GOLDEN") == u"1";
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report prints the day it was made; the golden file holds a mark in its place.
QByteArray WithoutToday(QByteArray bytes, const QList<QDate> &days)
{
    // The run's locale is en_US, whose short format is the one the report uses.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (const QDate &day : days)
        bytes.replace(locale.toString(day, QLocale::ShortFormat).toUtf8(), "[Date]");
    return bytes;
}

struct TGolden
{
    const char *name;
    QStringList arguments;
    // Written to this file rather than to standard output.
    QString file;
};

class GoldenOutputsTest : public ::testing::TestWithParam<TGolden>
{
};

TEST_P(GoldenOutputsTest, SampleProjectGivesTheGoldenOutput)
{
    const TGolden &golden = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList arguments = golden.arguments;
    arguments << Sample << QStringLiteral("--defaults");
    if (!golden.file.isEmpty())
        arguments << QStringLiteral("-o") << dir.filePath(golden.file);

    const QDate before = QDate::currentDate();
    const TCliRun run = RunCli(dir, arguments, QStringLiteral("en_US.UTF-8"));
    const QDate after = QDate::currentDate();
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray output = WithoutToday(
        golden.file.isEmpty() ? run.out.toUtf8() : ReadBytes(dir.filePath(golden.file)),
        {before, after});
    ASSERT_FALSE(output.isEmpty());

    const QString path =
        QStringLiteral(WATTMERE_CLI_GOLDEN) + u'/' + QString::fromLatin1(golden.name) +
        (golden.file.isEmpty() ? QStringLiteral(".json") : u'.' + QFileInfo(golden.file).suffix());
    if (UpdateGolden()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(output);
        GTEST_SKIP() << "golden file rewritten";
    }
    const QByteArray expected = ReadBytes(path);
    ASSERT_FALSE(expected.isEmpty()) << "missing golden file; run with WATTMERE_UPDATE_GOLDEN=1";
    EXPECT_TRUE(output == expected) << "differs from " << path.toStdString()
                                    << "; run with WATTMERE_UPDATE_GOLDEN=1 if the change is meant";
}

INSTANTIATE_TEST_SUITE_P(
    SampleProject, GoldenOutputsTest,
    ::testing::Values(TGolden{"texts", {QStringLiteral("texts")}, {}},
                      TGolden{"report-values", {QStringLiteral("report-values")}, {}},
                      TGolden{"report", {QStringLiteral("report")}, QStringLiteral("report.html")}),
    [](const ::testing::TestParamInfo<TGolden> &info) {
        QString name = QString::fromLatin1(info.param.name);
        name.remove(u'-');
        return name.toStdString();
    });

} // namespace
