#pragma once

#include <QString>
#include <array>

struct TReportLayoutChoices;

// The five pages of the standard layout: the summary page, the system data page and
// three chart pages of two charts each.
inline constexpr int ReportPageCount = 5;
inline constexpr int SummaryPage = 1;
inline constexpr int SystemDataPage = 2;
inline constexpr int FirstChartPage = 3;
inline constexpr int ChartsPerPage = 2;

// "Page1" to "Page5"; empty for other numbers.
QString ReportPageName(int page);
// The page of that name, compared without regard to case; 0 for none.
int ReportPageNumber(const QString &name);

// What the page rules do to a run. Every page is visible when a run starts; the rules
// only hide.
struct TPageRuleEffect
{
    // hidden[page - 1]
    std::array<bool, ReportPageCount> hidden{};
    // The summary page alone: the dataset ends after its first record.
    bool endAfterFirstRecord = false;

    bool Hidden(int page) const;
    bool operator==(const TPageRuleEffect &) const = default;
};

// The summary layout prints the first page once. The full report hides the summary page
// once it has started (it then printed for the first record only), the system data page
// when only the chart pages are chosen, and the chart pages the chosen charts leave empty.
TPageRuleEffect PageRules(const TReportLayoutChoices &choices);

// The chart picture (1 to 6) that the picture object ENERGY_PICTUREn shows: the n-th
// chosen chart in option order; 0 when fewer charts are chosen, and the object is hidden.
int EnergyPictureChart(int n, const TReportLayoutChoices &choices);
