#include "ProjectFileFixture.h"
#include "common/TestEnvironment.h"
#include "project/ProjectDocument.h"
#include "project/ProjectFileReader.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

// Paths that name no readable file: each is "File Error.", never a crash or a hang.
TEST_F(ProjectFileTest, UnreadablePathsAreFileErrors)
{
    const QString folder = Path(QStringLiteral("folder.KTRProj"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString loop = Path(QStringLiteral("loop.KTRProj"));
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("loop2.KTRProj")), loop));
    ASSERT_TRUE(QFile::link(loop, Path(QStringLiteral("loop2.KTRProj"))));

    for (const QString &path : {folder, loop}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(Check(path));
        EXPECT_EQ(OnlyMessage(), QStringLiteral("File Error."));
        messages_.Clear();
    }
}

TEST_F(ProjectFileTest, FileWithoutReadPermissionIsAFileError)
{
    if (::getuid() == 0)
        GTEST_SKIP() << "file permissions do not bind root";
    const QString path =
        WriteFixture(QStringLiteral("locked.KTRProj"), QStringLiteral("[PROJECT]\nNorth Plant\n"));
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    EXPECT_FALSE(Check(path));
    EXPECT_EQ(OnlyMessage(), QStringLiteral("File Error."));
}

// A 10 MB line, as a value and as a line of its own: read without a crash, the two
// passes agree, and a value is cut to what its field holds.
TEST_F(ProjectFileTest, TenMegabyteLinesAreReadAndCut)
{
    const QString huge(10 * 1024 * 1024, u'x');
    const QString asValue =
        WriteFixture(QStringLiteral("value.KTRProj"), QStringLiteral("[PROJECT]\n") + huge + u'\n');
    const QString asLine = WriteFixture(QStringLiteral("line.KTRProj"), huge + u'\n');

    EXPECT_TRUE(Open(asValue));
    EXPECT_LT(loaded_.Customer.ProjectName.size(), 1024);
    messages_.Clear();
    EXPECT_EQ(Check(asLine), Load(asLine));
}

// A file far larger than any project is refused before it is read, whether its size is
// known (a file one byte beyond the limit, a valid project grown by junk lines) or not
// (an endless device); a file at the limit is still read.
TEST_F(ProjectFileTest, FilesBeyondTheSizeLimitAreRefusedUnread)
{
    const QString valid = QStringLiteral("[POWER]\nHP\n[CURRENCY MODE]\n1\n[DIMENSION MODE]\n0\n");
    const QString atLimit = WriteFixture(QStringLiteral("limit.KTRProj"), valid);
    {
        QFile file(atLimit);
        ASSERT_TRUE(file.resize(MaxProjectFileBytes));
    }
    const QString beyond = Path(QStringLiteral("beyond.KTRProj"));
    ASSERT_TRUE(QFile::copy(atLimit, beyond));
    {
        QFile file(beyond);
        ASSERT_TRUE(file.resize(MaxProjectFileBytes + 1));
    }

    EXPECT_TRUE(Check(atLimit)) << messages_.ShownTexts().join(u'|').toStdString();
    for (const QString &path : {beyond, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        messages_.Clear();
        if (!QFile::exists(path))
            continue;
        TProjectDocument document(setup_);
        EXPECT_EQ(document.Open(path), TOpenResult::Rejected);
        EXPECT_EQ(OnlyMessage(), ProjectFileTooLargeText());
        EXPECT_FALSE(project_.ProjectActive);
    }
}

} // namespace
