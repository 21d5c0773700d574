/*
 * Turns what a TResults shows for one system into JSON members: the label texts, with the static
 * head and demand savings groups only when the system has them, the colours of two payback labels,
 * and seven charts, each an object of title, axis title, bar width and series of points.
 */
#include "TextsJson.h"

#include "JsonWriter.h"
#include "workspace/results/Results.h"

namespace {

QString ColourName(TResultColour colour)
{
    // Any colour other than Red or Blue is written as "default".
    switch (colour) {
    case TResultColour::Red:
        return QStringLiteral("red");
    case TResultColour::Blue:
        return QStringLiteral("blue");
    default:
        return QStringLiteral("default");
    }
}

void WriteChart(TJsonWriter &json, const TChartDescription &chart)
{
    // The chart's object name is its key under "Charts"; each point becomes a two-number array, so
    // a series of three points is written as [[x,y],[x,y],[x,y]].
    json.Key(chart.objectName);
    json.BeginObject();
    json.String(QStringLiteral("Title"), chart.title);
    json.String(QStringLiteral("LeftAxisTitle"), chart.leftAxis.title);
    json.Integer(QStringLiteral("BarWidthPercent"), chart.BarWidthPercent());
    json.Key(QStringLiteral("Series"));
    json.BeginArray();
    for (const TChartSeries &series : chart.series) {
        json.BeginObject();
        json.String(QStringLiteral("Name"), series.DisplayName());
        json.Key(QStringLiteral("Points"));
        json.BeginArray();
        for (const TChartPoint &point : series.points) {
            json.BeginArray();
            json.Number(point.x);
            json.Number(point.y);
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

} // namespace

void WriteResultsJson(TJsonWriter &json, int slot, const TResults &results)
{
    const TResultTexts &texts = results.Texts();
    json.Integer(QStringLiteral("Slot"), slot);

    json.Key(QStringLiteral("Labels"));
    json.BeginObject();
    // The common labels are always written, even when their text is empty; only the two groups
    // below depend on the system.
    for (const QString &name : TResultTexts::Names())
        json.String(name, texts.Text(name));
    // A system without a static head has no line about it.
    if (!texts.Text(StaticHeadLabel::Calculation).isEmpty()) {
        for (const QString &name : TResultTexts::StaticHeadNames())
            json.String(name, texts.Text(name));
    }
    // Nor one without demand savings a row of them.
    if (results.DemandSavingsRowVisible()) {
        for (const QString &name : TResultTexts::DemandSavingsNames())
            json.String(name, texts.Text(name));
    }
    json.EndObject();

    json.Key(QStringLiteral("Colors"));
    json.BeginObject();
    // Only these two labels carry a colour in the output, each as "red", "blue" or "default".
    for (const QString &name :
         {QStringLiteral("PaybackLabel02"), QStringLiteral("PaybackLabel023")})
        json.String(name, ColourName(texts.Colour(name)));
    json.EndObject();

    // In the order of the workspace's chart sheets, the project's payback last.
    const TResultCharts &charts = results.Charts();
    json.Key(QStringLiteral("Charts"));
    json.BeginObject();
    for (const TChartDescription *chart :
         {&charts.dutyCycle, &charts.payback, &charts.powerRequired, &charts.energyUsage,
          &charts.energySavings, &charts.co2Emissions, &charts.projectPayback})
        WriteChart(json, *chart);
    json.EndObject();
}
