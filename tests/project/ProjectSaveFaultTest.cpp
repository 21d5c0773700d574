/*
 * Checks that a failed save of a modified project leaves everything as it was. A fault hook fails
 * the save at one step at a time: before the file opens, at the flush, at the final rename, and at
 * each line the writer produces. After each failure the test checks five things: the file's bytes,
 * the single error message, the modified flag, the file name and the folder listing. A last save
 * with no hook must then succeed and change the file.
 */
#include "ProjectFileFixture.h"
#include "common/TestEnvironment.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <vector>

namespace {

// A file system failure at each step of a save: before the file is opened, at every
// line, at the flush and at the final rename.
class ProjectSaveFaultTest : public ProjectFileTest
{
protected:
    // The hook is installed through a free function rather than through the fixture, so it is
    // cleared here to keep a fault from reaching later tests.
    ~ProjectSaveFaultTest() override { SetSaveFaultForTesting({}); }

    // Opens a saved two-system project and changes it.
    QString OpenModifiedProject()
    {
        // The project header sections come first, followed by two system blocks that differ only
        // in their APP name ("Fan 1", "Fan 2").
        QString text = QStringLiteral("[PROJECT]\nNorth Plant\n[POWER]\nHP\n[CURRENCY MODE]\n1\n"
                                      "[DIMENSION MODE]\n0\n[PROJECT-TYPE]\n1\n");
        for (int i = 1; i <= 2; ++i)
            text += QStringLiteral("[SYSTEM ITEM START]\nAPP=Fan %1\nATP=0\nFLW=0\nMHP=100.0\n"
                                   "MEF=95.0\nSPR=3000\nHPD=24\nDPW=7\nWPY=52\nURT=0.12\n"
                                   "UNM=Grid Co\nCHU=1\nUMR=2.5\n[SYSTEM ITEM END]\n")
                        .arg(i);
        const QString path = WriteFixture(QStringLiteral("plant.KTRProj"), text);
        EXPECT_EQ(document_.Open(path), TOpenResult::Opened);
        // Renaming the project means a successful save must produce different bytes, which is what
        // the final check relies on.
        project_.Customer.ProjectName = QStringLiteral("Renamed \u00e9");
        document_.MarkModified();
        // Messages from opening the project are dropped, so that OnlyMessage sees just the message
        // from the save.
        messages_.Clear();
        return path;
    }

    // The lines a save of the current project writes.
    int SavedLineCount()
    {
        // The same writer the save uses builds the text, and its newline count sets how many Line
        // faults are tried.
        TProjectFileWriter writer(project_, analysis_, parameters_);
        return static_cast<int>(writer.Content().count('\n'));
    }

    TProjectDocument document_{setup_};
};

struct TFault
{
    TSaveStep step;
    int line;
};

TEST_F(ProjectSaveFaultTest, FailureAtAnyStepKeepsTheOldFileAndTheChanges)
{
    const QString path = OpenModifiedProject();
    const QByteArray before = ReadBytes(path);
    const int lines = SavedLineCount();
    // This guards against a tiny output that would leave the per-line loop testing almost nothing.
    ASSERT_GT(lines, 40);
    const QDir folder = QFileInfo(path).dir();
    // The listing includes hidden files, so a leftover hidden temporary file would also show up as
    // a difference.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);

    std::vector<TFault> faults = {
        {TSaveStep::Open, 0}, {TSaveStep::Flush, 0}, {TSaveStep::Commit, 0}};
    for (int line = 1; line <= lines; ++line)
        faults.push_back({TSaveStep::Line, line});

    for (const TFault &fault : faults) {
        SCOPED_TRACE(testing::Message()
                     << "step " << static_cast<int>(fault.step) << " line " << fault.line);
        int asked = 0;
        // The hook fires only for the targeted step and line, and it counts its hits. One hit
        // proves the save actually reached that point, rather than failing earlier or skipping it.
        SetSaveFaultForTesting([&](TSaveStep step, int line) {
            const bool hit = step == fault.step && line == fault.line;
            asked += hit ? 1 : 0;
            return hit;
        });

        EXPECT_FALSE(document_.Save());

        EXPECT_EQ(asked, 1);
        EXPECT_EQ(ReadBytes(path), before);
        // The message must start with a "File Error." line followed by the path in native
        // separators.
        EXPECT_TRUE(OnlyMessage().startsWith(QStringLiteral("File Error.\n") +
                                             QDir::toNativeSeparators(path)))
            << OnlyMessage().toStdString();
        EXPECT_TRUE(document_.IsModified());
        EXPECT_EQ(document_.FileName(), path);
        // No temporary file is left beside it.
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), files);
        messages_.Clear();
    }

    // Without a fault the same save goes through.
    SetSaveFaultForTesting({});
    // This save uses the same open document and the same pending change that every failed attempt
    // kept.
    ASSERT_TRUE(document_.Save());
    EXPECT_FALSE(document_.IsModified());
    EXPECT_NE(ReadBytes(path), before);
}

} // namespace
