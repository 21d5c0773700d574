#include "app/DesktopShell.h"

#include "RecordingDesktopShell.h"
#include "app/Literature.h"
#include "app/ProgramFolders.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class DesktopShellTest : public ::testing::Test
{
protected:
    void SetUp() override { previous_ = SetDesktopShell(&shell); }
    void TearDown() override { SetDesktopShell(previous_); }

    TRecordingDesktopShell shell;

private:
    IDesktopShell *previous_ = nullptr;
};

TEST_F(DesktopShellTest, CalculatorIsTheFirstOneInstalledStartedWithoutArguments)
{
    shell.Installed = {QStringLiteral("qalculate-gtk"), QStringLiteral("kcalc")};
    EXPECT_TRUE(StartCalculator());
    EXPECT_EQ(shell.Started, QStringLiteral("/usr/bin/kcalc"));
    EXPECT_TRUE(shell.StartedArguments.isEmpty());
}

TEST_F(DesktopShellTest, NoCalculatorInstalled)
{
    EXPECT_FALSE(StartCalculator());
    EXPECT_TRUE(shell.Started.isEmpty());
}

TEST(SystemDesktopShellTest, RefusesWhatIsNeitherAWebAddressNorAFile)
{
    IDesktopShell &system = DesktopShell();
    EXPECT_FALSE(system.Open(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(system.Open(QStringLiteral("/no/such/document.pdf")));
    EXPECT_FALSE(system.Open(QStringLiteral("relative/document.pdf")));
    EXPECT_FALSE(system.Open(QStringLiteral("gnome-calculator")));
}

TEST(LiteratureTest, TenDocumentsWithCaptionsAndDistinctFiles)
{
    QSet<QString> numbers;
    for (const TLiteratureDocument &document : LiteratureDocuments()) {
        EXPECT_FALSE(document.Caption.isEmpty());
        numbers.insert(document.Number);
    }
    EXPECT_EQ(numbers.size(), LiteratureCount);
    EXPECT_EQ(LiteraturePath(QStringLiteral("/opt/share/wattmere"), LiteratureDocuments()[0]),
              QStringLiteral("/opt/share/wattmere/") + LiteratureDocuments()[0].Number +
                  QStringLiteral(".pdf"));
}

TEST(ProgramFoldersTest, DataFolderIsShareWattmereBesideTheProgramFolder)
{
    EXPECT_EQ(DataFolderFor(QStringLiteral("/usr/bin")), QStringLiteral("/usr/share/wattmere"));
    EXPECT_EQ(DataFolderFor(QStringLiteral("/opt/corvane/bin")),
              QStringLiteral("/opt/corvane/share/wattmere"));
    // The tests run from the build, which keeps the installed layout.
    EXPECT_EQ(DataFolder(), DataFolderFor(ProgramFolder()));
}

TEST(ProgramFoldersTest, ScopeRedirectsTheDataFolderUntilItEnds)
{
    const QString built = DataFolder();
    {
        TDataFolderScope outer(QStringLiteral("/elsewhere/"));
        EXPECT_EQ(DataFolder(), QStringLiteral("/elsewhere"));
        {
            TDataFolderScope inner(QStringLiteral("/inner"));
            EXPECT_EQ(DataFolder(), QStringLiteral("/inner"));
        }
        EXPECT_EQ(DataFolder(), QStringLiteral("/elsewhere"));
    }
    EXPECT_EQ(DataFolder(), built);
}

TEST(ProgramFoldersTest, DefaultProjectFolderExists)
{
    EXPECT_TRUE(QDir(DefaultProjectFolder()).exists());
}

} // namespace
