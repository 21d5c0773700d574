/*
 * Drives wattmere-cli's import and export commands through the fixture below, which writes each
 * input into a temporary folder and runs the program there. One test imports a survey into a
 * project, exports it and parses the exported CSV. Another checks that a refused table leaves no
 * project behind. A third exports a hand-written project and imports the table back into an
 * emptied copy, and the two exports must match. The last checks the exit status for an export
 * extension that is not supported.
 */
#include "CliProcess.h"
#include "workspace/exchange/SystemsCsv.h"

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
        // EXPECT rather than ASSERT because gtest's ASSERT macros return from the function, so
        // they cannot be used in one that returns a QString; a failed open is still reported and
        // the path is still returned.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QString Path(const QString &name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(PortfolioCommandsTest, ImportThenExportGivesOneRowPerSystemAndTotals)
{
    // Semicolon separators, a decimal comma in "7,5" and CR LF line ends; the test requires the
    // import to accept this form.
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
    // Row 0 comes before the systems, then one row per system and a Total row: 1 + 2 + 1 = 4.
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
    // The marker opens each system item: the two already in site.KTRProj plus the survey's two
    // give 4.
    EXPECT_EQ(bothFile.readAll().count("[SYSTEM ITEM START]"), 4);
}

// A refused table writes nothing and says why.
TEST_F(PortfolioCommandsTest, ARefusedTableWritesNothing)
{
    struct TCase
    {
        QByteArray table;
        QString error;
    };
    // Rows count from 1 with the header as row 1 and the blank line included, so F2 is row 4. The
    // 14-byte case passes its length because it holds zero bytes that would otherwise end the
    // literal. The third case repeats the Name column's value under APP, and the fourth has a
    // 10000-character name on row 2.
    const TCase cases[] = {
        {"Name,Power\nF1,10\n\nF2,9000\n", QStringLiteral("Motor Power Error: ROW 4, COLUMN 2.")},
        {QByteArray("\x7F"
                    "ELF\x02\x01\x01\0\0\0\x03\0>\0",
                    14),
         QStringLiteral("No column of the file is known")},
        {"Name,Power,APP\nF1,10,F1\n", QStringLiteral("gives the same input as COLUMN 1")},
        {"Name\n" + QByteArray(10000, 'x') + "\n",
         QStringLiteral("System Name Error: ROW 2, COLUMN 1.")},
    };
    // Every case reuses the same file names, so the check that site.KTRProj does not exist holds
    // only while no earlier case has written it.
    for (const TCase &c : cases) {
        const QString survey = Write(QStringLiteral("survey.csv"), c.table);
        const QString project = Path(QStringLiteral("site.KTRProj"));
        const TCliRun run = Run({QStringLiteral("import"), survey, QStringLiteral("-o"), project});
        EXPECT_EQ(run.exitCode, 1) << c.error.toStdString();
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(project));
    }
}

// A kW project in kronor with its own utility: exported, then imported into the same
// project without its systems (whose file then holds no utility values, as they live in
// the items), it gives the same table back; the import says which utility values it set.
TEST_F(PortfolioCommandsTest, ExportedTableImportsIntoTheEmptiedProjectUnchanged)
{
    const QString head =
        QStringLiteral("[PROJECT]\nNorth\n[POWER]\nKW\n[CURRENCY MODE]\n3\n[CUSTOM CURRENCY]\n"
                       "kr\n[DIMENSION MODE]\n1\n[PROJECT-TYPE]\n1\n");
    QString items;
    for (const char *system :
         {"APP=Fan\nATP=0\nFLW=1\nMHP=40.3\nMEF=94.1\nHSL=1\nHPY=5000\nHPD=24\n"
          "DPW=7\nWPY=52\n",
          "APP=Pump\nATP=1\nMHP=15.0\nMEF=0.0\nHPD=12\nDPW=5\nWPY=50\n"
          "DTC=10,10,10,10,10,10,10,10,10,0;\n"})
        items += QStringLiteral("[SYSTEM ITEM START]\n") + QString::fromLatin1(system) +
                 QStringLiteral("CHU=1\nART=0.07\nDCH=4.25\nUNM=Nordic Grid\nURT=0.17\n"
                                "[SYSTEM ITEM END]\n");
    const QString full = WriteProjectText(dir_, QStringLiteral("full.KTRProj"), head + items);
    const QString empty = WriteProjectText(dir_, QStringLiteral("empty.KTRProj"), head);
    const QString table = Path(QStringLiteral("table.csv"));
    ASSERT_EQ(Run({QStringLiteral("export"), full, QStringLiteral("-o"), table}).exitCode, 0);

    const QString back = Path(QStringLiteral("back.KTRProj"));
    const TCliRun import = Run({QStringLiteral("import"), table, QStringLiteral("--into"), empty,
                                QStringLiteral("-o"), back});
    ASSERT_EQ(import.exitCode, 0) << import.err.toStdString();
    EXPECT_TRUE(import.err.contains(
        QStringLiteral("The file's cost per kWh (URT) 0.17 replaces the project's 0.00.")))
        << import.err.toStdString();
    // Row 3 is the pump (header row 1, fan row 2), and its DTC values add up to 9 × 10 + 0 = 90.
    EXPECT_TRUE(import.err.contains(QStringLiteral("ROW 3: Total Duty Cycle")))
        << import.err.toStdString();

    const QString again = Path(QStringLiteral("again.csv"));
    ASSERT_EQ(Run({QStringLiteral("export"), back, QStringLiteral("-o"), again}).exitCode, 0);
    QFile first(table);
    QFile second(again);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    // The exports are compared byte for byte, so any value that is lost or reformatted on the way
    // back through the project fails here.
    EXPECT_EQ(second.readAll(), first.readAll());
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
