/*
 * Registers the report-layout switches that report commands share, rejects conflicting or
 * malformed ones, and lays them over the layout a workspace has stored. A command calls
 * AddReportLayoutOptions before parsing and CheckReportLayoutOptions after parsing. It calls
 * ApplyReportLayoutOptions only once a workspace is open and its stored layout can be read.
 * ChartList is the one parser of --charts, used both to reject a bad list and to apply a good one,
 * so the check and the result accept the same lists.
 */
#include "ReportLayoutOptions.h"

#include "workspace/finalreport/FinalReportLayout.h"
#include "workspace/finalreport/FinalReportTexts.h"

#include <optional>
#include <vector>

namespace {

const QString SummaryOption = QStringLiteral("summary");
const QString FullOption = QStringLiteral("full");
const QString NoSystemDataOption = QStringLiteral("no-system-data");
const QString NoChartsOption = QStringLiteral("no-charts");
const QString ChartsOption = QStringLiteral("charts");
const QString EconomicsOption = QStringLiteral("economics");

// The chart numbers of LIST; none when an entry is not a number from 1 to 6.
std::optional<std::vector<int>> ChartList(const QString &list)
{
    std::vector<int> charts;
    for (const QString &entry : list.split(u',')) {
        bool ok = false;
        // Each entry is trimmed first, so "2, 5" gives 2 and 5. An empty entry, as in "1,,3", a
        // trailing comma or an empty value, fails toInt.
        const int chart = entry.trimmed().toInt(&ok);
        // One bad entry rejects the whole list rather than being dropped: "1,7" gives nothing.
        // Duplicates such as "2,2" are kept.
        if (!ok || chart < 1 || chart > ReportChartCount)
            return std::nullopt;
        charts.push_back(chart);
    }
    return charts;
}

} // namespace

void AddReportLayoutOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        SummaryOption, QStringLiteral("Report the Energy Savings Estimation Page only.")));
    parser.addOption(QCommandLineOption(
        FullOption, QStringLiteral("Report the Full Energy Savings Estimation Report.")));
    parser.addOption(QCommandLineOption(
        NoSystemDataOption, QStringLiteral("Leave out the System Data page of each system.")));
    parser.addOption(QCommandLineOption(
        NoChartsOption, QStringLiteral("Leave out the Chart Page(s) of each system.")));
    parser.addOption(QCommandLineOption(
        ChartsOption,
        QStringLiteral("The charts on the chart pages: 1 Payback, 2 Duty Cycle, 3 Power Required, "
                       "4 Annual Energy Usage, 5 CO2 Emissions, 6 Annual Energy Savings."),
        QStringLiteral("LIST")));
    parser.addOption(QCommandLineOption(
        EconomicsOption,
        QStringLiteral("Add the Life-Cycle Economics page after the summary page.")));
}

QString CheckReportLayoutOptions(const QCommandLineParser &parser)
{
    // Rejected here because Apply would otherwise let --full silently win, as it is applied after
    // --summary.
    if (parser.isSet(SummaryOption) && parser.isSet(FullOption))
        return QStringLiteral("Choose either --summary or --full.");
    if (parser.isSet(NoSystemDataOption) && parser.isSet(NoChartsOption))
        return FinalReportText::OneSectionRequired;
    // The same parse that Apply uses, so a list that passes here is always applied.
    if (parser.isSet(ChartsOption) && !ChartList(parser.value(ChartsOption)))
        return QStringLiteral("Charts must be numbers from 1 to 6 separated by commas: ") +
               parser.value(ChartsOption);
    return {};
}

TReportLayoutChoices ApplyReportLayoutOptions(const QCommandLineParser &parser,
                                              const TFinalReportLayout &stored, QString &problem)
{
    // Starting from the stored choices keeps every choice that no option overrides.
    TReportLayoutChoices choices = ReportLayoutChoices(stored);
    if (parser.isSet(SummaryOption)) {
        choices.estimationPage = true;
        choices.fullReport = false;
    }
    if (parser.isSet(FullOption)) {
        choices.estimationPage = false;
        choices.fullReport = true;
    }
    if (parser.isSet(NoSystemDataOption))
        choices.systemData = false;
    if (parser.isSet(NoChartsOption))
        choices.chartPages = false;
    if (parser.isSet(EconomicsOption))
        choices.economics = true;
    // The value is parsed even when --charts is absent; it then fails to parse and the stored
    // chart selection stays.
    if (const std::optional<std::vector<int>> charts = ChartList(parser.value(ChartsOption));
        parser.isSet(ChartsOption) && charts) {
        // --charts replaces the stored selection instead of adding to it. "--charts 1,4" leaves
        // only indexes 0 and 3 on.
        choices.charts.fill(false);
        for (int chart : *charts) {
            // A listed chart stays off when the stored layout does not show it.
            if (stored.ChartVisible(chart))
                choices.charts[static_cast<std::size_t>(chart - 1)] = true;
        }
    }
    // Cleared so that a caller's earlier text never survives a good result.
    problem.clear();
    // Checked on the merged choices, not on the options alone. If the stored layout already leaves
    // out system data, --no-charts by itself trips this.
    if (!choices.systemData && !choices.chartPages)
        problem = FinalReportText::OneSectionRequired;
    return choices;
}
