#include "CliProcess.h"
#include "workspace/model/SystemsCsv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs wattmere-cli with the built-in settings and a settings store inside the test's folder.
class PortfolioCommandsTest : public ::testing::Test
{
protected:
    TCliRun Run(const QStringList &arguments) const
    {
        return RunCli(dir_, arguments + QStringList{QStringLiteral("--defaults")});
    }

    QString Write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString Path(const QString &name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(PortfolioCommandsTest, ImportThenExportGivesOneRowPerSystemAndTotals)
{
    const QString survey =
        Write(QStringLiteral("survey.csv"),
              "Name;Type;Power;Efficiency\r\nF1;Fan;7,5;91\r\nP1;Pump;15;92\r\n");
    const QString project = Path(QStringLiteral("site.KTRProj"));
    ASSERT_EQ(Run({QStringLiteral("import"), survey, QStringLiteral("-o"), project}).exitCode, 0);
    const QString results = Path(QStringLiteral("results.csv"));
    ASSERT_EQ(Run({QStringLiteral("export"), project, QStringLiteral("-o"), results}).exitCode, 0);

    QFile file(results);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TCsvTable table;
    QString error;
    ASSERT_TRUE(ParseCsv(QString::fromUtf8(file.readAll()), table, error));
    ASSERT_EQ(table.rows.size(), 4);
    EXPECT_EQ(table.rows.at(1).first(), QStringLiteral("F1"));
    EXPECT_EQ(table.rows.at(2).first(), QStringLiteral("P1"));
    EXPECT_EQ(table.rows.at(3).first(), QStringLiteral("Total"));

    // Appending the same survey doubles the systems.
    const QString both = Path(QStringLiteral("both.KTRProj"));
    ASSERT_EQ(Run({QStringLiteral("import"), survey, QStringLiteral("--into"), project,
                   QStringLiteral("-o"), both})
                  .exitCode,
              0);
    QFile bothFile(both);
    ASSERT_TRUE(bothFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(bothFile.readAll().count("[SYSTEM ITEM START]"), 4);
}

TEST_F(PortfolioCommandsTest, ABadCellWritesNothing)
{
    const QString survey = Write(QStringLiteral("survey.csv"), "Name,Power\nF1,10\nF2,9000\n");
    const QString project = Path(QStringLiteral("site.KTRProj"));
    const TCliRun run = Run({QStringLiteral("import"), survey, QStringLiteral("-o"), project});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Motor Power Error: ROW 3, COLUMN 2.")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(project));
}

TEST_F(PortfolioCommandsTest, ExportRefusesAnOutputThatIsNeitherCsvNorXlsx)
{
    const QString project = Write(QStringLiteral("p.KTRProj"), "x");
    EXPECT_EQ(Run({QStringLiteral("export"), project, QStringLiteral("-o"),
                   Path(QStringLiteral("r.txt"))})
                  .exitCode,
              2);
}

} // namespace
