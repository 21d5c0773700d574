#pragma once

#include <QString>
#include <vector>

// Gaps between the panels of a re-stacked group, in pixels.
inline constexpr int RowGap = 6;
inline constexpr int WideRowGap = 8;

// One panel of a group, in its design order; Extent is its height (or its width when the
// group runs left to right).
struct TStackItem
{
    QString Name;
    int Extent = 0;
    bool Visible = true;
};

struct TStackPlacement
{
    QString Name;
    int Position = 0;

    bool operator==(const TStackPlacement &) const = default;
};

struct TStackLayout
{
    // The visible panels in design order, each right after the one before it plus the gap.
    std::vector<TStackPlacement> Placed;
    // Where the last visible panel ends; `start` when none is visible.
    int End = 0;
};

// Places the visible panels one after the other from `start` so that hidden ones leave
// no gap.
TStackLayout Restack(const std::vector<TStackItem> &items, int start, int gap);

// The extent of a filler stretched from one gap below `layout` to `bottom`; 0 when there
// is no room.
int FillerExtent(const TStackLayout &layout, int gap, int bottom);
