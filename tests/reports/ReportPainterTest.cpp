/*
 * Checks that RenderReportPage puts millimetre coordinates in the same places and keeps text the
 * same physical size whatever the resolution. Page builds a 100 × 50 mm page with a filled black
 * square, a red rule and a blue-filled label, and At samples the rendered picture at a point given
 * in millimetres.
 */
#include "reports/ReportPainter.h"

#include "common/TestEnvironment.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TPreparedPage Page()
{
    TPreparedPage page{QStringLiteral("Page1"), 0, QSizeF(100, 50), {}};
    page.items.emplace_back(TPreparedShape{QStringLiteral("Box"), QRectF(20, 10, 10, 10),
                                           TReportShapeKind::Rectangle, 0, Qt::black,
                                           QColor(Qt::black)});
    page.items.emplace_back(
        TPreparedLine{QStringLiteral("Rule"), QPointF(50, 40), QPointF(90, 40), 1, Qt::red});
    // A text whose fill marks its rectangle.
    TPreparedText text;
    text.objectName = QStringLiteral("Label");
    text.rect = QRectF(60, 5, 30, 10);
    text.text = QStringLiteral("Wattmere");
    text.font = {QStringLiteral("Liberation Sans"), 10, true, false, false};
    text.alignment = Qt::AlignCenter;
    text.fill = QColor(0, 0, 255);
    page.items.emplace_back(text);
    return page;
}

// Millimetres become pixels by / 25.4 × dpi, rounded: 25 mm at 72 dpi is 70.87, so pixel 71.
QColor At(const QImage &image, double xMm, double yMm, double dpi)
{
    return image.pixelColor(qRound(xMm / 25.4 * dpi), qRound(yMm / 25.4 * dpi));
}

TEST(ReportPainterTest, MillimetresLandInTheSamePlaceAtEveryResolution)
{
    for (double dpi : {72.0, 150.0, 300.0}) {
        const QImage image = RenderReportPage(Page(), dpi);
        EXPECT_EQ(image.size(), QSize(qRound(100 / 25.4 * dpi), qRound(50 / 25.4 * dpi))) << dpi;
        // The samples are the square's centre and points 2 mm outside it on each side, a point on
        // the rule and one 2 mm below it, and a corner of the label's fill away from its centred
        // text.
        EXPECT_EQ(At(image, 25, 15, dpi), QColor(Qt::black)) << dpi;
        EXPECT_EQ(At(image, 18, 15, dpi), QColor(Qt::white)) << dpi;
        EXPECT_EQ(At(image, 32, 15, dpi), QColor(Qt::white)) << dpi;
        EXPECT_EQ(At(image, 70, 40, dpi), QColor(Qt::red)) << dpi;
        EXPECT_EQ(At(image, 70, 42, dpi), QColor(Qt::white)) << dpi;
        EXPECT_EQ(At(image, 61, 6, dpi), QColor(0, 0, 255)) << dpi;
    }
}

TEST(ReportPainterTest, TextKeepsItsSizeInMillimetresOnEveryDevice)
{
    // The width of the glyphs cut into the blue fill, in millimetres.
    const auto inkWidth = [](double dpi) {
        const QImage image = RenderReportPage(Page(), dpi);
        int left = image.width();
        int right = -1;
        // The scan stays one pixel inside the blue fill so its anti-aliased border is not taken
        // for ink; any non-blue pixel within belongs to a glyph.
        for (int y = qRound(5 / 25.4 * dpi) + 1; y < qRound(15 / 25.4 * dpi) - 1; ++y) {
            for (int x = qRound(60 / 25.4 * dpi) + 1; x < qRound(90 / 25.4 * dpi) - 1; ++x) {
                if (image.pixelColor(x, y) != QColor(0, 0, 255)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return (right - left + 1) / dpi * 25.4;
    };
    // "Wattmere" in 10 point bold is about 17 mm wide.
    const double low = inkWidth(150);
    const double high = inkWidth(600);
    EXPECT_NEAR(high, 17, 2);
    // The widths at 150 and 600 dpi must agree within half a millimetre, so the text's size does
    // not follow the device's pixels.
    EXPECT_NEAR(low, high, 0.5);
}

} // namespace
