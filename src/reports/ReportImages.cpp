#include "reports/ReportImages.h"

#include "project/OutputFile.h"
#include "reports/ReportGif.h"
#include "reports/ReportPaintThread.h"
#include "reports/model/ReportExportFormats.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace {

// As fine as office printers print; a letter page is then 5,100 x 6,600 pixels, about
// 130 MB while it is painted.
constexpr double MaxDpi = 600;
constexpr int JpegQuality = 90;
// Qt's TIFF writer: 1 is lossless LZW, which any TIFF reader knows.
constexpr int TiffLzw = 1;

QByteArray QtFormat(TExportFormat format)
{
    switch (format) {
    case TExportFormat::Gif:
        return QByteArrayLiteral("gif");
    case TExportFormat::Bmp:
        return QByteArrayLiteral("bmp");
    case TExportFormat::Jpg:
        return QByteArrayLiteral("jpeg");
    case TExportFormat::Tif:
        return QByteArrayLiteral("tiff");
    default:
        return {};
    }
}

bool WritePicture(const QImage &page, QIODevice &output, TExportFormat format, QString *reason)
{
    if (format == TExportFormat::Gif)
        return WriteReportGif(page, output, reason);
    QImageWriter writer(&output, QtFormat(format));
    if (format == TExportFormat::Jpg)
        writer.setQuality(JpegQuality);
    if (format == TExportFormat::Tif)
        writer.setCompression(TiffLzw);
    if (writer.write(page))
        return true;
    *reason = writer.errorString();
    return false;
}

// A page's file while the report is written: removed again unless it took its place.
struct TPartialFile
{
    explicit TPartialFile(const QString &target)
        : path(OutputScratchPath(target, QStringLiteral(".part")))
    {
    }
    TPartialFile(TPartialFile &&other) noexcept
        : path(std::move(other.path)), created(std::exchange(other.created, false))
    {
    }
    TPartialFile(const TPartialFile &) = delete;
    TPartialFile &operator=(const TPartialFile &) = delete;
    TPartialFile &operator=(TPartialFile &&) = delete;
    ~TPartialFile()
    {
        if (created)
            QFile::remove(path);
    }

    QString path;
    bool created = false;
};

// The chosen path split into the part before a page number and the extension.
struct TImageName
{
    QString stem;
    QString extension;
};

TImageName SplitImagePath(const QString &path, TExportFormat format)
{
    const QStringList suffixes = ReportExportExtensions(format);
    const QString suffix = QFileInfo(path).suffix();
    TImageName name{path, QLatin1Char('.') + suffixes.front()};
    if (!suffix.isEmpty() && suffixes.contains(suffix, Qt::CaseInsensitive)) {
        name.stem.chop(suffix.size() + 1);
        name.extension = path.mid(name.stem.size());
    }
    return name;
}

// Removes the pages of an earlier, longer report (or the single page of an earlier
// one-page report) under the same name, so that the folder holds this report alone.
void RemoveStalePages(const TImageName &name, const QStringList &written)
{
    const QFileInfo stem(name.stem);
    const QRegularExpression page(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(stem.fileName()) + QStringLiteral("(_[0-9]+)?") +
        QRegularExpression::escape(name.extension)));
    const QDir folder = stem.absoluteDir();
    // No name filter: a name may hold the filter's own wildcard characters.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (!page.match(entry.fileName()).hasMatch())
            continue;
        const bool ours = std::any_of(written.begin(), written.end(), [&](const QString &path) {
            return QFileInfo(path).absoluteFilePath() == entry.absoluteFilePath();
        });
        if (!ours)
            QFile::remove(entry.absoluteFilePath());
    }
}

} // namespace

QStringList ReportImagePaths(const QString &path, int pages, TExportFormat format)
{
    if (pages <= 0 || QFileInfo(path).fileName().isEmpty())
        return {};
    const TImageName name = SplitImagePath(path, format);
    if (pages == 1)
        return {name.stem + name.extension};
    const int width = static_cast<int>(QString::number(pages).size());
    QStringList paths;
    paths.reserve(pages);
    for (int page = 1; page <= pages; ++page)
        paths.append(QStringLiteral("%1_%2%3")
                         .arg(name.stem)
                         .arg(page, width, 10, QLatin1Char('0'))
                         .arg(name.extension));
    return paths;
}

bool WriteReportImages(const TPreparedReport &report, const QString &path, TExportFormat format,
                       double dpi, const TReportPaintProgress &progress, QString *error,
                       QStringList *written)
{
    if (error != nullptr)
        error->clear();
    if (written != nullptr)
        written->clear();
    const auto fail = [error](const QString &text) {
        if (error != nullptr)
            *error = text;
        return false;
    };
    if (report.pages.empty())
        return fail(CannotWriteText(path, QStringLiteral("the report has no pages to paint")));
    if (!(dpi > 0 && dpi <= MaxDpi))
        return fail(
            CannotWriteText(path, QStringLiteral("pictures of %1 dpi cannot be made").arg(dpi)));
    if (QtFormat(format).isEmpty())
        return fail(CannotWriteText(
            path,
            QStringLiteral("the report's pages cannot be written as pictures in that format")));
    const int pages = static_cast<int>(report.pages.size());
    const QStringList paths = ReportImagePaths(path, pages, format);
    if (paths.isEmpty())
        return fail(QStringLiteral("no file name was given"));
    RemoveStaleExportScratch(QFileInfo(paths.front()).absolutePath());

    // Every page is written to a partial file beside its target first, closed at once so
    // that a report of a thousand pages does not hold a thousand files open; only when all
    // are written do they replace the targets. A partial file not taken over is removed.
    std::vector<TPartialFile> files;
    files.reserve(report.pages.size());
    TReportPaintThread painter;
    for (int i = 0; i < pages; ++i) {
        // Found now, before any file is replaced, rather than when this page takes its place.
        if (QFileInfo(paths[i]).isDir())
            return fail(CannotWriteText(paths[i], QStringLiteral("a folder has that name")));
        QImage page;
        painter.Run(
            [&] { page = RenderReportPage(report.pages[static_cast<std::size_t>(i)], dpi); });
        if (page.isNull())
            return fail(CannotWriteText(paths[i], QStringLiteral("no memory for the picture")));
        // Encoded in memory first: the TIFF writer goes back to earlier bytes, which a file
        // written in checked blocks cannot offer.
        QBuffer encoded;
        encoded.open(QIODevice::WriteOnly);
        QString reason;
        if (!WritePicture(page, encoded, format, &reason))
            return fail(CannotWriteText(paths[i], reason));

        TPartialFile &partial = files.emplace_back(paths[i]);
        QFile file(partial.path);
        errno = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return fail(CannotWriteText(paths[i], FileFailureCause(errno, file)));
        partial.created = true;
        TFileSink sink(file);
        sink.write(encoded.data());
        if (!sink.Finish())
            return fail(CannotWriteText(paths[i], sink.Cause()));
        file.close();
        if (progress && !progress(i + 1))
            return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString &target = paths[static_cast<qsizetype>(i)];
        QString cause;
        if (!PlaceFinishedFile(files[i].path, target, &cause))
            return fail(CannotWriteText(target, cause));
        // A page copied into a device or a pipe leaves its partial file to be removed.
        files[i].created = OutputTargetOf(target).kind != TOutputTarget::TKind::File;
    }
    RemoveStalePages(SplitImagePath(path, format), paths);
    if (written != nullptr)
        *written = paths;
    return true;
}
