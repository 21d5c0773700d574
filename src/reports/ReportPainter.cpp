/*
 * Draws prepared pages with QPainter: each item of a page goes to its own drawing routine, and
 * millimetres are scaled to device units by the painter's logical resolution. PaintReportPages
 * walks the chosen pages onto a paged device, setting each page's paper before that page begins,
 * and shares one text fitter across them. RenderReportPage paints one page onto a white image at a
 * chosen resolution. Text is drawn in the lines and size a TReportTextFitter chose, with unhinted,
 * unkerned fonts.
 */
#include "reports/ReportPainter.h"

#include "reports/ReportPainterTextFit.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;

// Millimetres to device units of one painter.
class TMmToDevice
{
public:
    explicit TMmToDevice(const QPainter &painter)
    {
        const QPaintDevice *device = painter.device();
        // With no device the scale falls back to 96 dpi, and a resolution below 1 is raised to 1,
        // so the scale is never zero; 300 dpi gives 300 / 25.4 ≈ 11.81 units per millimetre.
        x_ = (device != nullptr ? std::max(1, device->logicalDpiX()) : 96) / MmPerInch;
        y_ = (device != nullptr ? std::max(1, device->logicalDpiY()) : 96) / MmPerInch;
    }

    QRectF Rect(const QRectF &mm) const
    {
        return {mm.x() * x_, mm.y() * y_, mm.width() * x_, mm.height() * y_};
    }
    QPointF Point(const QPointF &mm) const { return {mm.x() * x_, mm.y() * y_}; }
    // Pen widths and radii use the mean of both scales, so a device with unequal resolutions gets
    // one length for both directions.
    double Length(double mm) const { return mm * (x_ + y_) / 2; }

private:
    double x_ = 1;
    double y_ = 1;
};

QPen Pen(const QColor &colour, double widthMm, const TMmToDevice &mm)
{
    // A zero or negative width draws no outline rather than Qt's one-unit cosmetic pen.
    if (widthMm <= 0)
        return Qt::NoPen;
    QPen pen(colour, mm.Length(widthMm));
    // Square caps extend each side by half the pen width, so separately drawn frame sides close
    // their corners.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void DrawFrame(QPainter &painter, const QRectF &rect, const TReportFrame &frame,
               const TMmToDevice &mm)
{
    if (!frame.Any())
        return;
    painter.setPen(Pen(frame.colour, frame.width, mm));
    if (frame.left)
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    if (frame.top)
        painter.drawLine(rect.topLeft(), rect.topRight());
    if (frame.right)
        painter.drawLine(rect.topRight(), rect.bottomRight());
    if (frame.bottom)
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void DrawText(QPainter &painter, const TPreparedText &text, const TMmToDevice &mm,
              TReportTextFitter &fitter)
{
    const QRectF rect = mm.Rect(text.rect);
    if (text.fill.isValid())
        painter.fillRect(rect, text.fill);
    if (!text.text.isEmpty()) {
        // Drawn in the lines and at the size the fitter chose, which every other output
        // shares; Qt wraps nothing more.
        const TFittedText fitted = fitter.Fit(text);
        TReportFont font = text.font;
        font.pointSize = fitted.pointSize;
        painter.setFont(ReportPaintFont(font));
        painter.setPen(text.colour);
        const double inset = mm.Length(ReportTextInsetMm);
        // TextDontClip lets a figure the fitter left wider than its box still show whole.
        const int flags = text.alignment | Qt::TextDontClip;
        painter.drawText(rect.adjusted(inset, 0, -inset, 0), flags, fitted.Joined());
    }
    DrawFrame(painter, rect, text.frame, mm);
}

void DrawPicture(QPainter &painter, const TPreparedPicture &picture, const TMmToDevice &mm,
                 const TReportPaintOptions &options)
{
    const QRectF rect = mm.Rect(picture.rect);
    if (options.pictures)
        picture.picture.Paint(painter, rect, picture.stretch, options.maxImageDpi);
    DrawFrame(painter, rect, picture.frame, mm);
}

void DrawShape(QPainter &painter, const TPreparedShape &shape, const TMmToDevice &mm)
{
    const QRectF rect = mm.Rect(shape.rect);
    painter.setPen(Pen(shape.penColour, shape.penWidth, mm));
    // An invalid fill colour means no fill.
    painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
    switch (shape.shape) {
    case TReportShapeKind::Rectangle:
        painter.drawRect(rect);
        break;
    case TReportShapeKind::RoundRectangle: {
        // Corners round with a fixed 2 mm radius on every device.
        const double radius = mm.Length(2);
        painter.drawRoundedRect(rect, radius, radius);
        break;
    }
    case TReportShapeKind::Ellipse:
        painter.drawEllipse(rect);
        break;
    }
    painter.setBrush(Qt::NoBrush);
}

void DrawLine(QPainter &painter, const TPreparedLine &line, const TMmToDevice &mm)
{
    painter.setPen(Pen(line.penColour, line.penWidth, mm));
    painter.drawLine(mm.Point(line.from), mm.Point(line.to));
}

} // namespace

QFont ReportPaintFont(const TReportFont &font)
{
    QFont qfont(font.family);
    qfont.setPointSizeF(font.pointSize);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    // No hinting and no kerning keep glyph advances proportional to the point size on every
    // device, which the fitter's fine measuring relies on.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(false);
    return qfont;
}

namespace {

void PaintPage(const TPreparedPage &page, QPainter &painter, const TReportPaintOptions &options,
               TReportTextFitter &fitter)
{
    const TMmToDevice mm(painter);
    // save and restore leave the caller's render hints, pen and brush as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Items are drawn in their order, so a later one covers an earlier one.
    for (const TPreparedItem &item : page.items) {
        if (const auto *text = std::get_if<TPreparedText>(&item))
            DrawText(painter, *text, mm, fitter);
        else if (const auto *picture = std::get_if<TPreparedPicture>(&item))
            DrawPicture(painter, *picture, mm, options);
        else if (const auto *shape = std::get_if<TPreparedShape>(&item))
            DrawShape(painter, *shape, mm);
        else if (const auto *line = std::get_if<TPreparedLine>(&item))
            DrawLine(painter, *line, mm);
    }
    painter.restore();
}

} // namespace

void PaintReportPage(const TPreparedPage &page, QPainter &painter,
                     const TReportPaintOptions &options)
{
    TReportTextFitter fitter;
    PaintPage(page, painter, options, fitter);
}

std::vector<int> AllReportPages(const TPreparedReport &report)
{
    std::vector<int> indexes(report.pages.size());
    for (std::size_t i = 0; i < indexes.size(); ++i)
        indexes[i] = static_cast<int>(i);
    return indexes;
}

bool PaintReportPages(const TPreparedReport &report, QPagedPaintDevice &device,
                      const std::vector<int> &indexes, const TReportPaintOptions &options,
                      const TReportPaintProgress &progress, QString *error)
{
    if (error != nullptr)
        error->clear();
    std::vector<const TPreparedPage *> pages;
    // Indexes out of range are dropped; a repeated index paints that page again.
    for (int index : indexes) {
        if (index >= 0 && index < static_cast<int>(report.pages.size()))
            pages.push_back(&report.pages[static_cast<std::size_t>(index)]);
    }
    if (pages.empty()) {
        if (error != nullptr)
            *error = QStringLiteral("the report has no pages to paint");
        return false;
    }
    // The first page's size must be set before painting begins, later ones before each new
    // page; a printer is told only of real changes, as it may refuse them while printing.
    const auto setPaper = [&device](const TPreparedPage &page) {
        const QPageSize size(page.paperSize, QPageSize::Millimeter);
        const QPageLayout current = device.pageLayout();
        // A layout that already matches in size, has no margins and is portrait is left alone.
        if (!current.pageSize().isEquivalentTo(size) || !current.margins().isNull() ||
            current.orientation() != QPageLayout::Portrait)
            device.setPageLayout(
                QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    };
    setPaper(*pages.front());
    // One for all pages: the captions every page repeats are fitted once.
    TReportTextFitter fitter;
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error != nullptr)
            *error = QStringLiteral("the output device cannot be painted on");
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            setPaper(*pages[i]);
            // newPage is called only between pages, so no blank page follows the last one.
            if (!device.newPage()) {
                painter.end();
                if (error != nullptr)
                    *error = QStringLiteral("the output device refused a new page");
                return false;
            }
        }
        PaintPage(*pages[i], painter, options, fitter);
        // The count is of pages painted, not their indexes: the third page painted reports 3
        // whatever its index. Stopping ends the painter and leaves error empty.
        if (progress && !progress(static_cast<int>(i) + 1)) {
            painter.end();
            return false;
        }
    }
    if (!painter.end()) {
        if (error != nullptr)
            *error = QStringLiteral("the output could not be completed");
        return false;
    }
    return true;
}

QImage RenderReportPage(const TPreparedPage &page, double dpi, const TReportPaintOptions &options)
{
    // An A4 page 210 mm wide at 150 dpi is 210 / 25.4 × 150 ≈ 1240 pixels wide; each side is at
    // least one pixel.
    const QSize size(std::max(1, qRound(page.paperSize.width() / MmPerInch * dpi)),
                     std::max(1, qRound(page.paperSize.height() / MmPerInch * dpi)));
    QImage image(size, QImage::Format_RGB32);
    // TMmToDevice reads the scale back from the image's logical dpi: 150 dpi gives round(150 /
    // 25.4 × 1000) = 5906 dots per metre.
    const int dotsPerMetre = qRound(dpi / MmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // Format_RGB32 has no alpha, so the page is filled white before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(page, painter, options);
    painter.end();
    return image;
}
