#pragma once

#include <QString>
#include <functional>

class QByteArray;
class QIODevice;
struct TPreparedReport;

// Clears `error`; false with `error` set when `report` has no pages to write.
bool ReportHasPages(const TPreparedReport &report, QString *error);
// Writes all of `bytes`; false with `error` set when the device took less.
bool WriteReportBytes(QIODevice &output, const QByteArray &bytes, QString *error);

// Writes the file at `path` in one piece: `write` fills a temporary file that replaces
// `path` only when it returned true and everything reached the disk, so after a failure
// or a stop an existing file is as it was. `write` returns false with `error` set on
// failure, or with it empty when it was stopped. A failure's `error` reads "cannot write
// NAME: cause".
bool WriteReportFileInOnePiece(const QString &path,
                               const std::function<bool(QIODevice &file, QString *error)> &write,
                               QString *error);
