#pragma once

#include "reports/ReportLayout.h"

#include <QPointF>
#include <variant>
#include <vector>

// What a run prepared: for every printed page the items to draw where, in millimetres on
// the paper, every field and variable already replaced. Painters and writers read only
// these; each item keeps the name of the layout object it came from.

struct TPreparedText
{
    QString objectName;
    QRectF rect;
    QString text;
    TReportFont font;
    int alignment = 0;
    bool wordWrap = false;
    QColor colour = Qt::black;
    QColor fill;
    TReportFrame frame;
};

struct TPreparedPicture
{
    QString objectName;
    QRectF rect;
    // May be null: then only the frame is drawn.
    TReportGraphic picture;
    bool stretch = false;
    TReportFrame frame;
};

struct TPreparedShape
{
    QString objectName;
    QRectF rect;
    TReportShapeKind shape = TReportShapeKind::Rectangle;
    double penWidth = 0.2;
    QColor penColour = Qt::black;
    QColor fill;
};

struct TPreparedLine
{
    QString objectName;
    QPointF from;
    QPointF to;
    double penWidth = 0.2;
    QColor penColour = Qt::black;
};

using TPreparedItem = std::variant<TPreparedText, TPreparedPicture, TPreparedShape, TPreparedLine>;

struct TPreparedPage
{
    // The layout page it was prepared from and the dataset record (from 0).
    QString pageName;
    int record = 0;
    QSizeF paperSize;
    std::vector<TPreparedItem> items;

    // The text item of that object (compared without regard to case), or nullptr when the
    // object did not print on this page.
    const TPreparedText *Text(const QString &objectName) const;
    const TPreparedPicture *Picture(const QString &objectName) const;
    bool Printed(const QString &objectName) const;
};

struct TPreparedReport
{
    std::vector<TPreparedPage> pages;
    // How many dataset records were prepared.
    int records = 0;
};
