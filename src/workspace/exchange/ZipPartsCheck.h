#pragma once

#include <QByteArray>
#include <QString>

// Whether every part of the zip archive `archive` (a workbook) is whole: each inflates to
// the size its entry records, and each XML part is well-formed to its end. A library that
// writes its parts to temporary files without checking those writes produces, on a full
// disk, a valid archive of cut-off parts; this finds them. False with `broken` set to the
// first part that is not whole (or to the archive's own fault).
bool ZipPartsAreWhole(const QByteArray &archive, QString *broken);
