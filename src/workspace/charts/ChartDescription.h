#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Everything a result chart shows, without drawing it: the window renders it and the
// report paints it from the same description, so screen and paper never differ.

enum class TSeriesKind
{
    Bar,
    Line,
    // The payback chart's zero line: a line without marks.
    FastLine,
};

struct TChartPoint
{
    double x = 0;
    double y = 0;
    // The value mark as the series' format writes it.
    QString mark;

    bool operator==(const TChartPoint &) const = default;
};

struct TChartSeries
{
    // The design name of the series (for example "PowerRequired_Drive").
    QString objectName;
    // The legend text; empty when the series has none.
    QString title;
    TSeriesKind kind = TSeriesKind::Bar;
    // "#,##0" for bars; the currency symbol and " #,##0" for the payback lines.
    QString markFormat;
    bool marksVisible = false;
    // Bars only: the width of a bar in percent of the space between two positions.
    int barWidthPercent = 0;
    std::vector<TChartPoint> points;

    // The title, or the design name when there is no title, as a legend shows it.
    QString DisplayName() const { return title.isEmpty() ? objectName : title; }

    bool operator==(const TChartSeries &) const = default;
};

struct TChartAxis
{
    QString title;
    // A bound that is not automatic is `minimum` or `maximum`; an automatic one follows
    // the data.
    bool automaticMinimum = true;
    bool automaticMaximum = true;
    double minimum = 0;
    double maximum = 0;
    // The step between the axis labels; 0 lets the renderer choose.
    double increment = 0;

    bool operator==(const TChartAxis &) const = default;
};

struct TChartDescription
{
    // The design name of the chart (for example "PowerChart1").
    QString objectName;
    QString title;
    TChartAxis leftAxis;
    TChartAxis bottomAxis;
    std::vector<TChartSeries> series;

    // The "Show values:" list beside the chart and its selected entry.
    QString valuesListName;
    QStringList valuesList;
    int valuesIndex = 0;
    // The "X-axis Max:" list of the payback charts (empty for the others) and its entry.
    QString yearsListName;
    QStringList yearsList;
    int yearsIndex = 0;

    // The bar width of the first bar series; 0 when the chart has no bars.
    int BarWidthPercent() const;
    // The series of that design name, or nullptr.
    TChartSeries *Series(const QString &objectName);
    const TChartSeries *Series(const QString &objectName) const;

    bool operator==(const TChartDescription &) const = default;
};
