// Each kind of file dialog opens where the last file of its kind was chosen, in this run
// and the next.
#include "app/DialogFolders.h"

#include "app/ProgramFolders.h"
#include "common/ScriptedFileDialog.h"
#include "project/Reg.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Clears the user-scope settings under the names used here, so each test starts with no remembered
// folders, whatever an earlier run or test stored.
void ClearStore()
{
    QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("CORVANEK"),
              QStringLiteral("WMR"))
        .clear();
}

class DialogFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A store without folders, as at the first start.
        ClearStore();
        // The four folders exist so that remembered paths point at real directories, because a
        // remembered folder that is gone is not offered.
        for (const char *name : {"projects", "tables", "logs", "reports"})
            ASSERT_TRUE(QDir(root.path()).mkdir(QString::fromLatin1(name)));
    }
    void TearDown() override { ClearStore(); }

    QString Folder(const char *name) const { return root.filePath(QString::fromLatin1(name)); }

    QTemporaryDir root;
};

TEST_F(DialogFoldersTest, EachKindRemembersItsOwnFolder)
{
    struct TCase
    {
        TFileKind kind;
        const char *folder;
    };
    const TCase cases[] = {{TFileKind::Projects, "projects"},
                           {TFileKind::SystemsTables, "tables"},
                           {TFileKind::Logs, "logs"},
                           {TFileKind::Reports, "reports"}};
    {
        // The first TReg is scoped so that it ends before the second is made, which stands for the
        // next run reading what this one stored.
        TReg reg;
        for (const TCase &c : cases) {
            EXPECT_EQ(DialogFolder(reg, c.kind), DefaultProjectFolder());
            // Only the folder of the chosen file is remembered, so chosen.file itself need not
            // exist.
            RememberDialogFolder(reg, c.kind, Folder(c.folder) + QStringLiteral("/chosen.file"));
        }
    }
    // The next run.
    const TReg reg;
    for (const TCase &c : cases)
        EXPECT_EQ(DialogFolder(reg, c.kind), Folder(c.folder)) << c.folder;

    // A folder that is gone is not offered.
    ASSERT_TRUE(QDir(Folder("logs")).removeRecursively());
    // Once its folder is removed, Logs falls back to the default while Reports keeps its own
    // folder.
    EXPECT_EQ(DialogFolder(reg, TFileKind::Logs), DefaultProjectFolder());
    EXPECT_EQ(DialogFolder(reg, TFileKind::Reports), Folder("reports"));
}

TEST_F(DialogFoldersTest, ADialogOpensInTheFolderAndACancelForgetsNothing)
{
    TScriptedFileDialog dialog;
    TFileDialogRequest request;
    request.Title = QStringLiteral("Import Systems");

    dialog.QueueAnswer(Folder("tables") + QStringLiteral("/survey.csv"));
    // This choice is remembered, so the next dialog of the same kind opens in tables.
    EXPECT_EQ(ChooseFileOfKind(TFileKind::SystemsTables, nullptr, request, false),
              Folder("tables") + QStringLiteral("/survey.csv"));
    EXPECT_EQ(dialog.LastRequest().Folder, DefaultProjectFolder());
    EXPECT_EQ(dialog.LastRequest().Title, request.Title);

    // An empty answer is a cancel: the result is empty and the remembered folder stays tables, as
    // the next request shows.
    dialog.QueueAnswer(QString());
    EXPECT_EQ(ChooseFileOfKind(TFileKind::SystemsTables, nullptr, request, true), QString());
    EXPECT_EQ(dialog.LastRequest().Folder, Folder("tables"));
    dialog.QueueAnswer(QString());
    ChooseFileOfKind(TFileKind::SystemsTables, nullptr, request, false);
    EXPECT_EQ(dialog.LastRequest().Folder, Folder("tables"));
    // Another kind keeps its own.
    dialog.QueueAnswer(QString());
    // Reports has had no choice made, so it still opens at the default project folder.
    ChooseFileOfKind(TFileKind::Reports, nullptr, request, true);
    EXPECT_EQ(dialog.LastRequest().Folder, DefaultProjectFolder());
}

} // namespace
