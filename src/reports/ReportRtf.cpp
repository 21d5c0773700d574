#include "reports/ReportRtf.h"

#include "reports/ReportFile.h"
#include "reports/ReportRtfLayout.h"
#include "reports/ReportRtfSyntax.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;
// Sharp enough on screen and on an office printer, small enough for a mail.
constexpr double PictureDpi = 150;
// A picture larger than this many pixels on a side is rendered more coarsely.
constexpr int MaxPicturePixels = 6000;
// The resolution texts are measured at: fine enough that no line height is rounded.
constexpr double MeasureDpi = 1200;
// Hexadecimal picture data is broken into lines of this length.
constexpr qsizetype HexLineLength = 128;
// Gaps smaller than this are not worth a spacer paragraph.
constexpr double MinimumGapMm = 0.3;
// The paragraph that ends a page and the ones in empty cells: one point high, so that
// they never add to a row or push the page's end onto another sheet.
const QByteArray TinyParagraph = "\\pard\\plain\\fs2\\sl-20\\slmult0";

QByteArray Number(int value)
{
    return QByteArray::number(value);
}

QByteArray Twips(double mm)
{
    return Number(RtfTwips(mm));
}

// The fonts and colours the writer will ask for, so that the tables are complete before
// the first page is written.
void CollectStyles(const TPreparedReport &report, TRtfTables &tables)
{
    for (const TPreparedPage &page : report.pages) {
        for (const TPreparedItem &item : page.items) {
            if (const auto *text = std::get_if<TPreparedText>(&item)) {
                tables.Font(text->font.family);
                tables.Colour(text->colour);
                tables.Colour(text->fill);
                if (text->frame.Any())
                    tables.Colour(text->frame.colour);
            } else if (const auto *picture = std::get_if<TPreparedPicture>(&item)) {
                if (picture->frame.Any())
                    tables.Colour(picture->frame.colour);
            }
        }
    }
}

// Line heights and line counts of texts as the painter sets them.
class TTextMeasure
{
public:
    TTextMeasure() : device_(1, 1, QImage::Format_RGB32)
    {
        const int dotsPerMetre = qRound(MeasureDpi / MmPerInch * 1000);
        device_.setDotsPerMeterX(dotsPerMetre);
        device_.setDotsPerMeterY(dotsPerMetre);
    }

    double LineMm(const TReportFont &font) const
    {
        return QFontMetricsF(ReportPaintFont(font), &device_).lineSpacing() / MeasureDpi *
               MmPerInch;
    }

    int Lines(const TPreparedText &text, double widthMm) const
    {
        QString body = text.text;
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!text.wordWrap)
            return static_cast<int>(body.count(u'\n')) + 1;
        const QFontMetricsF metrics(ReportPaintFont(text.font), &device_);
        const double width = std::max(1.0, widthMm / MmPerInch * MeasureDpi);
        const QRectF bounds =
            metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, body);
        return std::max(1, qRound(bounds.height() / metrics.lineSpacing()));
    }

private:
    QImage device_;
};

// The picture rendered at its size on paper, as an RTF picture of those measures; empty
// when it cannot be rendered.
QByteArray PictureRtf(const TPreparedPicture &picture, const QSizeF &onPaperMm)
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
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.picture.Paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), picture.stretch);
    painter.end();

    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    QByteArray out = "{\\pict\\pngblip\\picw" + Number(pixels.width()) + "\\pich" +
                     Number(pixels.height()) + "\\picwgoal" + Twips(onPaperMm.width()) +
                     "\\pichgoal" + Twips(onPaperMm.height()) + '\n';
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += HexLineLength)
        out += hex.mid(i, HexLineLength) + '\n';
    out += '}';
    return out;
}

QByteArray Alignment(int alignment)
{
    if (alignment & Qt::AlignRight)
        return "\\qr";
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignJustify)
        return "\\qj";
    return "\\ql";
}

// One page's section: its blocks from top to bottom, with the vertical gaps of the page
// kept as space before paragraphs and as spacer paragraphs before tables.
class TPageWriter
{
public:
    TPageWriter(const TPreparedPage &page, TRtfTables &tables, const TTextMeasure &measure)
        : page_(page), layout_(LayOutRtfPage(page)), tables_(tables), measure_(measure),
          cursor_(layout_.margins.top())
    {
    }

    QByteArray SectionProperties() const
    {
        const QMarginsF &margins = layout_.margins;
        QByteArray out = "\\sectd\\sbkpage\\pgwsxn" + Twips(page_.paperSize.width()) + "\\pghsxn" +
                         Twips(page_.paperSize.height()) + "\\marglsxn" + Twips(margins.left()) +
                         "\\margrsxn" + Twips(margins.right()) + "\\margtsxn" +
                         Twips(margins.top()) + "\\margbsxn" + Twips(margins.bottom());
        if (page_.paperSize.width() > page_.paperSize.height())
            out += "\\lndscpsxn";
        return out + '\n';
    }

    QByteArray DocumentPaper() const
    {
        const QMarginsF &margins = layout_.margins;
        QByteArray out = "\\paperw" + Twips(page_.paperSize.width()) + "\\paperh" +
                         Twips(page_.paperSize.height()) + "\\margl" + Twips(margins.left()) +
                         "\\margr" + Twips(margins.right()) + "\\margt" + Twips(margins.top()) +
                         "\\margb" + Twips(margins.bottom());
        if (page_.paperSize.width() > page_.paperSize.height())
            out += "\\landscape";
        return out + '\n';
    }

    QByteArray Body()
    {
        out_.clear();
        for (const TRtfBlock &block : layout_.blocks) {
            if (block.IsTable())
                Table(block);
            else if (const auto *text = std::get_if<TPreparedText>(block.item))
                TextParagraph(*text);
            else if (const auto *picture = std::get_if<TPreparedPicture>(block.item))
                PictureParagraph(*picture);
        }
        return out_;
    }

private:
    double AreaLeft() const { return layout_.margins.left(); }
    double AreaRight() const { return page_.paperSize.width() - layout_.margins.right(); }

    QByteArray Characters(const TPreparedText &text) const
    {
        QByteArray out = "\\f" + Number(tables_.Font(text.font.family)) + "\\fs" +
                         Number(std::max(1, qRound(text.font.pointSize * 2)));
        if (text.font.bold)
            out += "\\b";
        if (text.font.italic)
            out += "\\i";
        if (text.font.underline)
            out += "\\ul";
        return out + "\\cf" + Number(tables_.Colour(text.colour));
    }

    QByteArray ExactLines(const TReportFont &font) const
    {
        return "\\sl-" + Number(std::max(1, RtfTwips(measure_.LineMm(font)))) + "\\slmult0";
    }

    QByteArray Border(const char *side, const TReportFrame &frame) const
    {
        const int width = std::clamp(RtfTwips(frame.width), 1, 75);
        return QByteArray(side) + "\\brdrs\\brdrw" + Number(width) + "\\brdrcf" +
               Number(tables_.Colour(frame.colour));
    }

    QByteArray ParagraphFrame(const TReportFrame &frame) const
    {
        QByteArray out;
        if (frame.top)
            out += Border("\\brdrt", frame);
        if (frame.left)
            out += Border("\\brdrl", frame);
        if (frame.bottom)
            out += Border("\\brdrb", frame);
        if (frame.right)
            out += Border("\\brdrr", frame);
        return out;
    }

    void Spacer(double gapMm)
    {
        if (gapMm >= MinimumGapMm)
            out_ += "\\pard\\plain\\fs2\\sl-" + Twips(gapMm) + "\\slmult0\\par\n";
    }

    void TextParagraph(const TPreparedText &text)
    {
        const QRectF rect = text.rect.normalized();
        const double inset = ReportTextInsetMm;
        double left = rect.left() + inset;
        double right = rect.right() - inset;
        const double lineMm = measure_.LineMm(text.font);
        const double height = measure_.Lines(text, right - left) * lineMm;
        double top = rect.top();
        if (height < rect.height()) {
            if (text.alignment & Qt::AlignBottom)
                top += rect.height() - height;
            else if (text.alignment & Qt::AlignVCenter)
                top += (rect.height() - height) / 2;
        }
        // A line the painter lets run over its rectangle must not wrap here: with nothing
        // beside it, it may use the width of the page on its open side.
        if (!text.wordWrap && !text.frame.Any() && !text.fill.isValid()) {
            if (text.alignment & Qt::AlignRight) {
                left = std::min(left, AreaLeft());
            } else if (text.alignment & Qt::AlignHCenter) {
                const double centre = (left + right) / 2;
                const double half = std::max((right - left) / 2,
                                             std::min(centre - AreaLeft(), AreaRight() - centre));
                left = centre - half;
                right = centre + half;
            } else {
                right = std::max(right, AreaRight());
            }
        }
        const double before = std::max(0.0, top - cursor_);
        cursor_ = std::max(cursor_, top) + height;

        out_ += "\\pard\\plain" + Alignment(text.alignment) + "\\li" + Twips(left - AreaLeft()) +
                "\\ri" + Twips(AreaRight() - right) + "\\sb" + Twips(before) + "\\sa0" +
                ExactLines(text.font) + ParagraphFrame(text.frame);
        if (text.fill.isValid())
            out_ += "\\cbpat" + Number(tables_.Colour(text.fill));
        out_ += " {" + Characters(text) + ' ';
        AppendRtfText(out_, text.text);
        out_ += "}\\par\n";
    }

    void PictureParagraph(const TPreparedPicture &picture)
    {
        const QRectF rect = picture.rect.normalized();
        const QByteArray pict = PictureRtf(picture, rect.size());
        if (pict.isEmpty())
            return;
        const double before = std::max(0.0, rect.top() - cursor_);
        cursor_ = std::max(cursor_, rect.top()) + rect.height();
        out_ += "\\pard\\plain\\ql\\li" + Twips(rect.left() - AreaLeft()) + "\\sb" + Twips(before) +
                "\\sa0" + ParagraphFrame(picture.frame) + "\\fs2 " + pict + "\\par\n";
    }

    QByteArray CellProperties(const TRtfCell &cell) const
    {
        QByteArray out;
        if (cell.merge == TRtfCell::TMerge::First)
            out += "\\clvmgf";
        else if (cell.merge == TRtfCell::TMerge::Continued)
            out += "\\clvmrg";
        const TReportFrame *frame = nullptr;
        QColor fill;
        if (const auto *text = cell.item ? std::get_if<TPreparedText>(cell.item) : nullptr) {
            frame = &text->frame;
            fill = text->fill;
            if (text->alignment & Qt::AlignBottom)
                out += "\\clvertalb";
            else if (text->alignment & Qt::AlignVCenter)
                out += "\\clvertalc";
            else
                out += "\\clvertalt";
        } else if (const auto *picture =
                       cell.item ? std::get_if<TPreparedPicture>(cell.item) : nullptr) {
            frame = &picture->frame;
            out += "\\clvertalc";
        } else {
            out += "\\clvertalt";
        }
        if (frame != nullptr) {
            const bool first = cell.merge != TRtfCell::TMerge::Continued;
            const bool last = cell.merge != TRtfCell::TMerge::First;
            if (frame->top && first)
                out += Border("\\clbrdrt", *frame);
            if (frame->left)
                out += Border("\\clbrdrl", *frame);
            if (frame->bottom && last)
                out += Border("\\clbrdrb", *frame);
            if (frame->right)
                out += Border("\\clbrdrr", *frame);
        }
        if (fill.isValid())
            out += "\\clcbpat" + Number(tables_.Colour(fill));
        return out + "\\cellx" + Twips(cell.right - AreaLeft());
    }

    QByteArray CellContent(const TRtfCell &cell) const
    {
        const TPreparedItem *item = cell.merge == TRtfCell::TMerge::Continued ? nullptr : cell.item;
        if (const auto *text = item ? std::get_if<TPreparedText>(item) : nullptr) {
            QByteArray out = "\\pard\\plain\\intbl" + Alignment(text->alignment) +
                             ExactLines(text->font) + " {" + Characters(*text) + ' ';
            AppendRtfText(out, text->text);
            return out + "}\\cell\n";
        }
        if (const auto *picture = item ? std::get_if<TPreparedPicture>(item) : nullptr) {
            // The cell keeps its text distance on both sides; the picture shrinks by that
            // much rather than stick out of it.
            const QSizeF size = picture->rect.normalized().size();
            const double width = std::max(1.0, size.width() - 2 * ReportTextInsetMm);
            const QByteArray pict =
                PictureRtf(*picture, QSizeF(width, size.height() * width / size.width()));
            if (!pict.isEmpty())
                return "\\pard\\plain\\intbl\\qc\\fs2 " + pict + "\\cell\n";
        }
        return TinyParagraph + "\\intbl\\cell\n";
    }

    void Table(const TRtfBlock &block)
    {
        Spacer(block.top - cursor_);
        const QByteArray gap = Twips(ReportTextInsetMm);
        for (const TRtfRow &row : block.rows) {
            if (row.cells.empty())
                continue;
            out_ += "\\trowd\\trgaph" + gap + "\\trleft" +
                    Twips(row.cells.front().left - AreaLeft()) + "\\trrh" +
                    Number(std::max(1, RtfTwips(row.bottom - row.top))) + "\\trpaddl" + gap +
                    "\\trpaddr" + gap + "\\trpaddfl3\\trpaddfr3\n";
            for (const TRtfCell &cell : row.cells)
                out_ += CellProperties(cell) + '\n';
            for (const TRtfCell &cell : row.cells)
                out_ += CellContent(cell);
            out_ += "\\row\n";
        }
        cursor_ = std::max(cursor_, block.bottom);
    }

    const TPreparedPage &page_;
    TRtfPageLayout layout_;
    TRtfTables &tables_;
    const TTextMeasure &measure_;
    double cursor_;
    QByteArray out_;
};

} // namespace

bool WriteReportRtf(const TPreparedReport &report, QIODevice &output,
                    const TReportPaintProgress &progress, QString *error)
{
    if (!ReportHasPages(report, error))
        return false;
    TRtfTables tables;
    CollectStyles(report, tables);
    const TTextMeasure measure;

    // Plain ASCII throughout; the code page only names what an old reader should assume.
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + tables.Rtf();
    head += TPageWriter(report.pages.front(), tables, measure).DocumentPaper();
    if (!WriteReportBytes(output, head, error))
        return false;
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        TPageWriter writer(report.pages[i], tables, measure);
        QByteArray section = writer.SectionProperties() + writer.Body() + TinyParagraph;
        section += i + 1 < report.pages.size() ? "\\sect\n" : "\\par\n}\n";
        if (!WriteReportBytes(output, section, error))
            return false;
        if (progress && !progress(static_cast<int>(i) + 1))
            return false;
    }
    return true;
}

bool WriteReportRtfFile(const TPreparedReport &report, const QString &path,
                        const TReportPaintProgress &progress, QString *error)
{
    return WriteReportFileInOnePiece(
        path,
        [&](QIODevice &file, QString *failure) {
            return WriteReportRtf(report, file, progress, failure);
        },
        error);
}
