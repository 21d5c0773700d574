#pragma once

#include "reports/ReportPreparedPage.h"

#include <QString>
#include <QStringList>
#include <memory>

// How a text item fits its rectangle, decided once here for every output (PDF, preview,
// print, pictures, HTML and RTF), so that a text never leaves its box in one of them.
//
// A wrapping (memo-like) text is broken at word boundaries within the box's width and must
// fit its height; a one-line text must fit its width. Either shrinks in half-point steps
// from its design size down to a floor; only below the floor is a line cut with an
// ellipsis. A one-line text with a digit in it is taken for a figure and is never cut: it
// shrinks further instead, since a figure with missing digits reads as another figure.

// The smallest size a text shrinks to before it is cut.
constexpr double ReportTextFloorPt = 6.0;
// The smallest size a figure shrinks to; it is drawn whole even if that does not fit.
constexpr double ReportFigureFloorPt = 3.0;

struct TFittedText
{
    // The size the text is drawn at.
    double pointSize = 0;
    // The lines as they are drawn, top to bottom; never wrapped again.
    QStringList lines;
    // Below the design size.
    bool shrunk = false;
    // A line was shortened with an ellipsis or lines were left out.
    bool cut = false;

    QString Joined() const { return lines.join(u'\n'); }
};

// The room a text has inside its rectangle: the rectangle less the text's inset at the
// sides, in millimetres.
QSizeF ReportTextRoom(const TPreparedText &text);

// Measures with fonts of its own, kept while it lives: make one for a page or a report, on
// the thread that paints.
class TReportTextFitter
{
public:
    TReportTextFitter();
    ~TReportTextFitter();
    TReportTextFitter(const TReportTextFitter &) = delete;
    TReportTextFitter &operator=(const TReportTextFitter &) = delete;

    // The same text in the same box and font is fitted once while the fitter lives.
    TFittedText Fit(const TPreparedText &text);
    // The height of one line of `font` at `pointSize`, in millimetres, as the painter sets
    // it.
    double LineHeightMm(const TReportFont &font, double pointSize);

private:
    TFittedText Measure(const TPreparedText &text);

    struct TCache;
    std::unique_ptr<TCache> cache_;
};
