/*
 * Lays out one literature document's HTML on the body area of US Letter pages and paints each page
 * slice between a drawn header and footer into a PDF, with SVG pictures as vector objects and
 * other pictures loaded only from the source folder. KeepTogether adds page breaks before the page
 * count is taken, since the footer needs the total. RenderLiterature runs this for every
 * literature table entry and then rejects unlisted HTML files.
 */
#include "docgen/LiteraturePdf.h"

#include "app/Literature.h"
#include "docgen/SvgTextObject.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <cmath>

namespace {

// Print resolution of the PDF's coordinate system and of pictures drawn from SVG.
constexpr int Resolution = 300;
// CSS pixels, in which the sources give picture sizes.
constexpr double CssPixelsPerInch = 96.0;

const QStringList FontFamilies{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                               QStringLiteral("sans-serif")};
const QColor Accent(0x1f, 0x5f, 0x3a);

const QString Publisher = QStringLiteral("Corvane Wattmere");
const QString SetName = QStringLiteral("Product Literature");

// Millimetres to device pixels at 300 dots per inch: 25.4 mm gives 300 and 9 mm about 106.3.
double Millimetres(double mm)
{
    return mm * Resolution / 25.4;
}

QFont PageFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies(FontFamilies);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A document whose pictures are local files of the source folder.
class TSourceDocument final : public QTextDocument
{
public:
    explicit TSourceDocument(const QString &folder) : folder_(QDir(folder).absolutePath()) {}

    QStringList Problems() const { return problems_; }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return QTextDocument::loadResource(type, name);
        const QString path = QDir(folder_).absoluteFilePath(name.path());
        // An absolute URL or a name that is not an existing file is recorded and gets an empty
        // variant, so layout goes on and the caller reports every bad picture at once.
        if (!name.isRelative() || !QFileInfo(path).isFile()) {
            problems_ << QStringLiteral("picture %1 is not a file of the source folder")
                             .arg(name.toString());
            return {};
        }
        return QImage(path);
    }

private:
    QString folder_;
    QStringList problems_;
};

// Page y of a document position on pages of `pageHeight`.
int PageOf(double y, double pageHeight)
{
    // Floor, so a position exactly on a page's bottom edge belongs to the next page: with
    // pageHeight 3000, y 3000 gives page 1 and 2999 gives page 0.
    return static_cast<int>(std::floor(y / pageHeight));
}

void BreakBefore(QTextBlock block)
{
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(format);
}

// A heading, or a sentence that leads into what follows ("...as follows:").
bool LeadsIn(const QTextBlock &block)
{
    return block.isValid() && (block.blockFormat().headingLevel() > 0 ||
                               block.text().trimmed().endsWith(QLatin1Char(':')));
}

// The layout breaks pages between lines only; this keeps a heading with the text after it
// and a table that fits on a page in one piece, together with the lines leading into it.
// Each fix moves content down, so the document is measured again after every one.
void KeepTogether(QTextDocument &document, double pageHeight, double keepWithNext)
{
    // The cap of 100 rounds ends the loop even if breaks keep producing new splits.
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (int fixes = 0; fixes < 100; ++fixes) {
        bool fixed = false;
        QTextBlock previous;
        QTextBlock beforePrevious;
        for (auto it = document.rootFrame()->begin(); !it.atEnd() && !fixed; ++it) {
            if (QTextFrame *frame = it.currentFrame()) {
                const QRectF box = layout->frameBoundingRect(frame);
                // A frame taller than a page is left to split; bottom - 1 is tested so a table
                // ending exactly on a boundary is not counted as split, while one from 2900 to
                // 3100 on pages of 3000 is.
                if (box.height() < pageHeight &&
                    PageOf(box.top(), pageHeight) != PageOf(box.bottom() - 1, pageHeight)) {
                    // The break goes before the lead-in, or before a heading and its lead-in
                    // sentence when both precede the table, so they move with it; with no lead-in
                    // the frame itself gets the break.
                    QTextBlock first = LeadsIn(previous) ? previous : QTextBlock();
                    if (first.isValid() && LeadsIn(beforePrevious))
                        first = beforePrevious;
                    if (first.isValid()) {
                        BreakBefore(first);
                    } else {
                        QTextFrameFormat format = frame->frameFormat();
                        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                        frame->setFrameFormat(format);
                    }
                    fixed = true;
                }
                previous = beforePrevious = QTextBlock();
                continue;
            }
            const QTextBlock block = it.currentBlock();
            if (block.blockFormat().headingLevel() > 0) {
                const QRectF box = layout->blockBoundingRect(block);
                // Room is the space between the heading's bottom and the end of its page: a
                // heading from 2700 to 2760 on pages of 2800 leaves 40, below the 22 mm (about
                // 260) the caller passes, so it is moved.
                const double room = (PageOf(box.top(), pageHeight) + 1) * pageHeight - box.bottom();
                // The fmod test leaves alone a heading already at the top of a page, where a break
                // would not move it.
                if (room < keepWithNext && std::fmod(box.top(), pageHeight) > 1) {
                    BreakBefore(block);
                    fixed = true;
                }
            }
            beforePrevious = previous;
            previous = block;
        }
        if (!fixed)
            return;
        // pageCount() makes the layout run again over the new break, so the next scan measures the
        // moved content.
        document.pageCount();
    }
}

void DrawHeader(QPainter &painter, const TLiteratureSource &source, double width, double height)
{
    painter.setPen(Accent);
    painter.setFont(PageFont(8, true));
    // The header text sits on the band's bottom, 2 mm above the header's lower edge, with the rule
    // 1 mm above that edge.
    const QRectF band(0, 0, width, height - Millimetres(2));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignBottom,
                     Publisher + QStringLiteral(" \u2014 ") + SetName);
    painter.drawText(band, Qt::AlignRight | Qt::AlignBottom, source.Number);
    painter.setPen(QPen(Accent, Millimetres(0.4)));
    painter.drawLine(QPointF(0, height - Millimetres(1)), QPointF(width, height - Millimetres(1)));
}

void DrawFooter(QPainter &painter, const TLiteratureSource &source, double top, double width,
                double height, int page, int pages)
{
    painter.setPen(QPen(Qt::gray, Millimetres(0.2)));
    painter.drawLine(QPointF(0, top + Millimetres(1)), QPointF(width, top + Millimetres(1)));
    painter.setPen(Qt::darkGray);
    painter.setFont(PageFont(8));
    const QRectF band(0, top + Millimetres(2), width, height - Millimetres(2));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, source.Title);
    painter.drawText(band, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Page %1 of %2").arg(page).arg(pages));
}

} // namespace

QString WriteLiteraturePdf(const TLiteratureSource &source, const QString &pdfPath)
{
    // QSaveFile writes to a temporary file and replaces pdfPath only on commit(), so every early
    // return below leaves any earlier PDF in place.
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(pdfPath);

    QPdfWriter writer(&file);
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(20, 14, 20, 14), QPageLayout::Millimeter));
    writer.setTitle(source.Title);
    writer.setCreator(Publisher);

    // The paint rect excludes the margins, in device pixels at 300 dpi; the body is what remains
    // between header and footer.
    const QRect paintRect = writer.pageLayout().paintRectPixels(Resolution);
    const double width = paintRect.width();
    const double headerHeight = Millimetres(9);
    const double footerHeight = Millimetres(8);
    const double bodyHeight = paintRect.height() - headerHeight - footerHeight;

    TSourceDocument document(source.Folder);
    document.documentLayout()->setPaintDevice(&writer);
    document.setDefaultFont(PageFont(10));
    document.setDefaultStyleSheet(source.StyleSheet);
    document.setDocumentMargin(0);
    document.setHtml(QStringLiteral("<h1>%1</h1>").arg(source.Title.toHtmlEscaped()) +
                     source.BodyHtml);
    // 300 / 96 = 3.125 device pixels per CSS pixel, so a picture 96 pixels wide prints one inch
    // wide.
    const QStringList unreadable =
        TSvgTextObject::Install(document, source.Folder, Resolution / CssPixelsPerInch);
    if (!unreadable.isEmpty())
        return source.Number + QStringLiteral(": unreadable SVG pictures: ") +
               unreadable.join(QStringLiteral(", "));
    // Each layout page is exactly one body area, so page n is the document slice from n*bodyHeight
    // to (n+1)*bodyHeight.
    document.setPageSize(QSizeF(width, bodyHeight));
    KeepTogether(document, bodyHeight, Millimetres(22));
    const int pages = document.pageCount();
    // Checked only after layout, since pictures are requested through loadResource while the
    // document is laid out.
    if (!document.Problems().isEmpty())
        return source.Number + QStringLiteral(": ") +
               document.Problems().join(QStringLiteral("; "));

    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot start a PDF in %1").arg(pdfPath);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        DrawHeader(painter, source, width, headerHeight);

        painter.save();
        const QRectF slice(0, page * bodyHeight, width, bodyHeight);
        // Shifting by headerHeight - slice.top() puts the slice's top just under the header, and
        // the clip, set after the shift, is in document coordinates: page 2 with bodyHeight 2800
        // draws document y 5600 to 8400.
        painter.translate(0, headerHeight - slice.top());
        painter.setClipRect(slice);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = slice;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        DrawFooter(painter, source, headerHeight + bodyHeight, width, footerHeight, page + 1,
                   pages);
    }
    if (!painter.end() || !file.commit())
        return QStringLiteral("cannot write %1").arg(pdfPath);
    return {};
}

QString RenderLiterature(const QString &sourceFolder, const QString &outputFolder)
{
    const QDir sources(sourceFolder);
    QString styleSheet;
    QFile css(sources.filePath(QStringLiteral("literature.css")));
    // A missing or unreadable style sheet is not an error; the documents are then laid out with an
    // empty one.
    if (css.open(QIODevice::ReadOnly | QIODevice::Text))
        styleSheet = QString::fromUtf8(css.readAll());

    if (!QDir().mkpath(outputFolder))
        return QStringLiteral("cannot create %1").arg(outputFolder);

    QSet<QString> named;
    for (const TLiteratureDocument &entry : LiteratureDocuments()) {
        named.insert(entry.Number + QStringLiteral(".html"));
        QFile html(sources.filePath(entry.Number + QStringLiteral(".html")));
        if (!html.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringLiteral("%1 is missing").arg(html.fileName());
        const TLiteratureSource source{entry.Number, entry.Caption,
                                       QString::fromUtf8(html.readAll()), styleSheet,
                                       sources.absolutePath()};
        const QString error = WriteLiteraturePdf(source, LiteraturePath(outputFolder, entry));
        if (!error.isEmpty())
            return error;
    }
    // Checked after writing, so an HTML file that no entry names fails the run even when every
    // listed PDF has been written.
    for (const QString &name : sources.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        if (!named.contains(name))
            return QStringLiteral("%1 has no entry in the literature menu").arg(name);
    }
    return {};
}
