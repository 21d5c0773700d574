/*
 * Builds and paints the pictures of report objects. Each factory fills at most one of three
 * sources (a shared SVG renderer, a shared raster image or a paint callback) and sets the natural
 * size used for fitting; a default-constructed value has none of them and is null. Paint uses the
 * first source present and places it either stretched or centred at its natural proportions. It
 * wraps the drawing in save and restore, so clipping and render hints never reach the caller's
 * painter afterwards.
 */
#include "reports/ReportGraphic.h"

#include "reports/ReportChartPainter.h"
#include "workspace/charts/ChartDescription.h"

#include <QFile>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <algorithm>

namespace {

// Logos and chart pictures are small; anything larger is not a picture for a report.
constexpr qint64 MaxPictureFileBytes = 64 * 1024 * 1024;

// The gzip check comes first because compressed content cannot be searched for the tag; otherwise
// only the first 4096 bytes are searched for "<svg".
bool LooksLikeSvg(const QByteArray &bytes)
{
    // gzip-compressed SVG (svgz) starts with the gzip magic number.
    if (bytes.startsWith("\x1f\x8b"))
        return true;
    return bytes.left(4096).contains("<svg");
}

// Gives the largest rectangle of the natural proportions inside the target, centred in it: a 200 x
// 100 picture in a 100 x 100 target becomes 100 x 50 at a vertical offset of 25. With no natural
// size, the whole target is used.
QRectF Fitted(const QSizeF &natural, const QRectF &target)
{
    if (natural.isEmpty())
        return target;
    const QSizeF size = natural.scaled(target.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(0, 0), size);
    fitted.moveCenter(target.center());
    return fitted;
}

} // namespace

TReportGraphic TReportGraphic::FromSvg(const QByteArray &svg)
{
    auto renderer = std::make_shared<QSvgRenderer>();
    if (!renderer->load(svg) || !renderer->isValid())
        return {};
    TReportGraphic picture;
    // The viewBox gives the drawing's proportions; a document without one falls back to its
    // default size.
    picture.naturalSize_ = renderer->viewBoxF().size();
    if (picture.naturalSize_.isEmpty())
        picture.naturalSize_ = renderer->defaultSize();
    picture.svg_ = std::move(renderer);
    return picture;
}

TReportGraphic TReportGraphic::FromImage(const QImage &image)
{
    if (image.isNull())
        return {};
    TReportGraphic picture;
    picture.image_ = std::make_shared<const QImage>(image);
    picture.naturalSize_ = image.size();
    return picture;
}

TReportGraphic TReportGraphic::FromFile(const QString &path)
{
    QFile file(path);
    // The size limit is checked before reading, so an oversized file is never loaded.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > MaxPictureFileBytes)
        return {};
    const QByteArray bytes = file.readAll();
    if (LooksLikeSvg(bytes))
        return FromSvg(bytes);
    return FromImage(QImage::fromData(bytes));
}

TReportGraphic TReportGraphic::FromChart(const TChartDescription &description)
{
    // The description is copied into shared ownership, so the callback and every copy of the
    // picture can still paint it after the caller's object is gone.
    auto chart = std::make_shared<const TChartDescription>(description);
    return FromPainter([chart](QPainter &painter, const QRectF &target) {
        PaintReportChart(*chart, painter, target);
    });
}

TReportGraphic TReportGraphic::FromPainter(TPaint paint, QSizeF naturalSize)
{
    TReportGraphic picture;
    // A null callback leaves the picture null and without a natural size.
    if (paint) {
        picture.paint_ = std::move(paint);
        picture.naturalSize_ = naturalSize;
    }
    return picture;
}

bool TReportGraphic::IsNull() const
{
    return !svg_ && !image_ && !paint_;
}

void TReportGraphic::Paint(QPainter &painter, const QRectF &target, bool stretch,
                           double maxImageDpi) const
{
    if (IsNull() || target.isEmpty())
        return;
    const QRectF where = stretch ? target : Fitted(naturalSize_, target);
    painter.save();
    if (svg_) {
        svg_->render(&painter, where);
    } else if (image_) {
        const QPaintDevice *device = painter.device();
        // The image's resolution on the device is its pixels divided by the drawn width in inches;
        // the DPI is floored at 1 to avoid a division by zero. For example, a 3000 pixel wide
        // image drawn 192 device units wide at 96 dpi covers 2 inches, which is 1500 dpi; with
        // maxImageDpi 300 it is first scaled to qRound(2 * 300) = 600 pixels.
        const double deviceDpi = device != nullptr ? std::max(1, device->logicalDpiX()) : 96;
        const QRectF onDevice = painter.transform().mapRect(where);
        const double imageDpi = image_->width() / (onDevice.width() / deviceDpi);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (maxImageDpi > 0 && imageDpi > maxImageDpi) {
            const int width = std::max(1, qRound(onDevice.width() / deviceDpi * maxImageDpi));
            painter.drawImage(where, image_->scaledToWidth(width, Qt::SmoothTransformation));
        } else {
            painter.drawImage(where, *image_);
        }
    } else {
        // The clip keeps a callback inside its rectangle, and IntersectClip keeps any clip already
        // set; restore removes the clip again.
        painter.setClipRect(where, Qt::IntersectClip);
        paint_(painter, where);
    }
    painter.restore();
}
