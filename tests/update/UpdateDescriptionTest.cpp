/*
 * Checks parsing of the update description document. It covers which fields are read and in what
 * form, how a relative download address resolves against the description's own address, which
 * documents are refused, and which addresses count as transferable.
 */
#include "update/UpdateDescription.h"

#include "common/TestEnvironment.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

// The base address for resolving relative download addresses.
const QUrl Address(QStringLiteral("https://updates.example.org/wattmere/update.json"));
// 64 hex digits, which decode to 32 bytes.
const QByteArray Hex = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";

TEST(UpdateDescription, ReadsEveryField)
{
    const QByteArray json = R"({"version": "2.12.00", "date": "03/15/2025",
        "url": "https://downloads.example.org/wattmere-2.12.00.exe",
        "sha256": ")" + Hex +
                            R"(", "notes": "Faster reports.\nNew charts."})";
    const auto description = ParseUpdateDescription(json, Address);
    ASSERT_TRUE(description);
    EXPECT_EQ(description->Version, QStringLiteral("2.12.00"));
    EXPECT_EQ(description->Date, QStringLiteral("03/15/2025"));
    EXPECT_EQ(description->DownloadUrl,
              QUrl(QStringLiteral("https://downloads.example.org/wattmere-2.12.00.exe")));
    // The checksum is kept as raw bytes, not as hex text.
    EXPECT_EQ(description->Sha256, QByteArray::fromHex(Hex));
    EXPECT_EQ(description->Sha256.size(), 32);
    // The escaped newline in the JSON becomes a real line break.
    EXPECT_EQ(description->ReleaseNotes, QStringLiteral("Faster reports.\nNew charts."));
}

TEST(UpdateDescription, RelativeDownloadResolvesAgainstTheDescription)
{
    const QByteArray json =
        R"({"version": "2.12", "url": "setup/wattmere.exe", "sha256": ")" + Hex + R"("})";
    const auto description = ParseUpdateDescription(json, Address);
    ASSERT_TRUE(description);
    // The relative path replaces the last segment of the description's address: setup/wattmere.exe
    // takes the place of update.json under /wattmere/.
    EXPECT_EQ(description->DownloadUrl,
              QUrl(QStringLiteral("https://updates.example.org/wattmere/setup/wattmere.exe")));
    // Date and notes may be absent, and then they read as empty.
    EXPECT_TRUE(description->Date.isEmpty());
    EXPECT_TRUE(description->ReleaseNotes.isEmpty());
}

TEST(UpdateDescription, RefusesWhatIsNotADescription)
{
    const QByteArray sha = "\"sha256\": \"" + Hex + "\"";
    const QByteArray url = "\"url\": \"https://d.example.org/s.exe\"";
    // Refused cases, in order: empty or non-JSON input, and a top-level array. Then a missing or
    // non-text version, or a version with a non-numeric part. Then a missing download or checksum,
    // or a checksum of 62 digits or with a non-hex character. Then a download that is not http(s)
    // or is empty, notes that are not text, and a document longer than MaxUpdateDescriptionBytes.
    const QByteArray cases[] = {
        "",
        "not json at all",
        "[\"2.12.00\"]",
        "{" + url + ", " + sha + "}",                    // no version
        "{\"version\": 2.12, " + url + ", " + sha + "}", // version not text
        "{\"version\": \"2.12 beta\", " + url + ", " + sha + "}",
        "{\"version\": \"2.12\", " + sha + "}", // no download
        "{\"version\": \"2.12\", " + url + "}", // no checksum
        "{\"version\": \"2.12\", " + url + ", \"sha256\": \"" + Hex.left(62) + "\"}",
        "{\"version\": \"2.12\", " + url + ", \"sha256\": \"" + Hex.left(63) + "Z\"}",
        "{\"version\": \"2.12\", \"url\": \"file:///etc/passwd\", " + sha + "}",
        "{\"version\": \"2.12\", \"url\": \"ftp://d.example.org/s.exe\", " + sha + "}",
        "{\"version\": \"2.12\", \"url\": \"\", " + sha + "}",
        "{\"version\": \"2.12\", " + url + ", " + sha + ", \"notes\": [1]}",
        "{\"version\": \"2.12\", " + url + ", " + sha + ", \"notes\": \"" +
            QByteArray(MaxUpdateDescriptionBytes, 'x') + "\"}",
    };
    for (const QByteArray &json : cases) {
        // The trace is cut to 120 bytes so that the oversized case stays readable.
        SCOPED_TRACE(json.left(120).toStdString());
        EXPECT_FALSE(ParseUpdateDescription(json, Address));
    }
}

TEST(UpdateDescription, OnlyHttpAddressesWithAHostTransfer)
{
    // The scheme is accepted in any case. A file address, text with no scheme and an http address
    // with an empty host are all refused.
    EXPECT_TRUE(IsUpdateTransferAddress(QUrl(QStringLiteral("http://updates.example.org/u.json"))));
    EXPECT_TRUE(
        IsUpdateTransferAddress(QUrl(QStringLiteral("HTTPS://updates.example.org/u.json"))));
    EXPECT_FALSE(IsUpdateTransferAddress(QUrl(QStringLiteral("file:///tmp/u.json"))));
    EXPECT_FALSE(IsUpdateTransferAddress(QUrl(QStringLiteral("updates.example.org/u.json"))));
    EXPECT_FALSE(IsUpdateTransferAddress(QUrl(QStringLiteral("http:///u.json"))));
}

} // namespace
