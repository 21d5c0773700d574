/*
 * Rasterises one SVG picture into a square transparent PNG, the picture scaled to fit and centred.
 */
#include "docgen/SvgPng.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

QString RenderSvgToPng(const QString &svgPath, const QString &pngPath, int size)
{
    if (size < 1 || size > 4096)
        return QStringLiteral("icon size %1 is out of range").arg(size);
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return QStringLiteral("%1 is not a readable SVG picture").arg(svgPath);

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF picture = renderer.defaultSize();
    // Scaling keeps the aspect ratio: a 200 by 100 picture at size 64 becomes 64 by 32 and is
    // placed at (0, 16).
    picture.scale(size, size, Qt::KeepAspectRatio);
    const QRectF target((size - picture.width()) / 2, (size - picture.height()) / 2,
                        picture.width(), picture.height());
    {
        // The painter is scoped so that it ends before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, target);
    }

    // The PNG replaces pngPath only on commit(), so a failed save leaves any earlier file in
    // place.
    QSaveFile file(pngPath);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return QStringLiteral("cannot write %1").arg(pngPath);
    return {};
}
