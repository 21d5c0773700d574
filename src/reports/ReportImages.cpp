#include "reports/ReportImages.h"

#include "reports/ReportGif.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <memory>
#include <vector>

namespace {

// As fine as office printers print; a letter page is then 5,100 x 6,600 pixels, about
// 130 MB while it is painted.
constexpr double MaxDpi = 600;
constexpr int JpegQuality = 90;
// Qt's TIFF writer: 1 is lossless LZW, which any TIFF reader knows.
constexpr int TiffLzw = 1;

// The file name endings of a format; the first is added when a name has none of them.
QStringList Suffixes(TReportImageFormat format)
{
    switch (format) {
    case TReportImageFormat::Gif:
        return {QStringLiteral("gif")};
    case TReportImageFormat::Bmp:
        return {QStringLiteral("bmp")};
    case TReportImageFormat::Jpeg:
        return {QStringLiteral("jpg"), QStringLiteral("jpeg")};
    case TReportImageFormat::Tiff:
        return {QStringLiteral("tif"), QStringLiteral("tiff")};
    }
    return {};
}

QByteArray QtFormat(TReportImageFormat format)
{
    switch (format) {
    case TReportImageFormat::Gif:
        return QByteArrayLiteral("gif");
    case TReportImageFormat::Bmp:
        return QByteArrayLiteral("bmp");
    case TReportImageFormat::Jpeg:
        return QByteArrayLiteral("jpeg");
    case TReportImageFormat::Tiff:
        return QByteArrayLiteral("tiff");
    }
    return {};
}

bool WritePicture(const QImage &page, QIODevice &output, TReportImageFormat format, QString *reason)
{
    if (format == TReportImageFormat::Gif)
        return WriteReportGif(page, output, reason);
    QImageWriter writer(&output, QtFormat(format));
    if (format == TReportImageFormat::Jpeg)
        writer.setQuality(JpegQuality);
    if (format == TReportImageFormat::Tiff)
        writer.setCompression(TiffLzw);
    if (writer.write(page))
        return true;
    *reason = writer.errorString();
    return false;
}

QString CannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot write %1: %2").arg(QFileInfo(path).fileName(), reason);
}

} // namespace

QStringList ReportImagePaths(const QString &path, int pages, TReportImageFormat format)
{
    const QFileInfo info(path);
    if (pages <= 0 || info.fileName().isEmpty())
        return {};
    const QStringList suffixes = Suffixes(format);
    const QString suffix = info.suffix();
    QString stem = path;
    QString extension = QLatin1Char('.') + suffixes.front();
    if (!suffix.isEmpty() && suffixes.contains(suffix, Qt::CaseInsensitive)) {
        stem.chop(suffix.size() + 1);
        extension = path.mid(stem.size());
    }
    if (pages == 1)
        return {stem + extension};
    const int width = static_cast<int>(QString::number(pages).size());
    QStringList paths;
    paths.reserve(pages);
    for (int page = 1; page <= pages; ++page)
        paths.append(QStringLiteral("%1_%2%3")
                         .arg(stem)
                         .arg(page, width, 10, QLatin1Char('0'))
                         .arg(extension));
    return paths;
}

bool WriteReportImages(const TPreparedReport &report, const QString &path,
                       TReportImageFormat format, double dpi, const TReportPaintProgress &progress,
                       QString *error, QStringList *written)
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
        return fail(QStringLiteral("the report has no pages to paint"));
    if (!(dpi > 0 && dpi <= MaxDpi))
        return fail(QStringLiteral("pictures of %1 dpi cannot be made").arg(dpi));
    const int pages = static_cast<int>(report.pages.size());
    const QStringList paths = ReportImagePaths(path, pages, format);
    if (paths.isEmpty())
        return fail(QStringLiteral("no file name was given"));

    // Every page stays in its own unfinished save file until all are written; a save file
    // dropped without commit leaves the file it replaces as it was.
    std::vector<std::unique_ptr<QSaveFile>> files;
    files.reserve(report.pages.size());
    for (int i = 0; i < pages; ++i) {
        auto file = std::make_unique<QSaveFile>(paths[i]);
        if (!file->open(QIODevice::WriteOnly))
            return fail(CannotWrite(paths[i], file->errorString()));
        const QImage page = RenderReportPage(report.pages[static_cast<std::size_t>(i)], dpi);
        if (page.isNull())
            return fail(CannotWrite(paths[i], QStringLiteral("no memory for the picture")));
        QString reason;
        if (!WritePicture(page, *file, format, &reason))
            return fail(CannotWrite(paths[i], reason));
        files.push_back(std::move(file));
        if (progress && !progress(i + 1))
            return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i]->commit())
            return fail(CannotWrite(files[i]->fileName(), files[i]->errorString()));
    }
    if (written != nullptr)
        *written = paths;
    return true;
}
