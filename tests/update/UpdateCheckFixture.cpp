/*
 * Wires the component to a temporary download folder, a recording installer opener and the
 * scripted credential prompt. It also gives tests helpers to build a description document, to
 * point the component at the test server, and to run one check to its end.
 */
#include "update/UpdateCheckFixture.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

UpdateCheckFixture::UpdateCheckFixture()
{
    component.SetDownloadFolder(downloads.path());
    // Records each installer path and reports success, so no installer is ever started.
    component.SetInstallerOpener([this](const QString &path) {
        opened.append(path);
        return true;
    });
    component.SetCredentialPrompt(&prompt);
    component.SetIdleTimeout(10000);
}

QByteArray UpdateCheckFixture::Description(const QString &version, const QString &url,
                                           const QByteArray &installer, const QString &notes)
{
    QJsonObject object;
    object.insert(QStringLiteral("version"), version);
    object.insert(QStringLiteral("date"), QStringLiteral("03/15/2025"));
    object.insert(QStringLiteral("url"), url);
    // The checksum is the hex SHA-256 of the given bytes, so a download serving exactly
    // `installer` matches it.
    object.insert(QStringLiteral("sha256"),
                  QString::fromLatin1(
                      QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex()));
    object.insert(QStringLiteral("notes"), notes);
    return QJsonDocument(object).toJson();
}

void UpdateCheckFixture::UseServer(const QString &path)
{
    component.SetServer({server.Url(path).toString(), QString(), QString()});
}

std::optional<bool> UpdateCheckFixture::Check(bool silent)
{
    // The spy exists before the check starts, so it also catches a CheckFinished emitted inside
    // CheckForUpdate itself. That is why the wait is skipped when the spy already holds the
    // signal.
    QSignalSpy finished(&component, &TUpdateComponent::CheckFinished);
    if (!component.CheckForUpdate(silent))
        return std::nullopt;
    if (finished.isEmpty() && !finished.wait(15000))
        return std::nullopt;
    // The first argument echoes the silent flag; the second is the update-available result.
    EXPECT_EQ(finished.first().at(0).toBool(), silent);
    return finished.first().at(1).toBool();
}
