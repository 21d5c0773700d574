#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TFeatureSwitches;

// The step-4 result views as rows of a caption and a result label (TResultTexts), so
// that the window lays them out and the report and tests know which label shows what.

struct TResultRow
{
    QString caption;
    // A result label; empty for a row that is only a caption or a note.
    QString valueName;
    bool visible = true;
    // The design name of the caption label where the report reads the caption.
    QString captionName = QString();

    bool operator==(const TResultRow &) const = default;
};

struct TResultGroup
{
    QString caption;
    std::vector<TResultRow> rows;
    bool visible = true;

    bool operator==(const TResultGroup &) const = default;
};

struct TChartButton
{
    QString caption;
    QString hint;
    // The chart sheet the button shows.
    QString sheet;
    bool visible = true;

    bool operator==(const TChartButton &) const = default;
};

// The step-4 overview "Energy Estimation": the project's totals, the same for a single-
// and a multi-system project. The project name row shows ProjectNameLabel, which the
// workspace flow fills.
std::vector<TResultGroup> OverviewGroups();
// The chart bar of the single-system overview and of the system calculation; the duty
// cycle is offered only while duty cycles are.
std::vector<TChartButton> SystemChartButtons(const TFeatureSwitches &switches);
// The multi-system overview's button in place of that chart bar (BitBtn14).
TChartButton ProjectPaybackButton();

// The system calculation (pnlStp4_SystCalc): the shown system for all its units. The flow
// control row's caption is the text of FlowControlLabel2.
std::vector<TResultGroup> SystemCalculationGroups(const TFeatureSwitches &switches);

// The "Payback Analysis" table of the system calculation: rows "Equipment Cost:" to
// "Total:", columns "Year 1" to "Year 5" and "Total". An empty cell shows nothing.
struct TPaybackAnalysisTable
{
    // The row of demand savings, shown only for a system that has them
    // (TResults::DemandSavingsRowVisible), so that the total adds up.
    static constexpr int DemandSavingsRow = 4;

    QStringList rowCaptions;
    QStringList columnCaptions;
    // cells[row][column]: a result label, or empty.
    std::vector<QStringList> cells;

    QString Cell(int row, int column) const;
};

// Year 1 and the total show every row; years 2 to 5 the energy saved, the demand savings
// and the total, and the utility rebates only with `yearlyRebateRows`
// (TResults::YearlyRebateRowsVisible).
TPaybackAnalysisTable PaybackAnalysisTable(bool yearlyRebateRows);
