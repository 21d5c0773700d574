/*
 * Maps each export format to its file extensions and its save-dialog filter through one static
 * table, and maps extensions back to formats. A lookup by format walks the table in order. A row's
 * first extension is the usual one: a path gets it when it needs an extension, and the dialog
 * lists it first. A path's suffix goes through the same name lookup as a command-line name, so
 * both accept the same spellings.
 */
#include "reports/model/ReportExportFormats.h"

#include <QFileInfo>
#include <QStringList>
#include <array>

namespace {

struct TFormatFiles
{
    TExportFormat format;
    // The usual extension first.
    QStringList extensions;
    const char *filterName;
};

const std::array<TFormatFiles, 7> &Formats()
{
    // The table is built on the first call. Each extension appears in only one row, so a name
    // lookup finds at most one format.
    static const std::array<TFormatFiles, 7> formats = {{
        {TExportFormat::Pdf, {QStringLiteral("pdf")}, "PDF files"},
        {TExportFormat::Rtf, {QStringLiteral("rtf")}, "RTF documents"},
        {TExportFormat::Html, {QStringLiteral("html"), QStringLiteral("htm")}, "HTML files"},
        {TExportFormat::Gif, {QStringLiteral("gif")}, "GIF pictures"},
        {TExportFormat::Bmp, {QStringLiteral("bmp")}, "BMP pictures"},
        {TExportFormat::Jpg, {QStringLiteral("jpg"), QStringLiteral("jpeg")}, "JPEG pictures"},
        {TExportFormat::Tif, {QStringLiteral("tif"), QStringLiteral("tiff")}, "TIFF pictures"},
    }};
    return formats;
}

const TFormatFiles &FilesOf(TExportFormat format)
{
    for (const TFormatFiles &files : Formats())
        if (files.format == format)
            return files;
    // A format that has no row falls back to the first row, the PDF one.
    return Formats().front();
}

} // namespace

QString ReportExportExtension(TExportFormat format)
{
    return FilesOf(format).extensions.front();
}

QStringList ReportExportExtensions(TExportFormat format)
{
    return FilesOf(format).extensions;
}

QString ReportExportFilter(TExportFormat format)
{
    const TFormatFiles &files = FilesOf(format);
    QStringList patterns;
    for (const QString &extension : files.extensions)
        patterns << QStringLiteral("*.") + extension;
    // Jpg, for example, gives "JPEG pictures (*.jpg *.jpeg)".
    return QStringLiteral("%1 (%2)").arg(QLatin1String(files.filterName), patterns.join(u' '));
}

QString ReportExportPath(const QString &path, TExportFormat format)
{
    // A path that already ends in any extension of the format is kept, e.g. "a.htm" for Html. Any
    // other suffix gets the usual extension added, so "a.pdf" exported as Rtf becomes "a.pdf.rtf".
    if (ReportExportFormatOfPath(path) == format)
        return path;
    return path + u'.' + ReportExportExtension(format);
}

std::optional<TExportFormat> ReportExportFormatNamed(const QString &name)
{
    for (const TFormatFiles &files : Formats())
        if (files.extensions.contains(name, Qt::CaseInsensitive))
            return files.format;
    return std::nullopt;
}

std::optional<TExportFormat> ReportExportFormatOfPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    // QFileInfo's suffix is the text after the last dot, so "Plant A" has no suffix and no format,
    // and "a.tar.gz" is looked up as "gz".
    if (suffix.isEmpty())
        return std::nullopt;
    return ReportExportFormatNamed(suffix);
}
