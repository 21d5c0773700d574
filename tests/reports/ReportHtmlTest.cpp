/*
 * Checks the HTML writer against the shared demo report, a copy of it with added objects, and
 * small hand-built reports. Each test writes through WriteReportHtml or WriteReportHtmlFile and
 * parses the result with ReadHtml into pages and their top-level objects. It then compares those
 * with the prepared items, with style fragments expected for them, or with the lines the painter's
 * text fitter produces. Ink renders each inline SVG and counts dark pixels, so an empty or
 * unreadable drawing fails. The last test covers stopped and failed writes, which must leave an
 * existing file as it was.
 */
#include "reports/ReportHtml.h"

#include "ReportDemo.h"
#include "common/TestEnvironment.h"
#include "reports/ReportLayoutReader.h"
#include "reports/ReportPainterTextFit.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The file as an XML reader sees it, independent of how it was written: the page blocks,
// their objects in order, the texts with <br/> read back as line breaks and every inline
// SVG document as it stands in the file.
struct THtmlItem
{
    // Tag name of the page's direct child.
    QString element;
    // The class attribute as written; its first word must match the item's kind.
    QString classes;
    // The data-object attribute, compared with the prepared item's objectName.
    QString object;
    QString style;
    // Character data of all the item's descendants except SVGs, with each <br/> read as a newline.
    QString text;
    // Each outermost svg inside the item, cut from the source text from its '<' through its end
    // tag.
    QStringList svgs;
};

struct THtmlPage
{
    // The div's data-page attribute.
    QString name;
    QString style;
    // Only the page div's direct children, in file order.
    std::vector<THtmlItem> items;
};

struct THtmlDocument
{
    // Empty when the whole file parsed as XML; otherwise the reader's message with its line.
    QString error;
    QString title;
    QString lang;
    std::vector<THtmlPage> pages;
};

// Reads the tokens once while tracking element depth. A div of class page opens a page, its direct
// children become items, and deeper text joins the last item. The file must be well-formed XML: on
// a parse error the reader reports atEnd, the loop stops, and the error is kept.
THtmlDocument ReadHtml(const QString &html)
{
    THtmlDocument document;
    QXmlStreamReader xml(html);
    int depth = 0;
    // -1 outside a page; inside one, the depth of the page's div.
    int pageDepth = -1;
    // Offset just past the previous token, which is where the current token starts; it lets an SVG
    // be cut from its opening '<'.
    qint64 tokenStart = 0;
    qint64 svgStart = -1;
    // Depth of the outermost open svg, so nested svg elements stay part of it.
    int svgDepth = -1;
    bool inTitle = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QString name = xml.name().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            // Only a title outside pages and SVGs counts, so an SVG's own <title> does not join
            // the document title. Any start tag resets the flag, so only the title's direct text
            // is taken.
            inTitle = name == QStringLiteral("title") && pageDepth < 0 && svgStart < 0;
            if (name == QStringLiteral("html"))
                document.lang = attributes.value(QStringLiteral("lang")).toString();
            if (name == QStringLiteral("div") &&
                attributes.value(QStringLiteral("class")) == QStringLiteral("page")) {
                pageDepth = depth;
                document.pages.push_back({attributes.value(QStringLiteral("data-page")).toString(),
                                          attributes.value(QStringLiteral("style")).toString(),
                                          {}});
            } else if (pageDepth > 0 && depth == pageDepth + 1) {
                document.pages.back().items.push_back(
                    {name,
                     attributes.value(QStringLiteral("class")).toString(),
                     attributes.value(QStringLiteral("data-object")).toString(),
                     attributes.value(QStringLiteral("style")).toString(),
                     {},
                     {}});
            }
            // Assumes the br lies inside an item, so the page already has one.
            if (name == QStringLiteral("br") && pageDepth > 0)
                document.pages.back().items.back().text += u'\n';
            // Only the outermost svg starts a capture.
            if (name == QStringLiteral("svg") && svgStart < 0) {
                svgStart = tokenStart;
                svgDepth = depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // At the outermost svg's end, the reader's offset is just past '</svg>'. The slice is
            // therefore the whole SVG as written, with entities still escaped.
            if (depth == svgDepth) {
                document.pages.back().items.back().svgs
                    << html.mid(svgStart, xml.characterOffset() - svgStart);
                svgStart = -1;
                svgDepth = -1;
            }
            if (depth == pageDepth)
                pageDepth = -1;
            // Any end tag closes the title.
            inTitle = false;
            --depth;
        } else if (token == QXmlStreamReader::Characters) {
            if (inTitle)
                document.title += xml.text();
            else if (pageDepth > 0 && depth > pageDepth + 1 && svgStart < 0)
                document.pages.back().items.back().text += xml.text();
        }
        tokenStart = xml.characterOffset();
    }
    if (xml.hasError())
        document.error =
            QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return document;
}

// The element and first class the writer must use: a text is a div with class t, a picture a div
// with class p, and every other item an svg with class g.
QString Kind(const TPreparedItem &item)
{
    if (std::holds_alternative<TPreparedText>(item))
        return QStringLiteral("div t");
    if (std::holds_alternative<TPreparedPicture>(item))
        return QStringLiteral("div p");
    return QStringLiteral("svg g");
}

// Dark pixels of an SVG drawn on white: a real drawing has some.
int Ink(const QString &svg)
{
    // -1 for an SVG the renderer cannot parse, so the checks for more than 500 fail for it just as
    // for an empty drawing.
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
        return -1;
    // The drawing is rendered onto the whole fixed 400 by 250 canvas.
    QImage image(400, 250, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int ink = 0;
    // A pixel whose grey value is below 160 counts as ink; white and light fills do not.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    }
    return ink;
}

class ReportHtmlTest : public DemoReportTest
{
protected:
    void SetUp() override { DemoReportTest::SetUp(); }

    // Writes into a memory buffer with no progress callback. A failed write is recorded as a test
    // failure, but whatever text was written is still returned.
    static QString Html(const TPreparedReport &report)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QString error;
        EXPECT_TRUE(WriteReportHtml(report, buffer, {}, &error)) << error.toStdString();
        return QString::fromUtf8(buffer.data());
    }

    // First item on any page with that data-object, or null when there is none, so callers assert
    // before they dereference it.
    static const THtmlItem *Item(const THtmlDocument &document, const QString &object)
    {
        for (const THtmlPage &page : document.pages) {
            for (const THtmlItem &item : page.items) {
                if (item.object == object)
                    return &item;
            }
        }
        return nullptr;
    }
};

TEST_F(ReportHtmlTest, TheDemoReportIsOneFileWithEveryPageAndObjectInOrder)
{
    const QString path = Path("demo.html");
    QString error;
    ASSERT_TRUE(WriteReportHtmlFile(*demo, path, {}, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>\n")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\"/>")));
    // The print rule puts each page on its own sheet.
    EXPECT_TRUE(html.contains(QRegularExpression(
        QStringLiteral("@media print\\{[^\\n]*\\.page\\{[^}]*break-after:page"))));
    // Nothing outside the file: no scripts, style sheets or pictures fetched from elsewhere.
    for (const char *outside : {"<script", "<link", "<img", "src="})
        EXPECT_FALSE(html.contains(QString::fromLatin1(outside))) << outside;
    // Links may only be data: URLs, and url() may only point to a fragment within the file.
    EXPECT_FALSE(html.contains(QRegularExpression(QStringLiteral("href=\"(?!data:)|url\\((?!#)"))));

    const THtmlDocument document = ReadHtml(html);
    ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();
    EXPECT_EQ(document.lang, QStringLiteral("en"));
    EXPECT_EQ(document.title, QStringLiteral("Energy Savings Estimation Report"));
    // Pages map one to one and in order, so the loop below pairs each written page with the
    // prepared page at the same index.
    ASSERT_EQ(document.pages.size(), demo->pages.size());
    EXPECT_EQ(document.pages.size(), 10U);

    int charts = 0;
    for (std::size_t p = 0; p < demo->pages.size(); ++p) {
        const TPreparedPage &prepared = demo->pages[p];
        const THtmlPage &page = document.pages[p];
        EXPECT_EQ(page.name, prepared.pageName);
        // Every demo page is US Letter, 215.9 by 279.4 mm.
        EXPECT_TRUE(page.style.startsWith(QStringLiteral("width:215.9mm;height:279.4mm;")))
            << page.style.toStdString();
        ASSERT_EQ(page.items.size(), prepared.items.size()) << "page " << p;
        for (std::size_t i = 0; i < prepared.items.size(); ++i) {
            const TPreparedItem &item = prepared.items[i];
            const THtmlItem &read = page.items[i];
            // Every item alternative has objectName, so visit reads it whatever the kind.
            const QString name =
                std::visit([](const auto &drawn) { return drawn.objectName; }, item);
            EXPECT_EQ(read.object, name) << "page " << p << " item " << i;
            // The element name plus the first word of the class attribute, for example "div t",
            // must equal Kind.
            EXPECT_EQ(read.element + u' ' + read.classes.section(u' ', 0, 0), Kind(item))
                << name.toStdString();
            if (const auto *text = std::get_if<TPreparedText>(&item)) {
                EXPECT_EQ(read.text, text->text) << name.toStdString();
            }
            if (const auto *picture = std::get_if<TPreparedPicture>(&item)) {
                // A null picture writes no SVG; any other picture writes exactly one.
                ASSERT_EQ(read.svgs.size(), picture->picture.IsNull() ? 0 : 1)
                    << name.toStdString();
                for (const QString &svg : read.svgs) {
                    EXPECT_GT(Ink(svg), 500) << name.toStdString() << " is no drawing";
                    // Charts are told from logos by their title text.
                    charts += svg.contains(QStringLiteral("Power Required")) ? 1 : 0;
                }
            }
        }
    }
    EXPECT_EQ(charts, 13) << "the summary's chart and four charts for each of three systems";
    // A chart's texts are text in the file, so a search in the browser finds them.
    EXPECT_TRUE(html.contains(QStringLiteral(">Power Required 4 - Supply Fan 2<")));
    // Texts of the summary page, found escaped in the file.
    EXPECT_TRUE(html.contains(QStringLiteral("Customer [Page#] Inc.<br/>Plant 7")));
    // The page footer carries the full page count.
    EXPECT_TRUE(html.contains(QStringLiteral("Page 10 of 10")));
}

TEST_F(ReportHtmlTest, ObjectsKeepTheirPlaceFontColoursAndFrames)
{
    // A copy of the demo cut to its first two pages; four objects are added to the second page.
    TPreparedReport report = *demo;
    report.pages.resize(2);
    TPreparedText framed;
    framed.objectName = QStringLiteral("Framed");
    framed.rect = QRectF(20, 30, 40, 8);
    framed.text = QStringLiteral("framed");
    framed.font = {QStringLiteral("DejaVu Serif"), 11.5, false, true, true};
    framed.alignment = Qt::AlignHCenter | Qt::AlignBottom;
    framed.colour = QColor(255, 0, 0, 128);
    framed.fill = QColor(0, 0, 255);
    // Framed on two sides only. The expected markup below shows them as left and bottom borders of
    // 0.4 mm, each moved outward by half its width, 0.2 mm.
    framed.frame = {true, false, false, true, 0.4, QColor(0, 128, 0)};
    report.pages[1].items.emplace_back(framed);
    // A 30 by 10 rounded rectangle at (20, 40) with a 0.5 stroke and a yellow fill.
    report.pages[1].items.emplace_back(
        TPreparedShape{QStringLiteral("Round"), QRectF(20, 40, 30, 10),
                       TReportShapeKind::RoundRectangle, 0.5, Qt::blue, QColor(255, 255, 0)});
    // Width 0 and no fill colour, so the expected ellipse has neither stroke nor fill. Its centre
    // is (60 + 15, 40 + 5) = (75, 45) with radii 15 and 5.
    report.pages[1].items.emplace_back(TPreparedShape{QStringLiteral("Oval"),
                                                      QRectF(60, 40, 30, 10),
                                                      TReportShapeKind::Ellipse,
                                                      0,
                                                      Qt::blue,
                                                      {}});
    QImage logo(50, 20, QImage::Format_RGB32);
    logo.fill(QColor(200, 0, 0));
    report.pages[1].items.emplace_back(TPreparedPicture{QStringLiteral("Raster_Logo"),
                                                        QRectF(100, 40, 50, 20),
                                                        TReportGraphic::FromImage(logo),
                                                        false,
                                                        {true, true, true, true, 0.2, Qt::black}});
    const QString html = Html(report);
    const THtmlDocument document = ReadHtml(html);
    ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();

    // Per object: style fragments that must all appear in its style attribute and, where given,
    // markup that must appear on the object's line of the file.
    const struct
    {
        const char *object;
        std::vector<const char *> style;
        const char *markup;
    } cases[] = {
        {"lblReportTitle",
         {"left:75mm;top:11mm;width:130.9mm;height:10mm;",
          "justify-content:flex-end;align-items:center;text-align:right;",
          "font-family:'Liberation Sans','Arial','Helvetica',sans-serif;font-size:18pt;"
          "font-weight:bold;",
          "color:#1f5f3a;"},
         nullptr},
        {"lblEnergyHeading",
         {"justify-content:center;align-items:center;", "font-size:10pt;", "background:#e3efe5;"},
         nullptr},
        {"lblDisclaimer1", {"font-size:7.5pt;font-style:italic;", "text-align:center;"}, nullptr},
        {"memDate",
         {"justify-content:flex-start;align-items:flex-start;text-align:left;"},
         nullptr},
        {"shpUtilityBlock",
         {"left:9.7mm;top:81.7mm;width:196.5mm;height:13.6mm;"},
         "<rect x=\"10\" y=\"82\" width=\"195.9\" height=\"13\" rx=\"0\" ry=\"0\" fill=\"none\" "
         "stroke=\"#000000\" stroke-width=\"0.3\"/>"},
        {"lnHeader",
         {"left:9.6mm;top:17.6mm;width:196.7mm;height:0.8mm;"},
         // The drawing's millimetres are the page's, unscaled.
         "viewBox=\"9.6 17.6 196.7 0.8\" preserveAspectRatio=\"none\" "
         "style=\"left:9.6mm;top:17.6mm;width:196.7mm;height:0.8mm;\">"
         "<line x1=\"10\" y1=\"18\" x2=\"205.9\" y2=\"18\" stroke=\"#000000\" "
         "stroke-width=\"0.4\" stroke-linecap=\"square\"/>"},
        {"Framed",
         {"font-family:'DejaVu Serif',sans-serif;font-size:11.5pt;font-style:italic;"
          "text-decoration:underline;",
          "color:rgba(255,0,0,0.502);background:#0000ff;",
          "justify-content:center;align-items:flex-end;"},
         "<div class=\"f\" style=\"left:-0.2mm;border-left:0.4mm solid #008000;top:0;right:0;"
         "bottom:-0.2mm;border-bottom:0.4mm solid #008000;\"></div>"},
        {"Round",
         {},
         "rx=\"2\" ry=\"2\" fill=\"#ffff00\" stroke=\"#0000ff\" stroke-width=\"0.5\"/>"},
        {"Raster_Logo", {"left:100mm;top:40mm;width:50mm;height:20mm;"}, nullptr},
        {"Oval",
         {},
         "<ellipse cx=\"75\" cy=\"45\" rx=\"15\" ry=\"5\" fill=\"none\" stroke=\"none\"/>"},
    };
    for (const auto &expected : cases) {
        const QString object = QString::fromLatin1(expected.object);
        const THtmlItem *item = Item(document, object);
        ASSERT_NE(item, nullptr) << expected.object;
        for (const char *part : expected.style)
            EXPECT_TRUE(item->style.contains(QString::fromLatin1(part)))
                << expected.object << ": " << item->style.toStdString();
        if (expected.markup != nullptr) {
            // The markup is searched from the object's data-object attribute to the end of that
            // line, so the writer must put each object's markup on one line.
            const qsizetype at = html.indexOf(QStringLiteral("data-object=\"%1\"").arg(object));
            const qsizetype end = html.indexOf(u'\n', at);
            EXPECT_TRUE(html.mid(at, end - at).contains(QString::fromLatin1(expected.markup)))
                << html.mid(at, end - at).toStdString();
        }
    }
    const THtmlItem *picture = Item(document, QStringLiteral("Raster_Logo"));
    ASSERT_EQ(picture->svgs.size(), 1);
    // The raster logo is embedded as a base64 PNG inside its SVG, so the file needs nothing from
    // outside.
    EXPECT_TRUE(picture->svgs[0].contains(QStringLiteral("xlink:href=\"data:image/png;base64,")));
    EXPECT_GT(Ink(picture->svgs[0]), 500) << "the logo's pixels are in the file";
    // The logo's four-sided 0.2 mm frame, moved outward by half its width, 0.1 mm.
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<div class=\"f\" style=\"left:-0.1mm;border-left:0.2mm solid #000000;top:-0.1mm;")));
    EXPECT_TRUE(Item(document, QStringLiteral("lblDisclaimer1"))->classes.contains(u'w'));
    EXPECT_FALSE(Item(document, QStringLiteral("memDate"))->classes.contains(u'w'));
}

TEST_F(ReportHtmlTest, DataShowsLiterallyAndCannotBreakTheFile)
{
    const QString hostile = QStringLiteral("<b>Plant & Co</b>");
    TPreparedReport report;
    // The page name holds a quote and a '<', and it must come back unchanged through the data-page
    // attribute.
    report.pages.push_back({QStringLiteral("Page\"1<"), 0, QSizeF(210, 297), {}});
    const auto text = [&](const QString &name, const QString &value) {
        TPreparedText item;
        item.objectName = name;
        // Each text sits 10 mm below the previous one, counted from the items already on the page.
        item.rect = QRectF(10, 10 + 10 * report.pages[0].items.size(), 100, 8);
        item.text = value;
        // The font family holds quotes and markup; the expected style keeps only its letters,
        // 'Evilstylescriptxscript'.
        item.font = {QStringLiteral("Evil'\"}</style><script>x()</script>"), 9};
        report.pages[0].items.emplace_back(item);
    };
    text(QStringLiteral("CUSTOMER_INFO_FIELD"), hostile);
    text(QStringLiteral("Quotes"), QStringLiteral("\"Dr.\" O'Neil's %1 100% ]]> <!-- -->"));
    // Both "\r\n" and a lone "\r" must read back as single line breaks.
    text(QStringLiteral("Lines"), QStringLiteral("Line 1\r\nLine 2\nLine 3\r"));
    // Control characters other than tab are dropped, leaving "bell escape tab\tend".
    text(QStringLiteral("Control"), QStringLiteral("bell\a escape\x1b tab\tend"));
    // An object name that would close its attribute if written raw must come back whole through
    // data-object.
    text(QStringLiteral("x\" onclick=\"alert(1)"), QStringLiteral("</span></div></body><script>"));
    TChartDescription chart = DemoChart(0, 1);
    // The chart title holds markup and a url(#...) look-alike, which must appear only as escaped
    // text inside the SVG.
    chart.title = hostile + QStringLiteral(" \"url(#gradient1)\" Fan");
    report.pages[0].items.emplace_back(TPreparedPicture{QStringLiteral("Chart"),
                                                        QRectF(10, 100, 150, 80),
                                                        TReportGraphic::FromChart(chart),
                                                        false,
                                                        {}});
    // The logo defines a gradient; two of them must not share its id.
    const TReportGraphic logo = TReportGraphic::FromFile(QStringLiteral(":/reports/main-logo.svg"));
    ASSERT_FALSE(logo.IsNull());
    for (int i = 0; i < 2; ++i) {
        report.pages[0].items.emplace_back(TPreparedPicture{
            QStringLiteral("Logo"), QRectF(10, 200 + 20 * i, 60, 18), logo, false, {}});
    }

    const QString html = Html(report);
    for (const char *raw : {"<b>", "</b>", "<script", "onclick=\"", "]]>", "<!--", "\a", "\x1b"})
        EXPECT_FALSE(html.contains(QString::fromLatin1(raw))) << raw;
    // Escaped as a browser shows it, so its search finds the name.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Plant &amp; Co&lt;/b&gt;")));

    const THtmlDocument document = ReadHtml(html);
    ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();
    ASSERT_EQ(document.pages.size(), 1U);
    EXPECT_EQ(document.pages[0].name, QStringLiteral("Page\"1<"));
    const std::vector<THtmlItem> &items = document.pages[0].items;
    // Five texts, the chart and the two logos.
    ASSERT_EQ(items.size(), 8U);
    EXPECT_EQ(items[0].text, hostile);
    EXPECT_EQ(items[1].text, QStringLiteral("\"Dr.\" O'Neil's %1 100% ]]> <!-- -->"));
    EXPECT_EQ(items[2].text, QStringLiteral("Line 1\nLine 2\nLine 3\n"));
    EXPECT_EQ(items[3].text, QStringLiteral("bell escape tab\tend"));
    EXPECT_EQ(items[4].object, QStringLiteral("x\" onclick=\"alert(1)"));
    EXPECT_EQ(items[4].text, QStringLiteral("</span></div></body><script>"));
    EXPECT_TRUE(
        items[0].style.contains(QStringLiteral("font-family:'Evilstylescriptxscript',sans-serif;")))
        << items[0].style.toStdString();
    ASSERT_EQ(items[5].svgs.size(), 1);
    EXPECT_GT(Ink(items[5].svgs[0]), 500);
    EXPECT_TRUE(items[5].svgs[0].contains(
        QStringLiteral("&lt;b&gt;Plant &amp; Co&lt;/b&gt; &quot;url(#gradient1)&quot; Fan")));

    // Every id once in the file, and every picture refers only to its own.
    static const QRegularExpression id(QStringLiteral("\\sid=\"([^\"]+)\""));
    static const QRegularExpression reference(QStringLiteral("=\"url\\(#([^)]+)\\)\""));
    QStringList ids;
    for (const QRegularExpressionMatch &match : id.globalMatch(html))
        ids << match.captured(1);
    // Two ids in all, one for each logo copy, and they must differ.
    EXPECT_EQ(ids.size(), 2) << ids.join(u' ').toStdString();
    EXPECT_EQ(ids.removeDuplicates(), 0) << ids.join(u' ').toStdString();
    // Items 6 and 7 are the logos; every url(#...) in each must name an id defined in that same
    // SVG.
    for (const std::size_t logoItem : {6U, 7U}) {
        ASSERT_EQ(items[logoItem].svgs.size(), 1);
        const QString &svg = items[logoItem].svgs[0];
        EXPECT_GT(Ink(svg), 500);
        int references = 0;
        for (const QRegularExpressionMatch &match : reference.globalMatch(svg)) {
            ++references;
            EXPECT_TRUE(svg.contains(QStringLiteral("id=\"%1\"").arg(match.captured(1))))
                << match.captured(1).toStdString();
        }
        // At least one reference, so the loop above actually checked something.
        EXPECT_GT(references, 0);
    }
}

// A browser gets the lines and sizes the painter draws: a figure too wide for its cell is
// set smaller, a memo is broken where the painter breaks it, and nothing is left to the
// browser's own wrapping.
TEST_F(ReportHtmlTest, TextsHaveTheLinesAndSizesOfThePainter)
{
    TPreparedReport report;
    report.pages.push_back({QStringLiteral("Page1"), 0, QSizeF(215.9, 279.4), {}});
    const auto text = [](const char *name, const QRectF &rect, const QString &body, bool wrap) {
        TPreparedText item;
        item.objectName = QString::fromLatin1(name);
        item.rect = rect;
        item.text = body;
        item.font = {QStringLiteral("Liberation Sans"), 9, false, false, false};
        item.wordWrap = wrap;
        return item;
    };
    // Amount is a long figure in a 24 mm cell without wrapping, Memo is a long sentence in a
    // wrapping 60 by 20 mm box, and Caption is a short word that fits.
    const std::vector<TPreparedText> texts = {
        text("Amount", QRectF(20, 20, 24, 5), QStringLiteral("CHF 6,448,462,222"), false),
        text("Memo", QRectF(20, 40, 60, 20),
             QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity "
                            "produced from Regional Grid Mix at 1.234 lb of CO2/kWh"),
             true),
        text("Caption", QRectF(20, 70, 40, 5), QStringLiteral("Date:"), false)};
    for (const TPreparedText &item : texts)
        report.pages[0].items.emplace_back(item);

    const THtmlDocument document = ReadHtml(Html(report));
    ASSERT_TRUE(document.error.isEmpty()) << document.error.toStdString();
    TReportTextFitter fitter;
    for (const TPreparedText &item : texts) {
        SCOPED_TRACE(item.objectName.toStdString());
        const TFittedText fitted = fitter.Fit(item);
        const THtmlItem *written = Item(document, item.objectName);
        ASSERT_NE(written, nullptr);
        // The written text must equal the fitter's lines joined, so every line break comes from
        // the painter's layout.
        EXPECT_EQ(written->text, fitted.Joined());
        EXPECT_TRUE(written->style.contains(
            QStringLiteral("font-size:%1pt;").arg(QString::number(fitted.pointSize))))
            << written->style.toStdString();
    }
    // Confirms that the three texts really exercise shrinking, breaking into lines and neither, so
    // the comparisons above cover all three cases.
    EXPECT_TRUE(fitter.Fit(texts[0]).shrunk);
    EXPECT_GT(fitter.Fit(texts[1]).lines.size(), 1);
    EXPECT_FALSE(fitter.Fit(texts[2]).shrunk);
}

TEST_F(ReportHtmlTest, AStoppedOrFailedWriteLeavesTheOldFileAsItWas)
{
    const QString path = Path("old.html");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the previous report");
    old.close();
    std::vector<int> steps;
    QString error = QStringLiteral("unchanged");
    // The callback gets the number of pages done and returns whether to go on; it returns false at
    // page 3, so the write stops after three steps.
    EXPECT_FALSE(WriteReportHtmlFile(
        *demo, path,
        [&](int pages) {
            steps.push_back(pages);
            return pages < 3;
        },
        &error));
    // A stop must clear the error, not leave the earlier "unchanged".
    EXPECT_TRUE(error.isEmpty()) << "a stop is no failure";
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the previous report"));
    old.close();

    // A folder that does not exist fails, and the message names the file.
    EXPECT_FALSE(WriteReportHtmlFile(*demo, Path("missing/folder/report.html"), {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot write report.html"))) << error.toStdString();
    // A report with no pages also fails with an error, and neither failure touches the old file.
    EXPECT_FALSE(WriteReportHtmlFile(TPreparedReport{}, path, {}, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the previous report"));
    old.close();

    // A buffer that was never opened must fail with an error.
    QBuffer closed;
    EXPECT_FALSE(WriteReportHtml(*demo, closed, {}, &error));
    EXPECT_FALSE(error.isEmpty());

    steps.clear();
    // A complete write calls the callback once per page and replaces the old file.
    ASSERT_TRUE(WriteReportHtmlFile(
        *demo, path,
        [&](int pages) {
            steps.push_back(pages);
            return true;
        },
        &error))
        << error.toStdString();
    EXPECT_EQ(steps.size(), demo->pages.size());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().endsWith("</html>\n"));
}

} // namespace
