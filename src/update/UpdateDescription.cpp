/*
 * Checks an update description fetched from the server. Size, JSON shape, field types, version,
 * digest and download address are tested in turn, and any failure rejects the whole description.
 * The download address is resolved against the description's own address and must again be http or
 * https.
 */
#include "update/UpdateDescription.h"

#include "update/UpdateVersion.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {

std::optional<QByteArray> Sha256FromHex(const QString &text)
{
    const QString hex = text.trimmed();
    // After trimming, exactly 64 characters are required, each checked as a hex digit, so the
    // result is exactly 32 bytes.
    if (hex.size() != 64)
        return std::nullopt;
    for (QChar c : hex) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool letter = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!digit && !letter)
            return std::nullopt;
    }
    return QByteArray::fromHex(hex.toLatin1());
}

// A text field; nothing when present with another type.
std::optional<QString> TextField(const QJsonObject &object, QLatin1StringView name)
{
    const QJsonValue value = object.value(name);
    // A missing or null field reads as empty text; only a present field of another type rejects
    // the description.
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

bool IsUpdateTransferAddress(const QUrl &address)
{
    // The scheme is compared in lower case, so an upper-case scheme also passes.
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == u"http" || scheme == u"https") &&
           !address.host().isEmpty();
}

std::optional<TUpdateDescription> ParseUpdateDescription(const QByteArray &data,
                                                         const QUrl &address)
{
    if (data.size() > MaxUpdateDescriptionBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    const auto version = TextField(object, QLatin1StringView("version"));
    const auto date = TextField(object, QLatin1StringView("date"));
    const auto url = TextField(object, QLatin1StringView("url"));
    const auto sha256 = TextField(object, QLatin1StringView("sha256"));
    const auto notes = TextField(object, QLatin1StringView("notes"));
    if (!version || !date || !url || !sha256 || !notes)
        return std::nullopt;
    // Comparing the version with itself only tests that CompareVersions can read it; a version it
    // cannot read rejects the description.
    if (!CompareVersions(*version, *version))
        return std::nullopt;
    const auto digest = Sha256FromHex(*sha256);
    if (!digest)
        return std::nullopt;
    const QUrl relative(url->trimmed(), QUrl::StrictMode);
    // An empty url is rejected because it would otherwise resolve to the description's own
    // address.
    if (url->trimmed().isEmpty() || !relative.isValid())
        return std::nullopt;
    // For example, a description at .../updates/latest.json with url "setup.exe" resolves to
    // .../updates/setup.exe, while an absolute url replaces the address entirely.
    const QUrl download = address.resolved(relative);
    if (!IsUpdateTransferAddress(download))
        return std::nullopt;

    TUpdateDescription description;
    description.Version = version->trimmed();
    description.Date = date->trimmed();
    description.DownloadUrl = download;
    description.Sha256 = *digest;
    description.ReleaseNotes = notes->trimmed();
    return description;
}
