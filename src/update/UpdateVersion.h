#pragma once

#include "ProgramVersion.h"

#include <QLatin1StringView>
#include <QString>
#include <optional>

// The version this build reports to the update check, and its release date.
inline constexpr QLatin1StringView ProgramVersion{WATTMERE_VERSION_TEXT};
inline constexpr QLatin1StringView ProgramVersionDate{"11/10/2009"};

// Compares two dotted version numbers part by part as whole numbers, so "2.11.00" is
// newer than "2.9" and equal to "2.11". Missing parts count as 0. Returns a negative
// number, 0 or a positive number like a three-way comparison; nothing when either text
// is not a version (empty, a part without digits or with anything but digits).
std::optional<int> CompareVersions(const QString &left, const QString &right);
