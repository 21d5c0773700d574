#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

// A zip archive of stored (uncompressed) parts, as a zip writer lays it out: each part's
// name and bytes.
QByteArray StoredZip(const std::vector<std::pair<QByteArray, QByteArray>> &parts);
