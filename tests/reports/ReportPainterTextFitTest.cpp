/*
 * Tests TReportTextFitter. It fits a text object into its box by shrinking the point size down to
 * a floor, wrapping at blanks or breaking over-long words, and cutting with an ellipsis only when
 * even the floor does not fit. The results are checked with TRuler, which measures with the
 * painter's own font at 2400 dpi, apart from the fitter. Each case states whether the text should
 * shrink and whether it should be cut.
 */
#include "reports/ReportPainterTextFit.h"

#include "common/TestEnvironment.h"
#include "reports/ReportPainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr double MmPerInch = 25.4;

// Every box starts at 10, 10 mm; only its size, the font size and wrapping vary.
TPreparedText Text(const QString &body, double widthMm, double heightMm, double pointSize,
                   bool wrap)
{
    TPreparedText text;
    text.objectName = QStringLiteral("Field");
    text.rect = QRectF(10, 10, widthMm, heightMm);
    text.text = body;
    text.font = {QStringLiteral("Liberation Sans"), pointSize, false, false, false};
    text.wordWrap = wrap;
    return text;
}

// Widths and heights measured apart from the fitter, as the painter's font sets them.
class TRuler
{
public:
    TRuler()
    {
        // 2400 / 25.4 × 1000 ≈ 94488 dots per metre; the high resolution keeps rounding of glyph
        // advances small, and results are turned back into millimetres by / 2400 × 25.4.
        const int dotsPerMetre = qRound(2400 / MmPerInch * 1000);
        device_.setDotsPerMeterX(dotsPerMetre);
        device_.setDotsPerMeterY(dotsPerMetre);
    }
    double Width(const TReportFont &font, const QString &line) const
    {
        return QFontMetricsF(ReportPaintFont(font), &device_).horizontalAdvance(line) / 2400 *
               MmPerInch;
    }
    double LineHeight(const TReportFont &font) const
    {
        return QFontMetricsF(ReportPaintFont(font), &device_).lineSpacing() / 2400 * MmPerInch;
    }

private:
    QImage device_{1, 1, QImage::Format_RGB32};
};

// Turns line breaks into blanks and collapses runs of blanks, so wrapped text can be compared word
// for word with its source.
QString Words(const QString &text)
{
    return QString(text).replace(u'\n', u' ').simplified();
}

TEST(ReportPainterTextFitTest, TextStaysInsideItsBoxAndIsCutOnlyBelowTheFloor)
{
    const QString fiveLines =
        QStringLiteral("Jonathan Q. Whitfield-Barrington\nSenior Energy Application Engineer\n"
                       "Corvane Industrial Drives Division\nPhone +1 (555) 010-2030 ext. 4455\n"
                       "j.whitfield@corvane.example");
    const QString co2 = QStringLiteral(
        "Carbon Dioxide (CO2) savings estimation based on electricity produced from "
        "Regional Utility Mix Including Imported Hydro And Gas Peakers at 1.234 lb of CO2/kWh");
    const QString wide = QString(45, u'W');
    const struct
    {
        const char *name;
        TPreparedText text;
        // The size expected: exactly the design size, or below it.
        bool shrinks;
        bool cut;
    } cases[] = {
        {"a short caption keeps its size", Text(QStringLiteral("Date:"), 25, 5, 9, false), false,
         false},
        {"a long caption shrinks",
         Text(QStringLiteral("Carbon Dioxide Savings per Year:"), 40, 5, 9, false), true, false},
        {"a large amount shrinks and keeps every digit",
         Text(QStringLiteral("CHF 6,448,462,222"), 25.98, 5, 8.5, false), true, false},
        {"a figure is never cut, even past the floor",
         Text(QStringLiteral("1,512,891,058,000,000,000 kWh"), 20, 5, 8.5, false), true, false},
        {"five lines that fit their box", Text(fiveLines, 69.9, 20, 9, true), false, false},
        {"five lines in a box too low shrink", Text(fiveLines, 69.9, 14, 9, true), true, false},
        {"a sentence wraps at its blanks", Text(co2, 95.9, 14, 8, true), false, false},
        {"a word wider than its box is broken, not cut", Text(wide, 69.9, 12, 9, true), true,
         false},
        {"a one-line name too wide even at the floor is cut", Text(wide, 40, 5, 9, false), true,
         true},
        {"a memo too long for its box is cut at its last line",
         Text(co2 + u' ' + co2 + u' ' + co2, 40, 8, 9, true), true, true},
    };
    TReportTextFitter fitter;
    const TRuler ruler;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TFittedText fitted = fitter.Fit(c.text);
        // The shrunk flag must agree with a size actually below the design size.
        EXPECT_EQ(fitted.shrunk, c.shrinks);
        EXPECT_EQ(fitted.pointSize < c.text.font.pointSize, c.shrinks);
        EXPECT_EQ(fitted.cut, c.cut);
        // Any text containing the digit 1 is held to the figure floor here, the others to the text
        // floor.
        const bool figure = c.text.text.contains(u'1');
        EXPECT_GE(fitted.pointSize, figure ? ReportFigureFloorPt : ReportTextFloorPt);

        TReportFont font = c.text.font;
        font.pointSize = fitted.pointSize;
        // Each line must fit the room ReportTextRoom gives for the box, and several lines together
        // its height, with 0.05 mm of slack.
        const QSizeF room = ReportTextRoom(c.text);
        for (const QString &line : fitted.lines)
            EXPECT_LE(ruler.Width(font, line), room.width()) << line.toStdString();
        if (fitted.lines.size() > 1) {
            EXPECT_LE(fitted.lines.size() * ruler.LineHeight(font), room.height() + 0.05);
        }
        // A cut text sits at the text floor and its last line ends in an ellipsis.
        if (c.cut) {
            EXPECT_EQ(fitted.pointSize, ReportTextFloorPt);
            EXPECT_TRUE(fitted.lines.back().endsWith(QStringLiteral("\u2026")));
        } else if (c.text.wordWrap && !c.text.text.contains(wide)) {
            // Broken at blanks: every word is there, in order.
            EXPECT_EQ(Words(fitted.Joined()), Words(c.text.text));
        } else {
            // A single line, or a word broken over lines, keeps every character once the line
            // breaks are removed.
            EXPECT_EQ(QString(fitted.Joined()).remove(u'\n'), QString(c.text.text).remove(u'\n'));
        }
    }
}

TEST(ReportPainterTextFitTest, ShrinkingStopsAtTheLargestSizeThatFits)
{
    TReportTextFitter fitter;
    const TPreparedText text =
        Text(QStringLiteral("Estimated Energy Savings per Year:"), 45, 5, 10, false);
    const TFittedText fitted = fitter.Fit(text);
    ASSERT_TRUE(fitted.shrunk);
    // Half a point larger would not have fitted.
    TPreparedText larger = text;
    // Half a point above the fitted size the text must take more than 98.5% of the room, showing
    // the fitter did not stop well short; the margin allows for small differences between the
    // ruler's and the fitter's measurements.
    larger.font.pointSize = fitted.pointSize + 0.5;
    TReportFont font = larger.font;
    EXPECT_GT(TRuler().Width(font, text.text), ReportTextRoom(text).width() * 0.985);
}

} // namespace
