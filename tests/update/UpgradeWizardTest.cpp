/*
 * Runs the upgrade wizard against the fixture's test server, with message answers queued in
 * advance. Offer publishes a 2.12.00 description and serves an installer whose bytes may differ
 * from the published ones. Each test then checks what was opened, what stayed in the download
 * folder and which messages appeared. DownloadFileName is tested separately for turning an address
 * into a file name inside the folder.
 */
#include "update/UpgradeWizard.h"

#include "common/TestEnvironment.h"
#include "update/UpdateCheckFixture.h"
#include "update/UpdateTexts.h"

#include <QDir>
#include <QFile>

namespace {

// 32 bytes repeated 4000 times give 128000 bytes of installer content.
const QByteArray Installer = QByteArray("MZ installer of version 2.12.00 ").repeated(4000);

class UpgradeWizard : public UpdateCheckFixture
{
protected:
    // Offers version 2.12.00 whose description names `published` as the installer's
    // content while the server delivers `delivered`.
    void Offer(const QByteArray &published, const QByteArray &delivered)
    {
        const QByteArray description =
            Description(QStringLiteral("2.12.00"),
                        QStringLiteral("files/wattmere-2.12.00-setup.exe"), published);
        // The handler holds copies of description and delivered, so it stays usable after Offer
        // returns. Any other path gets 404.
        server.SetHandler([description, delivered](const TReceivedRequest &request) {
            if (request.Target == "/wattmere/update.json")
                return TTestResponse{200, "OK", {}, description};
            if (request.Target == "/wattmere/files/wattmere-2.12.00-setup.exe")
                return TTestResponse{
                    200, "OK", {{"Content-Type", "application/octet-stream"}}, delivered};
            return TTestResponse{404, "Not Found", {}, {}};
        });
        UseServer(QStringLiteral("/wattmere/update.json"));
    }

    QString DownloadPath() const
    {
        return QDir(downloads.path()).filePath(QStringLiteral("wattmere-2.12.00-setup.exe"));
    }
};

TEST_F(UpgradeWizard, VerifiedInstallerIsHandedToTheSystemAfterTheUserAgrees)
{
    Offer(Installer, Installer);
    messages.QueueAnswer(TMessageAnswer::Yes); // upgrade
    messages.QueueAnswer(TMessageAnswer::Yes); // start the installation
    EXPECT_EQ(Check(false), true);

    // opened lists what was handed to the system, and the saved file must hold exactly the served
    // bytes.
    EXPECT_EQ(opened, QStringList{DownloadPath()});
    QFile file(DownloadPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Installer);
    ASSERT_EQ(messages.ShownTexts().size(), 2);
    EXPECT_EQ(messages.ShownTexts().at(1), UpdateText::InstallQuestion);
}

TEST_F(UpgradeWizard, ChecksumMismatchIsRefusedAndTheFileDeleted)
{
    QByteArray altered = Installer;
    // One changed byte at offset 100 keeps the size equal, so only the checksum can tell the two
    // apart.
    altered[100] = 'X';
    Offer(Installer, altered);
    messages.QueueAnswer(TMessageAnswer::Yes);
    messages.QueueAnswer(TMessageAnswer::Yes);
    EXPECT_EQ(Check(false), true);

    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFile::exists(DownloadPath()));
    // Two messages: the upgrade question and the checksum error. The second queued Yes is never
    // consumed because the install question does not come.
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown().back().kind, TMessageKind::Error);
    EXPECT_EQ(messages.Shown().back().text, UpdateText::ChecksumMismatch);
    EXPECT_FALSE(messages.ShownTexts().contains(UpdateText::InstallQuestion));
}

TEST_F(UpgradeWizard, NothingIsStartedWhenTheUserDeclinesTheInstallation)
{
    Offer(Installer, Installer);
    messages.QueueAnswer(TMessageAnswer::Yes);
    messages.QueueAnswer(TMessageAnswer::No);
    EXPECT_EQ(Check(false), true);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpgradeWizard, MissingInstallerIsReportedAndLeavesNoFile)
{
    // The description names gone.exe, but only the description itself is served, so the installer
    // download fails.
    const QByteArray description =
        Description(QStringLiteral("2.12.00"), QStringLiteral("gone.exe"), Installer);
    server.Serve("/wattmere/update.json", description);
    UseServer(QStringLiteral("/wattmere/update.json"));
    messages.QueueAnswer(TMessageAnswer::Yes);
    EXPECT_EQ(Check(false), true);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(messages.ShownTexts().last(), UpdateText::FileLost);
    // A failed download must leave no partial file behind.
    EXPECT_TRUE(QDir(downloads.path()).isEmpty());
}

TEST(DownloadFileName, StaysInsideTheDownloadFolder)
{
    // Each address maps to an expected name. Decoded path separators, leading dots, spaces and
    // shell characters are stripped, so ..%2F..%2F.profile ends as profile. A path that leaves
    // nothing, such as / or %2E%2E, gives a fixed fallback name.
    const struct
    {
        const char *address;
        const char *name;
    } cases[] = {
        {"https://d.example.org/a/wattmere-2.12.00-setup.exe", "wattmere-2.12.00-setup.exe"},
        {"https://d.example.org/a/..%2F..%2F.profile", "profile"},
        {"https://d.example.org/a/set%20up%3B%7C.exe", "setup.exe"},
        {"https://d.example.org/.hidden", "hidden"},
        {"https://d.example.org/", "WattmereUpdate"},
        {"https://d.example.org/%2E%2E", "WattmereUpdate"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(DownloadFileName(QUrl(QString::fromLatin1(c.address))),
                  QString::fromLatin1(c.name));
    }
}

} // namespace
