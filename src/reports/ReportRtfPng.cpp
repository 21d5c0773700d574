#include "reports/ReportRtfPng.h"

#include "reports/ReportPaintThread.h"
#include "reports/ReportPreparedPage.h"
#include "reports/ReportRtfSyntax.h"

#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace {

void AppendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void AppendChunk(QByteArray &out, const char (&type)[5], const QByteArray &data)
{
    AppendBigEndian(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto *checked = reinterpret_cast<const Bytef *>(out.constData() + start);
    AppendBigEndian(out, static_cast<quint32>(crc32(crc32(0, nullptr, 0), checked,
                                                    static_cast<uInt>(out.size() - start))));
}

} // namespace

QByteArray FastOpaquePng(const QImage &image)
{
    if (image.isNull())
        return {};
    // Qt's own conversion to packed RGB is vectorised; the rows then only need their filter
    // byte in front.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    const qsizetype pixelBytes = 3 * static_cast<qsizetype>(width);
    const qsizetype rowBytes = 1 + pixelBytes;
    QByteArray rows(rowBytes * height, Qt::Uninitialized);
    char *at = rows.data();
    for (int y = 0; y < height; ++y) {
        // Filter type 0: the row as it is.
        *at++ = 0;
        std::memcpy(at, rgb.constScanLine(y), static_cast<std::size_t>(pixelBytes));
        at += pixelBytes;
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(rows.constData()),
                  static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    packed.resize(static_cast<qsizetype>(packedSize));

    QByteArray header;
    AppendBigEndian(header, static_cast<quint32>(width));
    AppendBigEndian(header, static_cast<quint32>(height));
    // 8 bits a sample, truecolour, deflate, no filter method beyond the standard one,
    // not interlaced.
    header.append("\x08\x02\x00\x00\x00", 5);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

namespace {

constexpr double MmPerInch = 25.4;
// The resolution a word processor shows a page at by default: sharp on screen, and a
// thousand pages of charts are written in seconds rather than minutes.
constexpr double PictureDpi = 96;
// A picture larger than this many pixels on a side is rendered more coarsely.
constexpr int MaxPicturePixels = 6000;
// Hexadecimal picture data is broken into lines of this length.
constexpr qsizetype HexLineLength = 128;

QByteArray PictureRtf(const QImage &image, const QSizeF &onPaperMm)
{
    const QByteArray png = FastOpaquePng(image);
    if (png.isEmpty())
        return {};
    QByteArray out = "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                     QByteArray::number(image.height()) + "\\picwgoal" +
                     QByteArray::number(RtfTwips(onPaperMm.width())) + "\\pichgoal" +
                     QByteArray::number(RtfTwips(onPaperMm.height())) + '\n';
    const QByteArray hex = png.toHex();
    out.reserve(out.size() + hex.size() + hex.size() / HexLineLength + 2);
    for (qsizetype i = 0; i < hex.size(); i += HexLineLength) {
        out.append(hex.constData() + i, std::min(HexLineLength, hex.size() - i));
        out += '\n';
    }
    out += '}';
    return out;
}

} // namespace

std::shared_future<QByteArray> StartRtfPicture(const TPreparedPicture &picture,
                                               const QSizeF &onPaperMm, TReportPaintThread &painter)
{
    const QSizeF mm = picture.rect.normalized().size();
    double dpi = PictureDpi;
    const double largest = std::max(mm.width(), mm.height()) / MmPerInch * dpi;
    if (largest > MaxPicturePixels)
        dpi *= MaxPicturePixels / largest;
    const QSize pixels(std::max(1, qRound(mm.width() / MmPerInch * dpi)),
                       std::max(1, qRound(mm.height() / MmPerInch * dpi)));
    // On white, without an alpha channel: flowing text has no fills or shapes to show
    // through, so a picture always stands on the paper; this paints a quarter faster.
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const int dotsPerMetre = qRound(dpi / MmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    painter.Run([&] {
        QPainter onImage(&image);
        onImage.setRenderHint(QPainter::Antialiasing);
        onImage.setRenderHint(QPainter::TextAntialiasing);
        picture.picture.Paint(onImage, QRectF(QPointF(0, 0), QSizeF(pixels)), picture.stretch);
    });
    return std::async(std::launch::async,
                      [image, onPaperMm] { return PictureRtf(image, onPaperMm); })
        .share();
}
