#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TNrxEnergyProjectAnalysis;
class TProject;

// One cell of an exported table: empty, a text or a number.
struct TExportValue
{
    enum class TKind
    {
        Empty,
        Text,
        Number,
    };
    TKind kind = TKind::Empty;
    QString text;
    double number = 0;
    // A number outside a table's columns (the Project sheet) shown with this many
    // decimals; -1: as it comes.
    int decimals = -1;

    static TExportValue Text(const QString &value) { return {TKind::Text, value, 0, -1}; }
    static TExportValue Number(double value, int decimals = -1)
    {
        return {TKind::Number, {}, value, decimals};
    }
};

// How a workbook shows a column's numbers.
enum class TColumnFormat
{
    Text,
    Whole,    // integers, inputs without decimals
    Decimals, // inputs with `decimals`
    Energy,   // kWh and weights: grouped, no decimals
    Money,    // the currency with two decimals
    Years,    // payback: one decimal
};

struct TExportColumn
{
    QString header;
    TColumnFormat format = TColumnFormat::Text;
    int decimals = 0;
    // Decimals: a value with more decimals shows them, up to this many (rates).
    int mostDecimals = 0;

    // The decimals that show `value` in a Decimals column.
    int DecimalsFor(double value) const;
};

using TExportRow = std::vector<TExportValue>;

// The systems table: the inputs of every system under the names import reads, then its
// results as numbers; the last row of each project holds its totals.
struct TSystemsSheet
{
    std::vector<TExportColumn> columns;
    std::vector<TExportRow> rows;
    // Indexes into rows of the totals rows.
    std::vector<std::size_t> totalsRows;
};

// The five-year cash flow of each system and of the project, then its life-cycle cash
// flow: "Total" is the sum of years 1 to 5 on every row, "Life-Cycle Total" the sum of
// years 1 to N of the life-cycle row.
struct TCashFlowSheet
{
    std::vector<TExportColumn> columns;
    std::vector<TExportRow> rows;
};

// Name and value pairs: customer, utility and settings.
struct TProjectSheet
{
    std::vector<TExportRow> rows;
};

// What one project contributes to an export. The analysis must hold the project's
// systems; the parameters of each are applied before its results are read.
struct TExportedProject
{
    // The name of the portfolio's first column; empty leaves that column out.
    QString label;
    const TProject *project = nullptr;
    TNrxEnergyProjectAnalysis *analysis = nullptr;
};

// The rows of one project appended to `sheet` (its columns are set by the first call).
void AppendSystemsRows(TSystemsSheet &sheet, const TExportedProject &exported, bool projectColumn);
void AppendCashFlowRows(TCashFlowSheet &sheet, const TExportedProject &exported,
                        bool projectColumn);
void AppendProjectRows(TProjectSheet &sheet, const TExportedProject &exported);

// The sheet as CSV: UTF-8 with "," and "." decimals, CR LF line ends.
QByteArray SystemsSheetCsv(const TSystemsSheet &sheet);
// A number as the CSV holds it.
QString ExportNumberText(double value, const TExportColumn &column);
