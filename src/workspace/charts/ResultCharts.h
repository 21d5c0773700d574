#pragma once

#include "workspace/charts/ChartDescription.h"

#include <vector>

// The result charts of one ShowResults: the six charts of the shown system and the
// project payback chart, plus the step-3 duty-cycle chart, which shows the same bars as
// the system's duty-cycle chart.
struct TResultCharts
{
    TChartDescription dutyCycle;      // DutyChart3, sheet tasGrph_Syst_DutyCycl
    TChartDescription payback;        // PaybackChart1, sheet tasGrph_Syst_Payb
    TChartDescription powerRequired;  // PowerChart1, sheet tasGrph_Syst_PowrRequ
    TChartDescription energyUsage;    // PowerChart2, sheet tasGrph_Syst_AnnuEnrgUsge
    TChartDescription energySavings;  // SaveChart, sheet tasGrph_Syst_EnrgSvng
    TChartDescription co2Emissions;   // Co2Chart, sheet tasGrph_Syst_AnnuCo2Emis
    TChartDescription projectPayback; // PaybackChart2, sheet tasGrph_Proj_Payb
    TChartDescription step3DutyCycle; // chtDutyCycle of the step-3 "Duty Cycle Data: " page

    // The seven charts above in the order of the report's chart pictures: system payback,
    // duty cycle, power required, energy usage, CO2 emissions, energy savings, project
    // payback.
    std::vector<const TChartDescription *> ReportCharts() const;
    // The chart of that design name, or nullptr.
    TChartDescription *Chart(const QString &objectName);
    const TChartDescription *Chart(const QString &objectName) const;

    bool operator==(const TResultCharts &) const = default;
};

// The charts as the window creates them: titles, series, value formats, lists and axes,
// without values. The payback charts' "X-axis Max:" shows "5 Years".
TResultCharts DesignResultCharts();

// A "Show values:" entry chosen. Two-series charts: entry 1 shows the marks of the drive
// series only, entry 2 those of the present system only, entry 0 neither. One-series
// charts: entry 1 shows the marks, entry 0 hides them. An index outside the list is
// ignored.
void SelectChartValues(TChartDescription &chart, int index);
// An "X-axis Max:" entry chosen: the bottom axis ends at index + 1 years.
void SelectChartYears(TChartDescription &chart, int index);
