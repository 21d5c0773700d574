// Systems tables through the command line as spreadsheets hand them back: the workbook
// export writes, a cooling tower under --advanced, the currency the table names.
#include "CliProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// A multi-system project in the currency `mode` (0 Euro, 1 Dollar), metric units and kW.
QString Project(int currencyMode, const QString &items)
{
    return u"[PROJECT]\nTables\n[POWER]\nKW\n[CURRENCY MODE]\n%1\n[DIMENSION MODE]\n1\n"
           "[PROJECT-TYPE]\n1\n"_s.arg(currencyMode) +
           items;
}

QString Item(const QString &lines)
{
    return u"[SYSTEM ITEM START]\n"_s + lines +
           u"UNM=Nordic Grid\nURT=0.1234\n[SYSTEM ITEM END]\n"_s;
}

const QString Advanced = u"--advanced"_s;

class TablesCommandsTest : public ::testing::Test
{
protected:
    TCliRun Run(const QStringList &arguments) const
    {
        return RunCli(dir_, arguments + QStringList{u"--defaults"_s});
    }

    QString Path(const QString &name) const { return dir_.filePath(name); }

    QByteArray Read(const QString &name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

// The workbook export writes imports into a new project with every input and the project's
// currency and weight unit: exported again, the new project gives the same table.
TEST_F(TablesCommandsTest, TheExportedWorkbookImportsBack)
{
    const QString project = WriteProjectText(
        dir_, u"euro.KTRProj"_s,
        Project(0, Item(u"APP=Supply Fan\nATP=0\nFLW=1\nMHP=40.3\nMEF=93.2\nSPR=5200\n"_s) +
                       Item(u"APP=Chiller Pump\nATP=1\nFLW=0\nMHP=15.0\nMEF=91.0\nSHS=35\n"_s)));
    ASSERT_EQ(Run({u"export"_s, project, u"-o"_s, Path(u"systems.xlsx"_s)}).exitCode, 0);
    const TCliRun import =
        Run({u"import"_s, Path(u"systems.xlsx"_s), u"-o"_s, Path(u"back.KTRProj"_s)});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_TRUE(Read(u"back.KTRProj"_s).contains("[CURRENCY MODE]\r\n0\r\n"));

    ASSERT_EQ(Run({u"export"_s, project, u"-o"_s, Path(u"first.csv"_s)}).exitCode, 0);
    ASSERT_EQ(Run({u"export"_s, Path(u"back.KTRProj"_s), u"-o"_s, Path(u"second.csv"_s)}).exitCode,
              0);
    EXPECT_FALSE(Read(u"first.csv"_s).isEmpty());
    EXPECT_EQ(Read(u"second.csv"_s), Read(u"first.csv"_s));
}

// The command line reads its table with the input set in force, as the window does.
TEST_F(TablesCommandsTest, ACoolingTowerComesBackUnderAdvancedInputs)
{
    const QString project =
        WriteProjectText(dir_, u"tower.KTRProj"_s,
                         Project(1, Item(u"APP=Tower 1\nATP=2\nFLW=4\nMHP=30.0\nMEF=93.0\n"_s)));
    ASSERT_EQ(Run({u"export"_s, project, Advanced, u"-o"_s, Path(u"towers.csv"_s)}).exitCode, 0);
    const TCliRun import =
        Run({u"import"_s, Path(u"towers.csv"_s), Advanced, u"-o"_s, Path(u"back.KTRProj"_s)});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_TRUE(Read(u"back.KTRProj"_s).contains("ATP=2\r\n"));
}

// A table in euros does not go into a project in dollars: amounts know no exchange rate.
TEST_F(TablesCommandsTest, ATableInAnotherCurrencyIsRefusedByAnExistingProject)
{
    const QString euro = WriteProjectText(dir_, u"euro.KTRProj"_s,
                                          Project(0, Item(u"APP=Supply Fan\nATP=0\nMHP=40.3\n"_s)));
    const QString dollar = WriteProjectText(dir_, u"dollar.KTRProj"_s, Project(1, {}));
    ASSERT_EQ(Run({u"export"_s, euro, u"-o"_s, Path(u"systems.csv"_s)}).exitCode, 0);
    const TCliRun import = Run({u"import"_s, Path(u"systems.csv"_s), u"--into"_s, dollar, u"-o"_s,
                                Path(u"both.KTRProj"_s)});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_TRUE(import.err.contains(u"(\"Energy Cost Savings (\u20AC)\") names the currency "
                                    "\u20AC, the project's is $"_s))
        << import.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path(u"both.KTRProj"_s)));
}

} // namespace
