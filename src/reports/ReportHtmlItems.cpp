#include "reports/ReportHtmlItems.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;
// As the painter draws them, a round rectangle's corners have this radius.
constexpr double CornerRadiusMm = 2;
// Pictures are painted at the resolution of a CSS pixel, so that a point in the SVG is a
// point on the page.
constexpr int SvgDpi = 96;
const QString SvgNamespaces = QStringLiteral(
    "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"");

QString Number(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString CssColour(const QColor &colour)
{
    const QColor rgb = colour.isValid() ? colour.toRgb() : QColor(Qt::black);
    if (rgb.alpha() == 255)
        return rgb.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(rgb.red())
        .arg(rgb.green())
        .arg(rgb.blue())
        .arg(Number(rgb.alphaF()));
}

// An SVG paint attribute ("fill" or "stroke") with its opacity; "none" for an invalid
// colour.
QString SvgPaint(const QString &attribute, const QColor &colour)
{
    if (!colour.isValid())
        return QStringLiteral(" %1=\"none\"").arg(attribute);
    const QColor rgb = colour.toRgb();
    QString paint = QStringLiteral(" %1=\"%2\"").arg(attribute, rgb.name(QColor::HexRgb));
    if (rgb.alpha() != 255)
        paint += QStringLiteral(" %1-opacity=\"%2\"").arg(attribute, Number(rgb.alphaF()));
    return paint;
}

// A font family as CSS lists it. Readers of a mailed report rarely have the Liberation
// fonts; the common office fonts have the same metrics, so they follow as stand-ins.
QString FontFamilies(const QString &family)
{
    struct TStandIn
    {
        const char *family;
        const char *standIns;
        const char *generic;
    };
    static constexpr TStandIn StandIns[] = {
        {"Liberation Sans", "'Arial','Helvetica'", "sans-serif"},
        {"Liberation Serif", "'Times New Roman','Times'", "serif"},
        {"Liberation Mono", "'Courier New','Courier'", "monospace"},
    };
    // Only what a family name is made of, so that the name cannot end the CSS or the
    // attribute it stands in.
    QString name;
    for (const QChar c : family) {
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.')
            name += c;
    }
    name = name.simplified();
    QStringList families;
    if (!name.isEmpty())
        families << QStringLiteral("'%1'").arg(name);
    QString generic = QStringLiteral("sans-serif");
    for (const TStandIn &standIn : StandIns) {
        if (name.compare(QLatin1String(standIn.family), Qt::CaseInsensitive) == 0) {
            families << QString::fromLatin1(standIn.standIns);
            generic = QString::fromLatin1(standIn.generic);
        }
    }
    families << generic;
    return families.join(u',');
}

QString Box(const QRectF &rect)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(HtmlMm(rect.x()), HtmlMm(rect.y()), HtmlMm(rect.width()), HtmlMm(rect.height()));
}

QString ObjectAttribute(const QString &objectName)
{
    return QStringLiteral(" data-object=\"%1\"").arg(HtmlEscaped(objectName));
}

// The frame's lines lie centred on the sides of the rectangle, as the painter draws them.
QString Frame(const TReportFrame &frame)
{
    if (!frame.Any() || !(frame.width > 0))
        return {};
    const QString outside = HtmlMm(-frame.width / 2);
    const QString border =
        QStringLiteral("%1 solid %2").arg(HtmlMm(frame.width), CssColour(frame.colour));
    QString style;
    const std::pair<bool, const char *> sides[] = {
        {frame.left, "left"}, {frame.top, "top"}, {frame.right, "right"}, {frame.bottom, "bottom"}};
    for (const auto &[drawn, side] : sides) {
        style += QStringLiteral("%1:%2;").arg(QLatin1String(side),
                                              drawn ? outside : QStringLiteral("0"));
        if (drawn)
            style += QStringLiteral("border-%1:%2;").arg(QLatin1String(side), border);
    }
    return QStringLiteral("<div class=\"f\" style=\"%1\"></div>").arg(style);
}

QString FontStyle(const TReportFont &font)
{
    QString style = QStringLiteral("font-family:%1;").arg(FontFamilies(font.family));
    if (font.pointSize > 0)
        style += QStringLiteral("font-size:%1pt;").arg(Number(font.pointSize));
    if (font.bold)
        style += QStringLiteral("font-weight:bold;");
    if (font.italic)
        style += QStringLiteral("font-style:italic;");
    if (font.underline)
        style += QStringLiteral("text-decoration:underline;");
    return style;
}

// The text's block is moved within the rectangle as the painter aligns it, and runs over
// the sides the same way when it does not fit: a right-aligned text grows to the left.
QString Alignment(int alignment)
{
    const int horizontal = alignment & Qt::AlignHorizontal_Mask;
    const int vertical = alignment & Qt::AlignVertical_Mask;
    QString justify = QStringLiteral("flex-start");
    QString textAlign = QStringLiteral("left");
    if ((horizontal & Qt::AlignRight) != 0) {
        justify = QStringLiteral("flex-end");
        textAlign = QStringLiteral("right");
    } else if ((horizontal & Qt::AlignHCenter) != 0) {
        justify = QStringLiteral("center");
        textAlign = QStringLiteral("center");
    } else if ((horizontal & Qt::AlignJustify) != 0) {
        textAlign = QStringLiteral("justify");
    }
    QString items = QStringLiteral("flex-start");
    if ((vertical & Qt::AlignBottom) != 0)
        items = QStringLiteral("flex-end");
    else if ((vertical & Qt::AlignVCenter) != 0)
        items = QStringLiteral("center");
    return QStringLiteral("justify-content:%1;align-items:%2;text-align:%3;")
        .arg(justify, items, textAlign);
}

// A shape's or line's own SVG over `box`, in the page's millimetres. Browsers round the
// box a little, which must not shrink a thin line's whole drawing to keep its proportions.
QString SvgStart(const QString &objectName, const QRectF &box)
{
    return QStringLiteral(
               "<svg class=\"g\"%1 %2 viewBox=\"%3 %4 %5 %6\" preserveAspectRatio=\"none\" "
               "style=\"%7\">")
        .arg(ObjectAttribute(objectName), SvgNamespaces, Number(box.x()), Number(box.y()),
             Number(box.width()), Number(box.height()), Box(box));
}

// The QSvgGenerator document's content without its root element, which the caller writes
// to suit the page; empty when there is nothing to draw. All pictures share the file's
// ids, so the picture's own (its gradients) get `idPrefix`.
QString GeneratedSvgContent(const QByteArray &document, const QString &idPrefix)
{
    const QString svg = QString::fromUtf8(document);
    const qsizetype root = svg.indexOf(QStringLiteral("<svg"));
    const qsizetype start = root < 0 ? -1 : svg.indexOf(u'>', root);
    const qsizetype end = svg.lastIndexOf(QStringLiteral("</svg>"));
    if (start < 0 || end <= start)
        return {};
    QString content = svg.mid(start + 1, end - start - 1);
    // Ids and references stand only in attributes: a text's quotes are escaped, so a text
    // never holds `="`.
    static const QRegularExpression reference(QStringLiteral("(\\sid=\"|=\"url\\(#|href=\"#)"));
    content.replace(reference, QStringLiteral("\\1") + idPrefix);
    // The texts of a chart get the stand-ins of their fonts as the report's texts do.
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    QString withFamilies;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : family.globalMatch(content)) {
        withFamilies += QStringView(content).mid(done, match.capturedStart() - done);
        withFamilies += QStringLiteral("font-family=\"%1\"").arg(FontFamilies(match.captured(1)));
        done = match.capturedEnd();
    }
    withFamilies += QStringView(content).mid(done);
    return withFamilies;
}

QString PictureSvg(const TPreparedPicture &picture, const QString &idPrefix)
{
    if (picture.picture.IsNull() || picture.rect.isEmpty())
        return {};
    const QSizeF pixels(picture.rect.width() / MmPerInch * SvgDpi,
                        picture.rect.height() / MmPerInch * SvgDpi);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(SvgDpi);
    generator.setSize(pixels.toSize().expandedTo(QSize(1, 1)));
    generator.setViewBox(QRectF(QPointF(0, 0), pixels));
    // A title would show as the picture's tooltip.
    generator.setTitle({});
    generator.setDescription({});
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.picture.Paint(painter, QRectF(QPointF(0, 0), pixels), picture.stretch);
    if (!painter.end())
        return {};
    const QString content = GeneratedSvgContent(buffer.data(), idPrefix);
    if (content.isEmpty())
        return {};
    return QStringLiteral("<svg %1 viewBox=\"0 0 %2 %3\" preserveAspectRatio=\"none\">%4</svg>")
        .arg(SvgNamespaces, Number(pixels.width()), Number(pixels.height()), content);
}

} // namespace

QString HtmlEscaped(QStringView text)
{
    QString html;
    html.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'&':
            html += QStringLiteral("&amp;");
            break;
        case u'<':
            html += QStringLiteral("&lt;");
            break;
        case u'>':
            html += QStringLiteral("&gt;");
            break;
        case u'"':
            html += QStringLiteral("&quot;");
            break;
        case u'\'':
            html += QStringLiteral("&#39;");
            break;
        case u'\r':
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            html += QStringLiteral("<br/>");
            break;
        case u'\n':
        case u'\u2028':
            html += QStringLiteral("<br/>");
            break;
        case u'\t':
            html += QChar(c);
            break;
        default:
            if (c >= 0x20 && c != 0x7f && c != 0xfffe && c != 0xffff)
                html += QChar(c);
        }
    }
    return html;
}

QString HtmlMm(double value)
{
    return Number(value) + QStringLiteral("mm");
}

void AppendHtmlItem(QString &html, const TPreparedText &text, const TFittedText &fitted)
{
    TReportFont font = text.font;
    font.pointSize = fitted.pointSize;
    QString style = Box(text.rect) + Alignment(text.alignment) + FontStyle(font) +
                    QStringLiteral("color:%1;").arg(CssColour(text.colour));
    if (text.fill.isValid())
        style += QStringLiteral("background:%1;").arg(CssColour(text.fill));
    const int horizontal = text.alignment & Qt::AlignHorizontal_Mask;
    QString classes = QStringLiteral("t");
    if (text.wordWrap)
        classes += QStringLiteral(" w");
    if (horizontal == Qt::AlignJustify)
        classes += QStringLiteral(" j");
    html += QStringLiteral("<div class=\"%1\"%2 style=\"%3\">")
                .arg(classes, ObjectAttribute(text.objectName), style);
    if (!text.text.isEmpty())
        html += QStringLiteral("<span>%1</span>").arg(HtmlEscaped(fitted.Joined()));
    html += Frame(text.frame);
    html += QStringLiteral("</div>");
}

void AppendHtmlItem(QString &html, const TPreparedPicture &picture, const QString &idPrefix)
{
    html += QStringLiteral("<div class=\"p\"%1 style=\"%2\">")
                .arg(ObjectAttribute(picture.objectName), Box(picture.rect));
    html += PictureSvg(picture, idPrefix);
    html += Frame(picture.frame);
    html += QStringLiteral("</div>");
}

void AppendHtmlItem(QString &html, const TPreparedShape &shape)
{
    const double pen = shape.penWidth > 0 ? shape.penWidth : 0;
    const QRectF rect = shape.rect.normalized();
    html += SvgStart(shape.objectName, rect.adjusted(-pen, -pen, pen, pen));
    const QString paint = SvgPaint(QStringLiteral("fill"), shape.fill) +
                          (pen > 0 ? SvgPaint(QStringLiteral("stroke"), shape.penColour) +
                                         QStringLiteral(" stroke-width=\"%1\"").arg(Number(pen))
                                   : QStringLiteral(" stroke=\"none\""));
    switch (shape.shape) {
    case TReportShapeKind::Rectangle:
    case TReportShapeKind::RoundRectangle: {
        const double radius = shape.shape == TReportShapeKind::RoundRectangle ? CornerRadiusMm : 0;
        html += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                               "ry=\"%5\"%6/>")
                    .arg(Number(rect.x()), Number(rect.y()), Number(rect.width()),
                         Number(rect.height()), Number(radius), paint);
        break;
    }
    case TReportShapeKind::Ellipse:
        html += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5/>")
                    .arg(Number(rect.center().x()), Number(rect.center().y()),
                         Number(rect.width() / 2), Number(rect.height() / 2), paint);
        break;
    }
    html += QStringLiteral("</svg>");
}

void AppendHtmlItem(QString &html, const TPreparedLine &line)
{
    const double pen = line.penWidth > 0 ? line.penWidth : 0;
    // A line of no height still needs a box to be drawn in.
    const double margin = std::max(pen, 0.1);
    const QRectF box =
        QRectF(line.from, line.to).normalized().adjusted(-margin, -margin, margin, margin);
    html += SvgStart(line.objectName, box);
    if (pen > 0) {
        html +=
            QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5 stroke-width=\"%6\" "
                           "stroke-linecap=\"square\"/>")
                .arg(Number(line.from.x()), Number(line.from.y()), Number(line.to.x()),
                     Number(line.to.y()), SvgPaint(QStringLiteral("stroke"), line.penColour),
                     Number(pen));
    }
    html += QStringLiteral("</svg>");
}
