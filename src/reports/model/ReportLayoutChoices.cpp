/*
 * Turns the step-5 layout into the plain choices that a report run copies, and lists the charts
 * that are chosen.
 */
#include "reports/model/ReportLayoutChoices.h"

#include "workspace/finalreport/FinalReportLayout.h"

std::vector<int> TReportLayoutChoices::ChosenCharts() const
{
    std::vector<int> chosen;
    // Charts count from 1 while the array counts from 0. With only charts 2 and 5 on, for example,
    // the result is {2, 5}.
    for (int chart = 1; chart <= ReportChartCount; ++chart) {
        if (charts[static_cast<std::size_t>(chart - 1)])
            chosen.push_back(chart);
    }
    return chosen;
}

TReportLayoutChoices ReportLayoutChoices(const TFinalReportLayout &layout)
{
    TReportLayoutChoices choices;
    choices.estimationPage = layout.EstimationPage();
    choices.fullReport = layout.FullReport();
    choices.systemData = layout.Section(TReportSection::SystemData);
    choices.chartPages = layout.Section(TReportSection::ChartPages);
    choices.economics = layout.EconomicsPage();
    // Each chart switch is copied from the layout under the same number.
    for (int chart = 1; chart <= ReportChartCount; ++chart)
        choices.charts[static_cast<std::size_t>(chart - 1)] = layout.Chart(chart);
    return choices;
}
