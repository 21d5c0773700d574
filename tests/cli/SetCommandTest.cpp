// "set": a new tariff entered into projects as step 2 enters it, and files whose systems
// disagree on the tariff read the same way as in the window.
#include "CliProcess.h"
#include "common/TestEnvironment.h"
#include "workspace/model/DocumentWorld.h"
#include "workspace/model/WorkspaceModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Built by literal concatenation, so the test-data macro has to expand to a string literal.
const QString Sample = QStringLiteral(WATTMERE_PROJECT_TEST_DATA "/sample-multi-system.KTRProj");

// Yields an empty array when the file cannot be opened, so a missing output counts zero systems
// instead of failing here.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file without its date line, which follows the locale of the process that wrote it.
QByteArray Undated(QByteArray bytes)
{
    // Removes the first "DATE " up to, but not including, the end of its line, so the newline
    // stays and the two files still line up.
    const qsizetype date = bytes.indexOf("DATE ");
    if (date >= 0)
        bytes.remove(date, bytes.indexOf('\n', date) - date);
    return bytes;
}

// The number of systems a project file holds.
qsizetype Items(const QByteArray &bytes)
{
    // Counts non-overlapping start markers, one per system.
    return bytes.count("[SYSTEM ITEM START]");
}

class SetCommandTest : public ::testing::Test
{
protected:
    TCliRun Run(const QStringList &arguments) const
    {
        // A fixed US English locale, so the outputs and the error texts these tests compare come
        // from one known locale.
        return RunCli(dir, arguments, u"en_US.UTF-8"_s);
    }

    QTemporaryDir dir;
};

// What the window writes after the same entry on step 2.
QByteArray SavedByTheWorkspace(const QString &path, const TUtilityEntry &entry, const QString &out)
{
    // Opens the sample as the window does and enters the utility entry through the workspace flow;
    // the model lives only in the inner block, so it is destroyed before SaveAs runs.
    TDocumentWorld world;
    EXPECT_EQ(world.document.Open(path), TOpenResult::Opened);
    {
        TWorkspaceModel model(world.project, world.analysis, world.parameters, world.store,
                              FeatureSwitches());
        model.Open(world.document.LoadedInfo());
        model.Flow().Utility().Enter(entry);
    }
    EXPECT_TRUE(world.document.SaveAs(out));
    return Bytes(out);
}

TEST_F(SetCommandTest, WritesWhatTheWindowWritesForTheSameEntry)
{
    const QString out = dir.filePath(u"out.KTRProj"_s);
    const TCliRun run = Run({u"set"_s, u"--defaults"_s, Sample, u"--utility-rate"_s, u"0.15"_s,
                             u"--utility-name"_s, u"Stadtwerke"_s, u"-o"_s, out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QByteArray written = Bytes(out);
    // At least two systems are required, so the counts below show that the value reached every
    // system and not just one.
    ASSERT_GT(Items(written), 1);
    EXPECT_EQ(written.count("URT=0.15"), Items(written));
    EXPECT_EQ(written.count("UNM=Stadtwerke"), Items(written));

    TUtilityEntry entry;
    // 0.15f is the float counterpart of the "0.15" given on the command line.
    entry.UtilityRate = 0.15f;
    entry.UtilityName = u"Stadtwerke"_s;
    EXPECT_EQ(Undated(written),
              Undated(SavedByTheWorkspace(Sample, entry, dir.filePath(u"window.KTRProj"_s))));
}

TEST_F(SetCommandTest, RefusesWhatItCannotDo)
{
    struct TCase
    {
        QStringList arguments;
        QString error;
    };
    const QString out = dir.filePath(u"out.KTRProj"_s);
    // Each case must end with exit code 2 and the given text on stderr: two inputs with a single
    // output file, no value to set, a decimal comma, an advanced input without --advanced, and an
    // unknown demand unit.
    const std::vector<TCase> cases = {
        {{Sample, Sample, u"--utility-rate"_s, u"0.1"_s, u"-o"_s, out},
         u"Several projects need an output folder (-o DIR/) or --in-place."_s},
        {{Sample, u"-o"_s, out}, u"Nothing to set: "_s},
        {{Sample, u"--utility-rate"_s, u"0,15"_s, u"-o"_s, out},
         u"--utility-rate takes a number"_s},
        {{Sample, u"--demand-charge"_s, u"14.9"_s, u"-o"_s, out},
         u"--demand-charge is an advanced input: run with --advanced."_s},
        {{Sample, u"--demand-unit"_s, u"mw"_s, u"--advanced"_s, u"-o"_s, out},
         u"--demand-unit takes kw or kva"_s},
    };
    for (const TCase &c : cases) {
        const TCliRun run = Run(QStringList{u"set"_s} + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
        // All cases share one output path, so a file written by any case would also fail the cases
        // after it.
        EXPECT_FALSE(QFile::exists(out));
    }
}

TEST_F(SetCommandTest, SeveralProjectsInPlaceTakeTheAdvancedTariff)
{
    const QString first = dir.filePath(u"first.KTRProj"_s);
    const QString second = dir.filePath(u"second.KTRProj"_s);
    ASSERT_TRUE(QFile::copy(Sample, first));
    ASSERT_TRUE(QFile::copy(Sample, second));
    // Two copies of the sample are changed in place instead of being written to -o.
    const TCliRun run =
        Run({u"set"_s, u"--defaults"_s, u"--advanced"_s, first, second, u"--demand-charge"_s,
             u"14.90"_s, u"--demand-unit"_s, u"kw"_s, u"--in-place"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const QString &path : {first, second}) {
        const QByteArray written = Bytes(path);
        EXPECT_EQ(written.count("DCH=14.90"), Items(written));
        // Every system of both files must carry the demand charge and CHU=0 after --demand-unit
        // kw.
        EXPECT_EQ(written.count("CHU=0"), Items(written));
    }
}

// A file whose systems quote different rates: the command line says so once, on stderr,
// and computes with the project's rate as the window does.
TEST_F(SetCommandTest, AFileWhoseSystemsDisagreeIsReadWithTheProjectsTariff)
{
    QByteArray bytes = Bytes(Sample);
    // Changes only the first occurrence of "URT=0.12", eight bytes long, so one system now
    // disagrees with the others.
    bytes.replace(bytes.indexOf("URT=0.12"), 8, "URT=0.08");
    const QString path = dir.filePath(u"disagreeing.KTRProj"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const TCliRun disagreeing = Run({u"results"_s, u"--defaults"_s, path});
    const TCliRun sample = Run({u"results"_s, u"--defaults"_s, Sample});
    ASSERT_EQ(disagreeing.exitCode, 0) << disagreeing.err.toStdString();
    EXPECT_EQ(disagreeing.err, u"The systems of this file had different utility rates (0.12 and "
                               "0.08); the project's rate 0.12 is used for every system.\n"_s);
    // Stdout must match the unmodified sample's byte for byte, because the project's rate of 0.12
    // is used for every system.
    EXPECT_EQ(disagreeing.out, sample.out);
}

} // namespace
