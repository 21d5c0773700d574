#pragma once

#include "reports/ReportPreparedPage.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// The one place that draws prepared pages: the preview, the printer, a PDF and images all
// come through here, so they never differ. Millimetres become device units through the
// device's resolution; fonts keep their point sizes on every device.

struct TReportPaintOptions
{
    // Raster pictures finer than this on the device are scaled down first (0 keeps every
    // pixel); a smaller PDF for e-mail uses it.
    double maxImageDpi = 0;
    // Pictures left out (only their frames drawn): the text-only comparison of the bench.
    bool pictures = true;
};

// Text keeps this distance (millimetres) from the left and right sides of its rectangle, as
// from a frame; the writers of other formats keep it too.
constexpr double ReportTextInsetMm = 0.5;

// The font a text item is drawn with: the same glyph widths on screen, paper and PDF, so a
// text that fits one fits all.
QFont ReportPaintFont(const TReportFont &font);

// After each page, with the number of pages painted; false stops painting.
using TReportPaintProgress = std::function<bool(int pages)>;

// Paints `page` with the paper's top left corner at the painter's origin, on a device
// whose logical resolution gives the scale.
void PaintReportPage(const TPreparedPage &page, QPainter &painter,
                     const TReportPaintOptions &options = {});

// The pages of `report` at `indexes` (from 0, in that order; indexes out of range are
// skipped) onto a paged device that draws from the paper's corner (a printer in
// full-page mode; other devices get no margins); each page gets its paper size. False with
// `error` set when nothing can be painted; false with an empty `error` when the progress
// callback stopped it.
bool PaintReportPages(const TPreparedReport &report, QPagedPaintDevice &device,
                      const std::vector<int> &indexes, const TReportPaintOptions &options,
                      const TReportPaintProgress &progress, QString *error);
// Every page's index, for PaintReportPages.
std::vector<int> AllReportPages(const TPreparedReport &report);

// One page as an image at `dpi` on white, for pictures of pages and for looking at them.
QImage RenderReportPage(const TPreparedPage &page, double dpi,
                        const TReportPaintOptions &options = {});
