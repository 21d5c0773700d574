#include "reports/ReportRtfLayout.h"

#include <algorithm>

namespace {

// Edges closer than this are one edge: layouts are placed by hand to a tenth of a
// millimetre or so, and a grid's columns must still line up.
constexpr double ColumnToleranceMm = 0.3;
// Items this much apart in height still stand side by side, in one band of a table.
constexpr double RowToleranceMm = 1.0;
// Row edges are kept as finely as column edges: rows are written at their exact heights,
// so a thin row costs nothing, while an edge moved by a millimetre moves its texts onto
// the rules between them.
constexpr double RowEdgeToleranceMm = 0.3;
// Side-by-side rows at most this far apart stay in one table, so that a grid with a rule
// between its head and its body remains one table.
constexpr double TableGapMm = 2.0;
// An item takes at least this much room, more than the tolerances, so that even a text with
// an empty rectangle gets a cell of its own.
constexpr double MinimumSizeMm = 1.5;
// Word reads no more cells than this in a row.
constexpr std::size_t MaxCellsInRow = 63;
// The margins of a page that has nothing on it.
constexpr double EmptyPageMarginMm = 10.0;
// The most room left below a page's content: slack for word processors' taller lines.
constexpr double MaxBottomMarginMm = 2.0;

struct TBox
{
    QRectF rect;
    const TPreparedItem *item = nullptr;
};

// Texts with something to read and pictures with something to show; the rest leaves no
// trace in flowing text.
bool Written(const TPreparedItem &item)
{
    if (const auto *text = std::get_if<TPreparedText>(&item))
        return !text->text.trimmed().isEmpty();
    if (const auto *picture = std::get_if<TPreparedPicture>(&item))
        return !picture->picture.IsNull() && !picture->rect.normalized().isEmpty();
    return false;
}

QRectF Extent(const TPreparedItem &item);

// A picture that a later picture covers entirely is never seen on paper (later items are
// painted over earlier ones); in flowing text it would show as well.
bool CoveredByLaterPicture(const TPreparedPage &page, std::size_t index)
{
    if (!std::holds_alternative<TPreparedPicture>(page.items[index]))
        return false;
    const QRectF rect = Extent(page.items[index]);
    for (std::size_t later = index + 1; later < page.items.size(); ++later)
        if (const auto *picture = std::get_if<TPreparedPicture>(&page.items[later]);
            picture != nullptr && !picture->picture.IsNull() &&
            Extent(page.items[later]).contains(rect))
            return true;
    return false;
}

QRectF Extent(const TPreparedItem &item)
{
    return std::visit(
        [](const auto &drawn) -> QRectF {
            using T = std::decay_t<decltype(drawn)>;
            if constexpr (std::is_same_v<T, TPreparedLine>)
                return QRectF(drawn.from, drawn.to).normalized();
            else
                return drawn.rect.normalized();
        },
        item);
}

QMarginsF Margins(const TPreparedPage &page)
{
    const QSizeF paper = page.paperSize;
    QRectF content;
    for (const TPreparedItem &item : page.items) {
        const QRectF extent = Extent(item);
        content = content.isNull() ? extent : content.united(extent);
    }
    if (content.isNull()) {
        const double margin = std::min({EmptyPageMarginMm, std::max(0.0, paper.width() / 3),
                                        std::max(0.0, paper.height() / 3)});
        return {margin, margin, margin, margin};
    }
    const double left = std::max(0.0, content.left());
    const double top = std::max(0.0, content.top());
    const double right = std::max(0.0, paper.width() - content.right());
    // Nothing is placed from the bottom up: the bottom margin only says where the next
    // paper begins, and a word processor that sets a page's lines a little taller than
    // they were painted (LibreOffice does, by a few millimetres over a full page) must not
    // push its last line onto an extra sheet. Every page ends with a section break anyway.
    const double bottom =
        std::min({std::max(0.0, paper.height() - content.bottom()), top, MaxBottomMarginMm});
    return {left, top, right, bottom};
}

// Sorted edge positions: each one stands for the positions up to `tolerance` above it.
class TEdges
{
public:
    TEdges(std::vector<double> positions, double tolerance)
    {
        std::sort(positions.begin(), positions.end());
        for (double position : positions) {
            if (values_.empty() || position - values_.back() > tolerance)
                values_.push_back(position);
        }
    }

    // The edge that stands for `position`, one of those the edges were made from.
    std::size_t Index(double position) const
    {
        const auto above = std::upper_bound(values_.cbegin(), values_.cend(), position);
        return above == values_.cbegin() ? 0
                                         : static_cast<std::size_t>(above - values_.cbegin()) - 1;
    }
    double operator[](std::size_t index) const { return values_[index]; }
    std::size_t Size() const { return values_.size(); }

private:
    std::vector<double> values_;
};

// A box on the table's grid of edges: rows [top, bottom) and columns [left, right).
struct TPlaced
{
    std::size_t top = 0;
    std::size_t bottom = 0;
    std::size_t left = 0;
    std::size_t right = 0;
    const TPreparedItem *item = nullptr;

    bool Overlaps(const TPlaced &other) const
    {
        return std::max(top, other.top) < std::min(bottom, other.bottom) &&
               std::max(left, other.left) < std::min(right, other.right);
    }
};

struct TGrid
{
    TEdges rows;
    TEdges columns;
    std::vector<TPlaced> placed;
};

TGrid Place(const std::vector<TBox> &boxes)
{
    std::vector<double> ys;
    std::vector<double> xs;
    for (const TBox &box : boxes) {
        ys.insert(ys.end(), {box.rect.top(), box.rect.bottom()});
        xs.insert(xs.end(), {box.rect.left(), box.rect.right()});
    }
    TGrid grid{TEdges(ys, RowEdgeToleranceMm), TEdges(xs, ColumnToleranceMm), {}};
    for (const TBox &box : boxes) {
        grid.placed.push_back({grid.rows.Index(box.rect.top()), grid.rows.Index(box.rect.bottom()),
                               grid.columns.Index(box.rect.left()),
                               grid.columns.Index(box.rect.right()), box.item});
    }
    return grid;
}

std::vector<TRtfRow> Rows(const TGrid &grid)
{
    std::vector<TRtfRow> rows;
    const auto emptyCell = [&grid](std::size_t column) {
        return TRtfCell{grid.columns[column], grid.columns[column + 1], nullptr,
                        TRtfCell::TMerge::None};
    };
    for (std::size_t r = 0; r + 1 < grid.rows.Size(); ++r) {
        std::vector<const TPlaced *> covering;
        for (const TPlaced &placed : grid.placed) {
            if (placed.top <= r && placed.bottom > r)
                covering.push_back(&placed);
        }
        std::sort(covering.begin(), covering.end(),
                  [](const TPlaced *a, const TPlaced *b) { return a->left < b->left; });
        TRtfRow row{grid.rows[r], grid.rows[r + 1], {}};
        std::size_t column = 0;
        for (const TPlaced *placed : covering) {
            for (; column < placed->left; ++column)
                row.cells.push_back(emptyCell(column));
            TRtfCell::TMerge merge = TRtfCell::TMerge::None;
            if (placed->top != r)
                merge = TRtfCell::TMerge::Continued;
            else if (placed->bottom > r + 1)
                merge = TRtfCell::TMerge::First;
            row.cells.push_back(
                {grid.columns[placed->left], grid.columns[placed->right], placed->item, merge});
            column = placed->right;
        }
        for (; column + 1 < grid.columns.Size(); ++column)
            row.cells.push_back(emptyCell(column));
        rows.push_back(std::move(row));
    }
    return rows;
}

TRtfBlock ItemBlock(const TBox &box)
{
    return {box.rect.top(), box.rect.bottom(), box.item, {}};
}

// Side-by-side boxes as one table. A box that would share a cell with an earlier one (in
// reading order) cannot be a cell of it: it follows the table as a paragraph.
void AddTable(std::vector<TBox> boxes, std::vector<TRtfBlock> &blocks)
{
    std::vector<TBox> apart;
    TGrid grid = Place(boxes);
    for (;;) {
        std::vector<TBox> kept;
        std::vector<const TPlaced *> keptPlaced;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const bool clashes =
                std::any_of(keptPlaced.cbegin(), keptPlaced.cend(), [&](const TPlaced *placed) {
                    return placed->Overlaps(grid.placed[i]);
                });
            if (clashes) {
                apart.push_back(boxes[i]);
            } else {
                kept.push_back(boxes[i]);
                keptPlaced.push_back(&grid.placed[i]);
            }
        }
        if (kept.size() == boxes.size())
            break;
        // Edges of the boxes taken out are gone, so the rest is placed anew.
        boxes = std::move(kept);
        grid = Place(boxes);
    }
    // Too many columns for a table: the texts are kept, one under another.
    if (boxes.size() == 1 || grid.columns.Size() > MaxCellsInRow + 1) {
        for (const TBox &box : boxes)
            blocks.push_back(ItemBlock(box));
    } else {
        blocks.push_back({grid.rows[0], grid.rows[grid.rows.Size() - 1], nullptr, Rows(grid)});
    }
    std::stable_sort(apart.begin(), apart.end(), [](const TBox &a, const TBox &b) {
        return a.rect.top() < b.rect.top() ||
               (a.rect.top() == b.rect.top() && a.rect.left() < b.rect.left());
    });
    for (const TBox &box : apart)
        blocks.push_back(ItemBlock(box));
}

} // namespace

TRtfPageLayout LayOutRtfPage(const TPreparedPage &page)
{
    TRtfPageLayout layout;
    layout.margins = Margins(page);

    std::vector<TBox> boxes;
    for (std::size_t index = 0; index < page.items.size(); ++index) {
        const TPreparedItem &item = page.items[index];
        if (!Written(item) || CoveredByLaterPicture(page, index))
            continue;
        QRectF rect = Extent(item);
        rect.setWidth(std::max(rect.width(), MinimumSizeMm));
        rect.setHeight(std::max(rect.height(), MinimumSizeMm));
        boxes.push_back({rect, &item});
    }
    std::stable_sort(boxes.begin(), boxes.end(), [](const TBox &a, const TBox &b) {
        if (a.rect.top() != b.rect.top())
            return a.rect.top() < b.rect.top();
        return a.rect.left() < b.rect.left();
    });

    // Bands: boxes whose heights overlap, so that none of them can be written below
    // another one of them.
    std::vector<std::vector<TBox>> bands;
    double bandBottom = 0;
    for (const TBox &box : boxes) {
        if (!bands.empty() && box.rect.top() < bandBottom - RowToleranceMm) {
            bands.back().push_back(box);
            bandBottom = std::max(bandBottom, box.rect.bottom());
        } else {
            bands.push_back({box});
            bandBottom = box.rect.bottom();
        }
    }

    // A lone box is a paragraph; bands of several boxes close together form one table.
    std::vector<TBox> table;
    double tableBottom = 0;
    for (const std::vector<TBox> &band : bands) {
        double top = band.front().rect.top();
        double bottom = top;
        for (const TBox &box : band)
            bottom = std::max(bottom, box.rect.bottom());
        const bool joins = band.size() > 1 && top - tableBottom <= TableGapMm;
        if (!table.empty() && !joins) {
            AddTable(std::move(table), layout.blocks);
            table.clear();
        }
        if (band.size() == 1) {
            layout.blocks.push_back(ItemBlock(band.front()));
        } else {
            table.insert(table.end(), band.begin(), band.end());
            tableBottom = bottom;
        }
    }
    if (!table.empty())
        AddTable(std::move(table), layout.blocks);
    return layout;
}
