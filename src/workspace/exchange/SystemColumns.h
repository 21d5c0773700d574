#pragma once

#include "project/ProjectFileKeys.h"

#include <QString>
#include <QStringList>
#include <vector>

// The columns of a systems table: one per key line of a system item that carries a system
// field, ten (key + point number, "FTC1" ... "FTC10") for the list keys. Import reads and
// export writes these names, so an exported file imports back unchanged; import also
// knows each column by the editor's caption.
struct TSystemColumn
{
    // The name export writes: the file key, with the point number for lists.
    QString name;
    const TItemKeyInfo *key = nullptr;
    // 1 to 10 for the columns of a list key, else 0.
    int point = 0;
    // Other names import accepts: the editor's caption without its colon.
    QStringList captions;
};

const std::vector<TSystemColumn> &SystemColumns();
// The column named `header` (key or caption, case and surrounding spaces ignored);
// nullptr when none.
const TSystemColumn *FindSystemColumn(const QString &header);

// The result columns export writes after the inputs, each followed by its unit in
// parentheses ("Annual Energy Present (kWh)"), and the portfolio's first column. Import
// knows them and skips them.
namespace ResultColumn {
inline const QString Project = QStringLiteral("Project");
// Beside the project's name in a table of several projects: the currency of its amounts
// and the unit of its CO2 weights.
inline const QString Currency = QStringLiteral("Currency");
inline const QString Co2Unit = QStringLiteral("CO2 Unit");
inline const QString EnergyPresent = QStringLiteral("Annual Energy Present");
inline const QString EnergyDrive = QStringLiteral("Annual Energy Drive");
inline const QString EnergySaved = QStringLiteral("Annual Energy Saved");
inline const QString CostSavings = QStringLiteral("Energy Cost Savings");
inline const QString DemandSavings = QStringLiteral("Demand Savings");
inline const QString TotalSavings = QStringLiteral("Total Savings");
inline const QString Co2Present = QStringLiteral("CO2 Present");
inline const QString Co2Drive = QStringLiteral("CO2 Drive");
inline const QString Co2Saved = QStringLiteral("CO2 Saved");
inline const QString Payback = QStringLiteral("Simple Payback");
inline const QString Npv = QStringLiteral("Net Present Value");
inline const QString Irr = QStringLiteral("Internal Rate of Return");
inline const QString DiscountedPayback = QStringLiteral("Discounted Payback");
} // namespace ResultColumn

// True for a header export writes that is no input: a result column with or without
// its unit, or the project, currency and CO2 unit columns.
bool IsResultColumn(const QString &header);

// A header or a cell as a message quotes it: control characters as "?", a long one cut
// short after `longest` characters.
QString ShownText(const QString &text, qsizetype longest = 40);

// A header and the unit it names in parentheses at its end: "Power (kW)" is "Power" and
// "kW"; a header without one keeps its whole text as its name.
struct THeaderUnit
{
    QString name;
    QString unit;
};
THeaderUnit SplitHeaderUnit(const QString &header);

// What the unit of a result column measures: the money columns name the currency, the
// CO2 columns the weight unit.
enum class TResultUnitKind
{
    Other,
    Currency,
    Weight,
};
TResultUnitKind ResultUnitKind(const QString &name);
