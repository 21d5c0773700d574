/*
 * Sends a finished report to the writer for the chosen export format. PDF uses default settings,
 * and RTF and HTML each write one file. For these three formats, a successful write sets
 * `written`, when given, to exactly that one path. The image formats return straight from their
 * own writer instead.
 */
#include "reports/ReportExport.h"

#include "reports/ReportHtml.h"
#include "reports/ReportImages.h"
#include "reports/ReportPdf.h"
#include "reports/ReportRtf.h"

bool WriteReportExport(const TPreparedReport &report, const QString &path, TExportFormat format,
                       const TReportPaintProgress &progress, QString *error, QStringList *written)
{
    bool ok = false;
    switch (format) {
    case TExportFormat::Pdf:
        ok = WriteReportPdfFile(report, path, TReportPdfSettings(), progress, error);
        break;
    case TExportFormat::Rtf:
        ok = WriteReportRtfFile(report, path, progress, error);
        break;
    case TExportFormat::Html:
        ok = WriteReportHtmlFile(report, path, progress, error);
        break;
    case TExportFormat::Gif:
    case TExportFormat::Bmp:
    case TExportFormat::Jpg:
    case TExportFormat::Tif:
        // The image formats return here, so the single-path assignment below never applies to
        // them; `written` is left to WriteReportImages.
        return WriteReportImages(report, path, format, ReportImageDpi, progress, error, written);
    }
    if (ok && written != nullptr)
        *written = QStringList{path};
    return ok;
}
