/*
 * Tests FastOpaquePng by decoding its output with Qt's PNG reader. Images of several sizes and
 * pixel formats must come back pixel for pixel, an empty image must give empty bytes, and a flat
 * white picture must compress well.
 */
#include "reports/ReportRtfPng.h"

#include "common/TestEnvironment.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

// Every pixel comes back from Qt's own PNG reader as it was, whatever the image's size
// and format, and the file is smaller than the pixels for flat pictures.
TEST(ReportRtfPngTest, QtsReaderGetsBackEveryPixel)
{
    const struct
    {
        QSize size;
        QImage::Format format;
    } cases[] = {{{1, 1}, QImage::Format_RGB32},
                 {{301, 157}, QImage::Format_RGB32},
                 {{64, 3}, QImage::Format_ARGB32_Premultiplied},
                 {{17, 40}, QImage::Format_RGB888}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size.width());
        QImage image(c.size, c.format);
        image.fill(Qt::white);
        for (int y = 0; y < image.height(); ++y) {
            // Every third column gets a colour from its coordinates and the columns between stay
            // white, so the data holds both runs of equal pixels and changes.
            for (int x = 0; x < image.width(); x += 3)
                image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 13) % 256, (x ^ y) % 256));
        }
        QByteArray png = FastOpaquePng(image);
        QBuffer buffer(&png);
        QImageReader reader(&buffer, "png");
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(read.size(), image.size());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(read.pixel(x, y), image.pixel(x, y) | 0xff000000) << x << "," << y;
        }
    }
    EXPECT_TRUE(FastOpaquePng(QImage()).isEmpty());

    QImage flat(800, 400, QImage::Format_RGB32);
    flat.fill(Qt::white);
    // 800 x 400 white pixels must take under 6,400 bytes.
    EXPECT_LT(FastOpaquePng(flat).size(), 800 * 400 / 50);
}

} // namespace
