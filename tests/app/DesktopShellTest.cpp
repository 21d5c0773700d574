/*
 * Tests the desktop helpers: starting a calculator and opening documents through IDesktopShell,
 * asking the desktop whether a document type has a program, the literature document list, and the
 * program and data folders. The calculator tests swap in a recording shell through SetDesktopShell
 * for the length of each test, so nothing is started for real. The system shell is used directly
 * only for opens that must be refused. Data folder overrides are scoped and nest.
 */
#include "app/DesktopShell.h"

#include "RecordingDesktopShell.h"
#include "app/Literature.h"
#include "app/ProgramFolders.h"
#include "common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DesktopShellTest : public ::testing::Test
{
protected:
    // SetDesktopShell returns the shell it replaces; keeping it lets TearDown restore that shell,
    // so later suites do not see the recording one.
    void SetUp() override { previous_ = SetDesktopShell(&shell); }
    void TearDown() override { SetDesktopShell(previous_); }

    TRecordingDesktopShell shell;

private:
    IDesktopShell *previous_ = nullptr;
};

TEST_F(DesktopShellTest, CalculatorIsTheFirstOneInstalledStartedWithoutArguments)
{
    // qalculate-gtk comes first in Installed, yet kcalc is the one started, so the helper's own
    // order of candidates decides the pick, not the order of this list.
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
    // None of these is a web address or an existing absolute file: a script scheme, a missing
    // file, a relative path and a bare program name.
    EXPECT_FALSE(system.Open(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(system.Open(QStringLiteral("/no/such/document.pdf")));
    EXPECT_FALSE(system.Open(QStringLiteral("relative/document.pdf")));
    EXPECT_FALSE(system.Open(QStringLiteral("gnome-calculator")));
}

// The desktop is asked for a program of the document's type before it is opened: what
// xdg-mime answers decides, and a failed question lets the open be tried.
TEST(SystemDesktopShellTest, AsksTheDesktopForAProgramOfTheDocumentsType)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("WM1001.pdf"));
    QFile pdf(document);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    const QByteArray path = qgetenv("PATH");
    struct TCase
    {
        const char *script;
        bool opens;
    };
    // Blank or empty output means no program, so false; a desktop file name means true; a failing
    // exit status counts as a failed question, and the open is still tried, so true.
    for (const TCase &c : {TCase{"exit 0", false}, TCase{"echo viewer.desktop", true},
                           TCase{"echo '   '", false}, TCase{"exit 3", true}}) {
        QFile fake(folder.filePath(QStringLiteral("xdg-mime")));
        ASSERT_TRUE(fake.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fake.write(QByteArray("#!/bin/sh\n") + c.script + '\n');
        fake.close();
        fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
        // With the temporary folder first on PATH, the fake xdg-mime is the one found; PATH is
        // restored after each case.
        qputenv("PATH", folder.path().toLocal8Bit() + ':' + path);
        EXPECT_EQ(DesktopOpensType(document), c.opens) << c.script;
        qputenv("PATH", path);
    }
#else
    GTEST_SKIP() << "the desktop is asked through xdg-mime only";
#endif
}

TEST(LiteratureTest, TenDocumentsWithCaptionsAndDistinctFiles)
{
    QSet<QString> numbers;
    for (const TLiteratureDocument &document : LiteratureDocuments()) {
        EXPECT_FALSE(document.Caption.isEmpty());
        numbers.insert(document.Number);
    }
    // A set as large as LiteratureCount means no two documents share a Number, and the Number
    // names the PDF file.
    EXPECT_EQ(numbers.size(), LiteratureCount);
    // For example, /opt/share/wattmere gives /opt/share/wattmere/ followed by the first document's
    // Number and .pdf.
    EXPECT_EQ(LiteraturePath(QStringLiteral("/opt/share/wattmere"), LiteratureDocuments()[0]),
              QStringLiteral("/opt/share/wattmere/") + LiteratureDocuments()[0].Number +
                  QStringLiteral(".pdf"));
}

TEST(ProgramFoldersTest, DataFolderIsShareWattmereBesideTheProgramFolder)
{
    // The data folder is share/wattmere under the parent of the program folder, so /usr/bin gives
    // /usr/share/wattmere.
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
        // The trailing slash of /elsewhere/ is dropped; scopes nest, and the end of each one
        // restores the folder that was in force before it began.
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
