#pragma once

#include "reports/ReportPainter.h"
#include "workspace/finalreport/FinalReportTexts.h"

#include <QString>
#include <QStringList>

// A report as picture files, one per page, each page painted on white at a chosen
// resolution. The files carry that resolution where their format holds it (all but GIF),
// so the pages print at their paper size.

// The default resolution of page pictures.
inline constexpr double ReportImageDpi = 150;

// The files a report of `pages` pages is written to for the chosen `path`: the path itself
// for one page; otherwise numbered after the base name, "Plant A_1.gif" ... (the number
// padded with zeros to the width of the page count: "_01" ... "_12"). The extension of the
// format is added when `path` lacks it (".gif", ".bmp", ".jpg", ".tif"; ".jpeg" and ".tiff"
// are kept as given, in any case). Empty without pages or without a file name.
QStringList ReportImagePaths(const QString &path, int pages, TExportFormat format);

// One picture per page at `dpi`. Every page is written beside its target first, and all
// take their places only when every page was written: after a failure or a stop no
// existing file was changed. Then the pages of an earlier report under the same name that
// this one did not replace are removed, so that the folder never mixes two reports.
// False with `error` set on failure; false with an empty `error` when the progress
// callback stopped it. `written` receives the files on success.
bool WriteReportImages(const TPreparedReport &report, const QString &path, TExportFormat format,
                       double dpi, const TReportPaintProgress &progress, QString *error,
                       QStringList *written = nullptr);
