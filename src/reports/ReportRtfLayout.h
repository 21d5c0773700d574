#pragma once

#include "reports/ReportPreparedPage.h"

#include <QMarginsF>
#include <vector>

// How a prepared page becomes flowing word-processor text: its texts and pictures in
// reading order, a lone one as a paragraph, items that stand side by side (label and
// value pairs, the grids of figures) as the rows of a table whose cells sit where the
// items sat. All in millimetres on the paper; shapes and lines are not part of it.

struct TRtfCell
{
    enum class TMerge
    {
        None,
        // The first row of an item that covers several rows; the item is written here.
        First,
        // A later row of that item: an empty cell merged into the one above.
        Continued,
    };

    double left = 0;
    double right = 0;
    // A text or picture item, or nullptr for an empty cell.
    const TPreparedItem *item = nullptr;
    TMerge merge = TMerge::None;
};

struct TRtfRow
{
    double top = 0;
    double bottom = 0;
    std::vector<TRtfCell> cells;
};

struct TRtfBlock
{
    double top = 0;
    double bottom = 0;
    // A lone item: a paragraph. Otherwise a table of `rows`.
    const TPreparedItem *item = nullptr;
    std::vector<TRtfRow> rows;

    bool IsTable() const { return item == nullptr; }
};

struct TRtfPageLayout
{
    // The space the page's content leaves along each side of the paper.
    QMarginsF margins;
    std::vector<TRtfBlock> blocks;
};

// The blocks of `page` from top to bottom. The items stay owned by the page.
TRtfPageLayout LayOutRtfPage(const TPreparedPage &page);
