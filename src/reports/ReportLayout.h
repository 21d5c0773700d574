#pragma once

#include "reports/ReportGraphic.h"

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <vector>

// A report layout as data: pages of named objects placed in millimetres from the top
// left corner of the paper. The layout is read from a file (ReportLayoutReader) and
// never changed by a run; a run copies what an object prints into prepared pages.

enum class TReportObjectKind
{
    Text,
    Picture,
    Shape,
    Line,
};

enum class TReportShapeKind
{
    Rectangle,
    RoundRectangle,
    Ellipse,
};

struct TReportFont
{
    QString family;
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TReportFont &) const = default;
};

// The lines drawn along the sides of an object's rectangle.
struct TReportFrame
{
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    // Millimetres.
    double width = 0.2;
    QColor colour = Qt::black;

    bool Any() const { return left || top || right || bottom; }
    bool operator==(const TReportFrame &) const = default;
};

struct TReportObject
{
    QString name;
    TReportObjectKind kind = TReportObjectKind::Text;
    // Millimetres on the paper. A line runs from the top left to the bottom right corner
    // of its rectangle, so a horizontal line has a height of 0.
    QRectF rect;
    // Objects hidden in the layout print only when a before-print callback shows them.
    bool visible = true;

    // Text objects. The text may hold the fields "[Date]", "[Page#]", "[TotalPages#]" and
    // variables ("[ArrayDS."Name"]" or "[Name]"), which the run replaces; with
    // `expressions` off the text prints as it stands.
    QString text;
    bool expressions = true;
    TReportFont font;
    // Qt::Alignment of the text inside the rectangle.
    int alignment = 0;
    bool wordWrap = false;
    QColor textColour = Qt::black;

    // Text and shape objects: the fill behind them; invalid for none.
    QColor fill;
    TReportFrame frame;

    // Picture objects: the layout's own picture (may be null). Pictures keep their
    // proportions and are centred unless `stretch` is set.
    TReportGraphic picture;
    bool stretch = false;

    // Shapes and lines: the outline's width in millimetres and its colour.
    TReportShapeKind shape = TReportShapeKind::Rectangle;
    double penWidth = 0.2;
    QColor penColour = Qt::black;
};

struct TReportPage
{
    QString name;
    // Millimetres.
    QSizeF paperSize;
    QMarginsF margins;
    // A page hidden in the layout prints only when a callback shows it during the run.
    bool visible = true;
    std::vector<TReportObject> objects;

    // The object of that name, compared without regard to case; nullptr when absent.
    const TReportObject *Object(const QString &objectName) const;
};

struct TReportLayout
{
    QString name;
    std::vector<TReportPage> pages;

    // Lookups compare names without regard to case; nullptr when absent.
    const TReportPage *Page(const QString &pageName) const;
    const TReportObject *Object(const QString &objectName) const;
};
