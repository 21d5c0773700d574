/*
 * Names the five standard pages and derives from the layout choices which pages a run hides and
 * whether the dataset ends after its first record. It also maps each energy picture object to the
 * chart it shows. Every result is computed afresh from the choices passed in, and nothing is kept
 * between calls.
 */
#include "reports/model/ReportPageRules.h"

#include "reports/model/ReportLayoutChoices.h"

#include <vector>

namespace {

void Hide(TPageRuleEffect &effect, int page)
{
    // Callers pass a page from 1 to ReportPageCount; there is no range check here.
    effect.hidden[static_cast<std::size_t>(page - 1)] = true;
}

} // namespace

QString ReportPageName(int page)
{
    if (page < 1 || page > ReportPageCount)
        return QString();
    return QStringLiteral("Page") + QString::number(page);
}

int ReportPageNumber(const QString &name)
{
    for (int page = 1; page <= ReportPageCount; ++page) {
        if (name.compare(ReportPageName(page), Qt::CaseInsensitive) == 0)
            return page;
    }
    return 0;
}

bool TPageRuleEffect::Hidden(int page) const
{
    return page >= 1 && page <= ReportPageCount && hidden[static_cast<std::size_t>(page - 1)];
}

TPageRuleEffect PageRules(const TReportLayoutChoices &choices)
{
    TPageRuleEffect effect;
    // The summary layout keeps only page 1 and ends after the first record. If the full report is
    // also chosen, the rules below hide more.
    if (choices.estimationPage) {
        effect.endAfterFirstRecord = true;
        for (int page = SystemDataPage; page <= ReportPageCount; ++page)
            Hide(effect, page);
    }
    if (!choices.fullReport)
        return effect;
    Hide(effect, SummaryPage);
    // The system data page is hidden only when the chart pages are chosen; with neither section
    // chosen it still prints.
    if (!choices.systemData && choices.chartPages)
        Hide(effect, SystemDataPage);
    const int charts = static_cast<int>(choices.ChosenCharts().size());
    // The page count rounds up: 3 charts use 2 pages, so page 5 is hidden. With no charts, or with
    // the chart pages off, pages 3 to 5 are hidden.
    const int chartPagesUsed =
        choices.chartPages ? (charts + ChartsPerPage - 1) / ChartsPerPage : 0;
    for (int page = FirstChartPage + chartPagesUsed; page <= ReportPageCount; ++page)
        Hide(effect, page);
    return effect;
}

int EnergyPictureChart(int n, const TReportLayoutChoices &choices)
{
    const std::vector<int> chosen = choices.ChosenCharts();
    // With charts 1, 4 and 6 chosen, n = 2 gives 4 and n = 4 gives 0.
    if (n < 1 || n > static_cast<int>(chosen.size()))
        return 0;
    return chosen[static_cast<std::size_t>(n - 1)];
}
