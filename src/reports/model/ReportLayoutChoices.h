#pragma once

#include "project/SettingsCatalog.h"

#include <array>
#include <vector>

class TFinalReportLayout;

// The step-5 choices a report run follows: the summary page alone (Page_R1) or the full
// report (Page_R2) with its sections (Page_R2b, Page_R2c) and the charts G1 to G6. A copy
// taken when the run starts, so that the window and the command line hand over the same.
struct TReportLayoutChoices
{
    bool estimationPage = false; // Page_R1
    bool fullReport = true;      // Page_R2
    bool systemData = true;      // Page_R2b
    bool chartPages = true;      // Page_R2c
    std::array<bool, ReportChartCount> charts{true, true, true, true, true, true};
    // The "Life-Cycle Economics" page after the summary page (PR3); off unless asked for.
    bool economics = false;

    // The numbers (1 to 6) of the chosen charts, in option order.
    std::vector<int> ChosenCharts() const;

    bool operator==(const TReportLayoutChoices &) const = default;
};

TReportLayoutChoices ReportLayoutChoices(const TFinalReportLayout &layout);
