#include "reports/ReportRtfLayout.h"

#include <algorithm>

namespace {

// Edges closer than this are one edge: layouts are placed by hand to a tenth of a
// millimetre or so, and a grid's columns must still line up.
constexpr double EdgeToleranceMm = 0.3;
// Side-by-side rows at most this far apart stay in one table, so that a grid with a rule
// between its head and its body remains one table.
constexpr double TableGapMm = 2.0;
// An item takes at least this much room, so that a text with an empty rectangle still
// gets a cell.
constexpr double MinimumSizeMm = 1.0;
// The margins of a page that has nothing on it.
constexpr double EmptyPageMarginMm = 10.0;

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
    // paper begins, and a word processor that sets a text a little taller than it was
    // painted must not push the page's last line onto an extra sheet.
    const double bottom = std::min(std::max(0.0, paper.height() - content.bottom()), top);
    return {left, top, right, bottom};
}

// Sorted edge positions, near ones taken as one.
class TEdges
{
public:
    explicit TEdges(std::vector<double> positions)
    {
        std::sort(positions.begin(), positions.end());
        for (double position : positions) {
            if (values_.empty() || position - values_.back() > EdgeToleranceMm)
                values_.push_back(position);
        }
    }

    std::size_t Index(double position) const
    {
        std::size_t best = 0;
        for (std::size_t i = 1; i < values_.size(); ++i) {
            if (std::abs(values_[i] - position) < std::abs(values_[best] - position))
                best = i;
        }
        return best;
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
    TGrid grid{TEdges(ys), TEdges(xs), {}};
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
        std::size_t clash = boxes.size();
        for (std::size_t i = 1; i < boxes.size() && clash == boxes.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (grid.placed[i].Overlaps(grid.placed[j])) {
                    clash = i;
                    break;
                }
            }
        }
        if (clash == boxes.size())
            break;
        apart.push_back(boxes[clash]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(clash));
        grid = Place(boxes);
    }
    if (boxes.size() == 1)
        blocks.push_back(ItemBlock(boxes.front()));
    else
        blocks.push_back({grid.rows[0], grid.rows[grid.rows.Size() - 1], nullptr, Rows(grid)});
    for (const TBox &box : apart)
        blocks.push_back(ItemBlock(box));
}

} // namespace

TRtfPageLayout LayOutRtfPage(const TPreparedPage &page)
{
    TRtfPageLayout layout;
    layout.margins = Margins(page);

    std::vector<TBox> boxes;
    for (const TPreparedItem &item : page.items) {
        if (!Written(item))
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
        if (!bands.empty() && box.rect.top() < bandBottom - EdgeToleranceMm) {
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
