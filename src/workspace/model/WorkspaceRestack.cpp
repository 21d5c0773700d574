/*
 * Places visible panels one after another with a gap and sizes a filler after them.
 */
#include "workspace/model/WorkspaceRestack.h"

#include <algorithm>

// With start 10, gap 6 and extents 20, 30 (hidden) and 40, the panels land at 10 and 36 and End is
// 76.
TStackLayout Restack(const std::vector<TStackItem> &items, int start, int gap)
{
    TStackLayout layout;
    layout.End = start;
    int next = start;
    for (const TStackItem &item : items) {
        if (!item.Visible)
            continue;
        layout.Placed.push_back({item.Name, next});
        layout.End = next + item.Extent;
        next = layout.End + gap;
    }
    return layout;
}

int FillerExtent(const TStackLayout &layout, int gap, int bottom)
{
    // For End 76, gap 6 and bottom 100, this gives 18.
    return std::max(0, bottom - (layout.End + gap));
}
