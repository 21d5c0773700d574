/*
 * Finds series in a chart description by linear search: the first bar series gives the chart's bar
 * width, and a design name gives the first series that has it, in a mutable and a const form.
 */
#include "workspace/charts/ChartDescription.h"

int TChartDescription::BarWidthPercent() const
{
    for (const TChartSeries &s : series) {
        if (s.kind == TSeriesKind::Bar)
            return s.barWidthPercent;
    }
    return 0;
}

TChartSeries *TChartDescription::Series(const QString &name)
{
    for (TChartSeries &s : series) {
        if (s.objectName == name)
            return &s;
    }
    return nullptr;
}

const TChartSeries *TChartDescription::Series(const QString &name) const
{
    for (const TChartSeries &s : series) {
        if (s.objectName == name)
            return &s;
    }
    return nullptr;
}
