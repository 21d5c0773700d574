#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

// What the update server says about the newest release. The file is a JSON object:
//
//   {
//     "version": "2.12.00",                       dotted version number (required)
//     "date": "03/15/2025",                       release date as shown to the user
//     "url": "wattmere-2.12.00-setup.exe",        the installer; http(s), absolute or
//                                                 relative to the description's address
//     "sha256": "9f86d081884c7d65...",            64 hex digits of the installer (required)
//     "notes": "What changed..."                  release notes shown before upgrading
//   }
struct TUpdateDescription
{
    QString Version;
    QString Date;
    QUrl DownloadUrl;
    QByteArray Sha256; // 32 raw bytes
    QString ReleaseNotes;
};

// The largest description the program reads; anything bigger is not a description.
inline constexpr qint64 MaxUpdateDescriptionBytes = 64 * 1024;

// Reads a description fetched from `address`. Nothing when the text is not a JSON object,
// a required field is missing or malformed, or the download address is not http(s).
std::optional<TUpdateDescription> ParseUpdateDescription(const QByteArray &data,
                                                         const QUrl &address);

// Whether `address` may serve update descriptions and downloads: http or https with a host.
bool IsUpdateTransferAddress(const QUrl &address);
