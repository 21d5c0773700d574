/*
 * Writes a prepared report as RTF, one section per page. WriteReportRtf first gathers every font
 * and colour into TRtfTables so the header can carry complete tables, then builds each page with a
 * TPageWriter: section properties, a paragraph anchoring the page's shapes and lines as drawing
 * objects, and then the blocks from LayOutRtfPage as paragraphs or tables. The vertical position
 * is tracked in cursor_ so absolute positions become space before paragraphs. Pictures are started
 * through StartRtfPicture as shared futures; TRtfPieces records where each goes and Join waits for
 * them. One page is held back and written only after the next is built, so writing and encoding
 * overlap.
 */
#include "reports/ReportRtf.h"

#include "reports/ReportFile.h"
#include "reports/ReportPaintThread.h"
#include "reports/ReportPainterTextFit.h"
#include "reports/ReportRtfLayout.h"
#include "reports/ReportRtfPng.h"
#include "reports/ReportRtfSyntax.h"

#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <future>
#include <optional>

namespace {

constexpr double MmPerInch = 25.4;
// Gaps smaller than this are not worth a spacer paragraph.
constexpr double MinimumGapMm = 0.3;
// The paragraph that ends a page and the ones in empty cells: one point high, so that
// they never add to a row or push the page's end onto another sheet.
const QByteArray TinyParagraph = "\\pard\\plain\\fs2\\sl-20\\slmult0";
// One point in millimetres (25.4 / 72, about 0.353 mm), the exact height \sl-20 gives
// TinyParagraph, since 20 twips are one point.
constexpr double TinyParagraphMm = MmPerInch / 72;
// Drawing objects measure lines in English metric units.
constexpr double EmuPerMm = 36000;

// A colour as drawing objects write it: red in the lowest byte.
QByteArray DrawingColour(const QColor &colour)
{
    // Example: pure red (255, 0, 0) gives 255, while pure blue gives 255 × 65536 = 16711680.
    const QColor rgb = colour.toRgb();
    return QByteArray::number(rgb.red() + rgb.green() * 256 + rgb.blue() * 65536);
}

QByteArray DrawingProperty(const char *name, const QByteArray &value)
{
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
}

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
    // Every page is walked, not just the first, because tables.Rtf() goes into the header ahead of
    // all pages.
    for (const TPreparedPage &page : report.pages) {
        for (const TPreparedItem &item : page.items) {
            if (const auto *text = std::get_if<TPreparedText>(&item)) {
                tables.Font(text->font.family);
                tables.Colour(text->colour);
                tables.Colour(text->fill);
                // A frame colour is registered only when some side is drawn, just as
                // ParagraphFrame and CellProperties write borders only for the sides that are set.
                if (text->frame.Any())
                    tables.Colour(text->frame.colour);
            } else if (const auto *picture = std::get_if<TPreparedPicture>(&item)) {
                if (picture->frame.Any())
                    tables.Colour(picture->frame.colour);
            }
        }
    }
}

// A page's RTF while its pictures are still being encoded: the bytes so far, with the
// places where each picture goes.
class TRtfPieces
{
public:
    TRtfPieces &operator+=(const QByteArray &bytes)
    {
        bytes_ += bytes;
        return *this;
    }
    TRtfPieces &operator+=(char byte)
    {
        bytes_ += byte;
        return *this;
    }
    // Records the current end of the bytes as the picture's place; the future is waited on only in
    // Join, so adding it here never blocks.
    void AddPicture(std::shared_future<QByteArray> picture)
    {
        pictures_.push_back({bytes_.size(), std::move(picture)});
    }
    void Append(TRtfPieces &&other)
    {
        // Each offset of `other` is shifted by this text's length before `other`'s bytes are
        // added, so the offsets still point at the same spots; reading bytes_.size() after the
        // append would misplace them.
        for (auto &[at, picture] : other.pictures_)
            pictures_.push_back({bytes_.size() + at, std::move(picture)});
        bytes_ += other.bytes_;
    }
    // The whole text, once every picture is encoded.
    QByteArray Join() const
    {
        // The offsets never decrease, because AddPicture and Append only add at the current end,
        // so copying the stretches between them in turn rebuilds the text; get() blocks until each
        // picture is encoded. Example: bytes "ab" with a picture at 1 give "a", the picture, then
        // "b".
        QByteArray out;
        out.reserve(bytes_.size());
        qsizetype done = 0;
        for (const auto &[at, picture] : pictures_) {
            out.append(bytes_.constData() + done, at - done);
            out += picture.get();
            done = at;
        }
        out.append(bytes_.constData() + done, bytes_.size() - done);
        return out;
    }

private:
    QByteArray bytes_;
    std::vector<std::pair<qsizetype, std::shared_future<QByteArray>>> pictures_;
};

QByteArray Alignment(int alignment)
{
    // The flags are tested in this order, so a value with several horizontal flags set takes right
    // first; with none of these set, AlignLeft included, the paragraph is left-aligned.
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
    // The page is laid out once, on construction. cursor_ starts at the top margin and then holds
    // how far down the paper, in millimetres from its top edge, the written content reaches.
    TPageWriter(const TPreparedPage &page, TRtfTables &tables, TReportTextFitter &fitter,
                TReportPaintThread &painter)
        : page_(page), layout_(LayOutRtfPage(page)), tables_(tables), fitter_(fitter),
          painter_(painter), cursor_(layout_.margins.top())
    {
    }

    // Each section carries its own paper size and margins, so pages of different sizes keep them;
    // a page wider than it is tall is marked landscape.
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

    // The document-wide defaults for the header; WriteReportRtf takes them from the first page.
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

    TRtfPieces Body()
    {
        out_ = {};
        const QByteArray drawings = Drawings();
        if (!drawings.isEmpty()) {
            // Anchored in a paragraph of their own at the top of the page, placed from the
            // paper's corner; the paragraph is a point high and counted as such.
            out_ += TinyParagraph + ' ' + drawings + "\\par\n";
            cursor_ += TinyParagraphMm;
        }
        // Shapes and lines went into the drawings, so only tables, texts and pictures are written
        // here.
        for (const TRtfBlock &block : layout_.blocks) {
            if (block.IsTable())
                Table(block);
            else if (const auto *text = std::get_if<TPreparedText>(block.item))
                TextParagraph(*text);
            else if (const auto *picture = std::get_if<TPreparedPicture>(block.item))
                PictureParagraph(*picture);
        }
        return std::move(out_);
    }

private:
    // The page's shapes and ruled lines as drawing objects behind the text, so that a word
    // processor shows the frames and rules of the page where it has them.
    QByteArray Drawings() const
    {
        QByteArray out;
        // Numbers the drawings from 1 in page order; the number feeds both \shpz and \shplid, so a
        // later item lies above an earlier one.
        int id = 0;
        const auto drawing = [&](QRectF rect, int type, double penMm, const QColor &pen,
                                 const QColor &fill, bool flipV) {
            // Normalised so that left does not exceed right and top does not exceed bottom, even
            // for a line drawn leftwards or upwards; the vertical flip restores a rising line.
            rect = rect.normalized();
            ++id;
            // \shpbxpage and \shpbypage measure from the paper's corner, as the prepared
            // rectangles do, and \shpwr3 keeps the text from wrapping around the shape.
            out += "{\\shp{\\*\\shpinst\\shpleft" + Twips(rect.left()) + "\\shptop" +
                   Twips(rect.top()) + "\\shpright" + Twips(rect.right()) + "\\shpbottom" +
                   Twips(rect.bottom()) +
                   "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3"
                   "\\shpwrk0\\shpfblwtxt1\\shpz" +
                   Number(id) + "\\shplid" + Number(1024 + id) + '\n';
            out += DrawingProperty("shapeType", Number(type));
            out += DrawingProperty("posrelh", "1") + DrawingProperty("posrelv", "1");
            out += DrawingProperty("fBehindDocument", "1");
            if (flipV)
                out += DrawingProperty("fFlipV", "1");
            // A pen width of zero or less means no outline at all, not a hairline.
            if (penMm > 0) {
                out += DrawingProperty("lineColor", DrawingColour(pen));
                // Example: the default 0.2 mm pen becomes 0.2 × 36000 = 7200 EMU.
                out += DrawingProperty("lineWidth", Number(qRound(penMm * EmuPerMm)));
            } else {
                out += DrawingProperty("fLine", "0");
            }
            // An invalid fill colour leaves the shape unfilled.
            if (fill.isValid())
                out += DrawingProperty("fillColor", DrawingColour(fill));
            else
                out += DrawingProperty("fFilled", "0");
            out += "}}\n";
        };
        for (const TPreparedItem &item : page_.items) {
            if (const auto *shape = std::get_if<TPreparedShape>(&item)) {
                // Rectangle is the default type; any kind other than round rectangle or ellipse
                // falls back to it.
                int type = 1;
                if (shape->shape == TReportShapeKind::RoundRectangle)
                    type = 2;
                else if (shape->shape == TReportShapeKind::Ellipse)
                    type = 3;
                drawing(shape->rect, type, shape->penWidth, shape->penColour, shape->fill, false);
            } else if (const auto *line = std::get_if<TPreparedLine>(&item)) {
                // A line runs from the top left to the bottom right of its box unless it
                // rises, which the box turned upside down says.
                const bool rises =
                    (line->to.x() - line->from.x()) * (line->to.y() - line->from.y()) < 0;
                // Lines get an invalid fill, so they are never filled.
                drawing(QRectF(line->from, line->to), 20, line->penWidth, line->penColour, {},
                        rises);
            }
        }
        return out;
    }

    // The text area's edges, in millimetres from the paper's left; paragraph indents and row edges
    // are measured from these, not from the paper.
    double AreaLeft() const { return layout_.margins.left(); }
    double AreaRight() const { return page_.paperSize.width() - layout_.margins.right(); }

    // The characters of `text` at the size the fitter chose; RTF sizes go in half points,
    // so a size between is rounded down rather than grow past its box.
    QByteArray Characters(const TPreparedText &text, const TFittedText &fitted) const
    {
        // Example: a fitted 10.75 pt gives 21.5, floored to 21 half points, that is 10.5 pt; the
        // max keeps a size under half a point at one half point.
        QByteArray out = "\\f" + Number(tables_.Font(text.font.family)) + "\\fs" +
                         Number(std::max(1, static_cast<int>(std::floor(fitted.pointSize * 2))));
        if (text.font.bold)
            out += "\\b";
        if (text.font.italic)
            out += "\\i";
        if (text.font.underline)
            out += "\\ul";
        return out + "\\cf" + Number(tables_.Colour(text.colour));
    }

    QByteArray ExactLines(const TReportFont &font, const TFittedText &fitted) const
    {
        // A negative \sl sets an exact line height rather than a minimum, so the lines are spaced
        // as the painter spaces them and a paragraph is as tall as TextParagraph counts it.
        return "\\sl-" +
               Number(std::max(1, RtfTwips(fitter_.LineHeightMm(font, fitted.pointSize)))) +
               "\\slmult0";
    }

    QByteArray Border(const char *side, const TReportFrame &frame) const
    {
        // Clamped to 1–75 twips, the range RTF border widths allow, so even a zero-width frame
        // still shows as the thinnest line.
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
        // Gaps under MinimumGapMm, negative ones included where the next block starts above
        // content already written, add nothing; otherwise an empty paragraph with an exact line
        // height as tall as the gap fills it.
        if (gapMm >= MinimumGapMm)
            out_ += "\\pard\\plain\\fs2\\sl-" + Twips(gapMm) + "\\slmult0\\par\n";
    }

    void TextParagraph(const TPreparedText &text)
    {
        // The inset comes off both sides, so the paragraph's indents match the room the fitter
        // measured the lines in.
        const QRectF rect = text.rect.normalized();
        const double inset = ReportTextInsetMm;
        const double left = rect.left() + inset;
        const double right = rect.right() - inset;
        // The lines the painter draws, so that a word processor breaks none of its own.
        const TFittedText fitted = fitter_.Fit(text);
        // The height of the drawn lines, used both to place the paragraph within its box and to
        // advance cursor_.
        const double height = static_cast<double>(fitted.lines.size()) *
                              fitter_.LineHeightMm(text.font, fitted.pointSize);
        double top = rect.top();
        // Bottom or centred text moves down inside its box, while a text at least as tall as its
        // box starts at the top. Example: 4 mm of lines centred in a 10 mm box start 3 mm down.
        if (height < rect.height()) {
            if (text.alignment & Qt::AlignBottom)
                top += rect.height() - height;
            else if (text.alignment & Qt::AlignVCenter)
                top += (rect.height() - height) / 2;
        }
        // The space before runs from where the last content ended. An item starting above cursor_
        // gets none and simply follows on, and cursor_ never moves back up.
        const double before = std::max(0.0, top - cursor_);
        cursor_ = std::max(cursor_, top) + height;

        // \sa0 leaves \sb as the only vertical spacing, so the gaps add up to the page's
        // positions.
        out_ += "\\pard\\plain" + Alignment(text.alignment) + "\\li" + Twips(left - AreaLeft()) +
                "\\ri" + Twips(AreaRight() - right) + "\\sb" + Twips(before) + "\\sa0" +
                ExactLines(text.font, fitted) + ParagraphFrame(text.frame);
        if (text.fill.isValid())
            out_ += "\\cbpat" + Number(tables_.Colour(text.fill));
        out_ += " {" + Characters(text, fitted) + ' ';
        QByteArray characters;
        // The fitter's lines go in joined by newlines, so the breaks are the painter's.
        AppendRtfText(characters, fitted.Joined());
        out_ += characters + "}\\par\n";
    }

    void PictureParagraph(const TPreparedPicture &picture)
    {
        const QRectF rect = picture.rect.normalized();
        std::shared_future<QByteArray> pict = StartRtfPicture(picture, rect.size(), painter_);
        // Without a valid future the picture writes nothing and cursor_ stays where it was.
        if (!pict.valid())
            return;
        const double before = std::max(0.0, rect.top() - cursor_);
        cursor_ = std::max(cursor_, rect.top()) + rect.height();
        out_ += "\\pard\\plain\\ql\\li" + Twips(rect.left() - AreaLeft()) + "\\sb" + Twips(before) +
                "\\sa0" + ParagraphFrame(picture.frame) + "\\fs2 ";
        // Only the place is recorded here; Join later puts the encoded bytes in at that spot.
        out_.AddPicture(std::move(pict));
        out_ += "\\par\n";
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
        // A text cell takes its vertical alignment from its item, a picture cell is always
        // centred, and an empty cell is top-aligned.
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
            // Within a vertical merge the first cell has no bottom border and a continued cell no
            // top border, so a text spanning several rows is framed once around all of them; an
            // unmerged cell draws both borders.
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
        // \cellx is the cell's right edge, measured from the text area's left.
        return out + "\\cellx" + Twips(cell.right - AreaLeft());
    }

    void AppendCellContent(const TRtfCell &cell)
    {
        // A continued cell of a merge holds no content, since the item is written in the merge's
        // first cell.
        const TPreparedItem *item = cell.merge == TRtfCell::TMerge::Continued ? nullptr : cell.item;
        if (const auto *text = item ? std::get_if<TPreparedText>(item) : nullptr) {
            const TFittedText fitted = fitter_.Fit(*text);
            QByteArray out = "\\pard\\plain\\intbl" + Alignment(text->alignment) +
                             ExactLines(text->font, fitted) + " {" + Characters(*text, fitted) +
                             ' ';
            AppendRtfText(out, fitted.Joined());
            out_ += out + "}\\cell\n";
            return;
        }
        if (const auto *picture = item ? std::get_if<TPreparedPicture>(item) : nullptr) {
            // The cell keeps its text distance on both sides; the picture shrinks by that
            // much rather than stick out of it.
            const QSizeF size = picture->rect.normalized().size();
            // Example: if the inset were 1 mm, a 40 × 20 mm picture would be encoded at 38 × 19
            // mm, keeping its proportions; the width never drops below 1 mm.
            const double width = std::max(1.0, size.width() - 2 * ReportTextInsetMm);
            std::shared_future<QByteArray> pict = StartRtfPicture(
                *picture, QSizeF(width, size.height() * width / size.width()), painter_);
            if (pict.valid()) {
                out_ += "\\pard\\plain\\intbl\\qc\\fs2 ";
                out_.AddPicture(std::move(pict));
                out_ += "\\cell\n";
                return;
            }
        }
        // Empty cells, and pictures whose encoding did not start, still need a paragraph before
        // \cell; the one-point paragraph keeps the row at its set height.
        out_ += TinyParagraph + "\\intbl\\cell\n";
    }

    // Rows keep their exact heights on paper: a grid's rows stay evenly spaced, and a
    // text taller than its row spans the merged rows of its item.
    void Table(const TRtfBlock &block)
    {
        // Rows take no space before, so a spacer paragraph closes the gap down to the table's top.
        Spacer(block.top - cursor_);
        const QByteArray gap = Twips(ReportTextInsetMm);
        for (const TRtfRow &row : block.rows) {
            if (row.cells.empty())
                continue;
            // \trrh with a minus sign fixes each row at exactly its height. Padding equal to the
            // text inset on both sides, in twips as \trpaddfl3 and \trpaddfr3 say, puts the cell
            // contents where the painter draws them.
            out_ += "\\trowd\\trgaph" + gap + "\\trleft" +
                    Twips(row.cells.front().left - AreaLeft()) + "\\trrh-" +
                    Number(std::max(1, RtfTwips(row.bottom - row.top))) + "\\trpaddl" + gap +
                    "\\trpaddr" + gap + "\\trpaddfl3\\trpaddfr3\n";
            // A row's cell definitions all come before its cell contents, as RTF requires.
            for (const TRtfCell &cell : row.cells)
                out_ += CellProperties(cell) + '\n';
            for (const TRtfCell &cell : row.cells)
                AppendCellContent(cell);
            out_ += "\\row\n";
        }
        // cursor_ moves down to the block's bottom but never back up.
        cursor_ = std::max(cursor_, block.bottom);
    }

    const TPreparedPage &page_;
    TRtfPageLayout layout_;
    TRtfTables &tables_;
    TReportTextFitter &fitter_;
    TReportPaintThread &painter_;
    double cursor_;
    TRtfPieces out_;
};

} // namespace

bool WriteReportRtf(const TPreparedReport &report, QIODevice &output,
                    const TReportPaintProgress &progress, QString *error)
{
    // Nothing is written when ReportHasPages fails.
    if (!ReportHasPages(report, error))
        return false;
    // The tables are filled before the header is written. The fitter and the paint thread are
    // shared by all pages, so a text repeated on several pages is fitted only once.
    TRtfTables tables;
    CollectStyles(report, tables);
    TReportTextFitter fitter;
    TReportPaintThread painter;

    // Plain ASCII throughout; the code page only names what an old reader should assume.
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + tables.Rtf();
    // The first page's paper and margins become the document's defaults; each section then repeats
    // its own.
    head += TPageWriter(report.pages.front(), tables, fitter, painter).DocumentPaper();
    if (!WriteReportBytes(output, head, error))
        return false;
    // A page is written while the next one's pictures are encoded.
    std::optional<TRtfPieces> pending;
    // Writes the held page, waiting in Join for its pictures, and then reports how many pages are
    // done; a false return from the progress callback stops the export.
    const auto writePending = [&](int pages) {
        if (!WriteReportBytes(output, pending->Join(), error))
            return false;
        pending.reset();
        return !progress || progress(pages);
    };
    // Page i is built, which starts encoding its pictures, before page i − 1 is written, so
    // encoding and writing overlap; at that point i pages are done.
    for (std::size_t i = 0; i < report.pages.size(); ++i) {
        TPageWriter writer(report.pages[i], tables, fitter, painter);
        TRtfPieces section;
        section += writer.SectionProperties();
        section.Append(writer.Body());
        section += TinyParagraph;
        // Every page except the last ends with \sect to start a new section; the last one closes
        // its paragraph and the document's group.
        section += i + 1 < report.pages.size() ? QByteArray("\\sect\n") : QByteArray("\\par\n}\n");
        if (pending && !writePending(static_cast<int>(i)))
            return false;
        pending = std::move(section);
    }
    // The last page is still held after the loop and is written here.
    return writePending(static_cast<int>(report.pages.size()));
}

bool WriteReportRtfFile(const TPreparedReport &report, const QString &path,
                        const TReportPaintProgress &progress, QString *error)
{
    // The file is written through WriteReportFileInOnePiece, the same helper the PDF file writer
    // uses.
    return WriteReportFileInOnePiece(
        path,
        [&](QIODevice &file, QString *failure) {
            return WriteReportRtf(report, file, progress, failure);
        },
        error);
}
