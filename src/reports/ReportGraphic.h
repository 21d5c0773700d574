#pragma once

#include <QByteArray>
#include <QSizeF>
#include <functional>
#include <memory>

class QImage;
class QPainter;
class QRectF;
class QSvgRenderer;
class QString;
struct TChartDescription;

// A picture a report object shows: an SVG document, a raster image or a painting
// callback (a chart is painted from its description straight onto the page, so that it
// stays vector graphics with real text in a PDF). Copies share the picture; a picture
// never changes after it was made.
class TReportGraphic
{
public:
    using TPaint = std::function<void(QPainter &painter, const QRectF &target)>;

    TReportGraphic() = default;

    // Null when the bytes are not a readable SVG document.
    static TReportGraphic FromSvg(const QByteArray &svg);
    // Null for a null image.
    static TReportGraphic FromImage(const QImage &image);
    // An SVG file or any image format Qt reads; null when the file is missing or
    // unreadable.
    static TReportGraphic FromFile(const QString &path);
    // Paints the chart into whatever rectangle the object has.
    static TReportGraphic FromChart(const TChartDescription &description);
    // `naturalSize` gives the proportions to keep; empty to fill the object.
    static TReportGraphic FromPainter(TPaint paint, QSizeF naturalSize = {});

    bool IsNull() const;
    // The proportions the picture keeps unless stretched; empty when it fills any
    // rectangle.
    QSizeF NaturalSize() const { return naturalSize_; }

    // Paints into `target` (device coordinates of `painter`): centred with its
    // proportions, or filling the rectangle when `stretch` is set or it has no natural
    // size. A raster image finer than `maxImageDpi` on the device is scaled down first
    // (0 keeps every pixel).
    void Paint(QPainter &painter, const QRectF &target, bool stretch, double maxImageDpi = 0) const;

private:
    std::shared_ptr<QSvgRenderer> svg_;
    std::shared_ptr<const QImage> image_;
    TPaint paint_;
    QSizeF naturalSize_;
};
