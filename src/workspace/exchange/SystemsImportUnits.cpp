/*
 * Finds the units a systems table names and judges them against the project. ReadTableUnits scans
 * the headers of result columns for a currency and a weight unit. The first header to name one
 * decides it, and a later header that names another refuses the table. The power unit comes from
 * the header of the mapped power column. Where no header names a currency or weight unit, the
 * first data row's Currency or CO2 Unit cell supplies it. JudgeTableUnits then warns of unknown
 * weight units, limits a new project's own currency, and for an existing project refuses
 * mismatches named by headers and warns of converted powers.
 */
#include "workspace/exchange/SystemsImportUnits.h"

#include "engine/Units.h"
#include "project/Project.h"
#include "workspace/exchange/SystemColumns.h"
#include "workspace/exchange/SystemsImportColumns.h"

namespace {

const QString Lbs = QStringLiteral("Lbs");
const QString Kg = QStringLiteral("Kg");
// A unit that a message names is cut short after this many characters.
constexpr qsizetype ShortUnit = 8;

// Where a unit is named, as a message says it.
QString Place(const TNamedUnit &named)
{
    // A unit named by a row gives that row's file line; column numbers in messages count from 1.
    if (named.ByRow())
        return QStringLiteral("ROW %1, COLUMN %2 (\"%3\")")
            .arg(named.row)
            .arg(named.column + 1)
            .arg(ShownText(named.header));
    return QStringLiteral("COLUMN %1 (\"%2\")").arg(named.column + 1).arg(ShownText(named.header));
}

bool SameUnit(const QString &a, const QString &b, Qt::CaseSensitivity sensitivity)
{
    return a.compare(b, sensitivity) == 0;
}

// Takes the unit a header names; false, with `error` set, when an earlier header named
// another. A currency is told apart by its case ("kr", "KR"), a weight unit is not.
bool Take(std::optional<TNamedUnit> &taken, const TNamedUnit &named, const QString &what,
          Qt::CaseSensitivity sensitivity, QString &error)
{
    // The first header to name a unit keeps it. Currencies are compared by case, so "kr" then "KR"
    // refuses the table, while "kg" then "Kg" agree.
    if (!taken) {
        taken = named;
        return true;
    }
    if (SameUnit(taken->unit, named.unit, sensitivity))
        return true;
    error = QStringLiteral("%1 names the %2 %3, %4 names %5. Nothing was imported.")
                .arg(Place(named), what, ShownText(named.unit, ShortUnit), Place(*taken),
                     ShownText(taken->unit, ShortUnit));
    return false;
}

// The first row's cell of a column of a table of several projects.
std::optional<TNamedUnit> NamedByRow(const QStringList &header, const QStringList &firstRow,
                                     int firstLine, const QString &columnName)
{
    // Only columns that both rows reach are searched. The first column whose trimmed header
    // matches case-insensitively and whose cell is non-empty wins, and it counts as named by row
    // only when firstLine is above 0.
    for (int c = 0; c < header.size() && c < firstRow.size(); ++c) {
        const QString cell = firstRow.at(c).trimmed();
        if (header.at(c).trimmed().compare(columnName, Qt::CaseInsensitive) == 0 && !cell.isEmpty())
            return TNamedUnit{cell, c, header.at(c).trimmed(), firstLine};
    }
    return std::nullopt;
}

} // namespace

bool TTableUnits::KnownWeight() const
{
    // Lbs and Kg are matched without regard to case, so "LBS" and "kg" are both known.
    return weight && (SameUnit(weight->unit, Lbs, Qt::CaseInsensitive) ||
                      SameUnit(weight->unit, Kg, Qt::CaseInsensitive));
}

bool TTableUnits::WeightKg() const
{
    return weight && SameUnit(weight->unit, Kg, Qt::CaseInsensitive);
}

bool TTableUnits::PowerKw() const
{
    return power && SameUnit(power->unit, QStringLiteral("kW"), Qt::CaseInsensitive);
}

bool ReadTableUnits(const QStringList &header, const QStringList &firstRow, int firstLine,
                    const std::vector<TImportColumn> &columns, TTableUnits &units, QString &error)
{
    units = {};
    for (int c = 0; c < header.size(); ++c) {
        // Every header with a unit is split, but only result columns of currency or weight kind
        // are taken here.
        const THeaderUnit split = SplitHeaderUnit(header.at(c));
        if (split.unit.isEmpty())
            continue;
        // `row` stays 0, which marks the unit as named by a header.
        const TNamedUnit named{split.unit, c, header.at(c).trimmed()};
        switch (ResultUnitKind(split.name)) {
        case TResultUnitKind::Currency:
            if (!Take(units.currency, named, QStringLiteral("currency"), Qt::CaseSensitive, error))
                return false;
            break;
        case TResultUnitKind::Weight:
            if (!Take(units.weight, named, QStringLiteral("weight unit"), Qt::CaseInsensitive,
                      error))
                return false;
            break;
        case TResultUnitKind::Other:
            break;
        }
    }
    // MapImportColumns lets only one column feed the power input, and only that column can be
    // unitNamed, so at most one column sets the power unit.
    for (const TImportColumn &column : columns) {
        if (column.unitNamed)
            units.power = TNamedUnit{SplitHeaderUnit(header.at(column.index)).unit, column.index,
                                     header.at(column.index).trimmed()};
    }
    // The first row is consulted only for a unit that no header named.
    if (!units.currency)
        units.currency = NamedByRow(header, firstRow, firstLine, ResultColumn::Currency);
    if (!units.weight)
        units.weight = NamedByRow(header, firstRow, firstLine, ResultColumn::Co2Unit);
    return true;
}

bool JudgeTableUnits(const TTableUnits &units, const TProjectUnits &project, bool newProject,
                     QStringList &warnings, QString &error)
{
    // projectWeight is non-empty only when weightKg is set, which lets the test below dereference
    // it.
    const QString projectWeight = project.weightKg ? (*project.weightKg ? Kg : Lbs) : QString();
    // An unknown weight unit such as "t" only gives a warning, and the project keeps its own unit.
    if (units.weight && !units.KnownWeight()) {
        QString warning = QStringLiteral("%1 names the weight unit %2, which is neither Lbs nor Kg")
                              .arg(Place(*units.weight), ShownText(units.weight->unit, ShortUnit));
        if (!projectWeight.isEmpty())
            warning += QStringLiteral(": the project keeps %1").arg(projectWeight);
        warnings.append(warning + u'.');
    }
    // A new project takes the table's units, so only the length of a currency of its own can
    // refuse the table.
    if (newProject) {
        if (units.currency && CurrencyModeOf(units.currency->unit) == OwnCurrencyMode &&
            units.currency->unit.size() > CustomCurrencyLength) {
            error = QStringLiteral("%1 names the currency %2; a currency of your own has at "
                                   "most %3 characters. Nothing was imported.")
                        .arg(Place(*units.currency), ShownText(units.currency->unit, ShortUnit))
                        .arg(CustomCurrencyLength);
            return false;
        }
        return true;
    }
    // Rows of a table of several projects may each name their own: the rows that differ from
    // the project are reported as they are read.
    if (units.currency && !units.currency->ByRow() && !project.currency.isEmpty() &&
        units.currency->unit != project.currency) {
        error = QStringLiteral("%1 names the currency %2, the project's is %3: amounts know no "
                               "exchange rate. Nothing was imported.")
                    .arg(Place(*units.currency), ShownText(units.currency->unit, ShortUnit),
                         project.currency);
        return false;
    }
    // Only a known weight unit named by a header is compared, so an unknown unit or one named by a
    // row never refuses the table.
    if (units.KnownWeight() && !units.weight->ByRow() && !projectWeight.isEmpty() &&
        units.WeightKg() != *project.weightKg) {
        error = QStringLiteral("%1 names the weight unit %2, the project's is %3. Nothing was "
                               "imported.")
                    .arg(Place(*units.weight), units.weight->unit, projectWeight);
        return false;
    }
    // A power unit that differs from the project's only brings this warning.
    if (units.power && units.PowerKw() != project.powerKw)
        warnings.append(QStringLiteral("%1 gives the motor power in %2, the project's unit is "
                                       "%3: the powers were converted (1 HP = %4 kW).")
                            .arg(Place(*units.power), units.power->unit,
                                 project.powerKw ? QStringLiteral("kW") : QStringLiteral("HP"))
                            .arg(HpToKwRating));
    return true;
}

int CurrencyModeOf(const QString &symbol)
{
    // A default project is asked for the symbol of each built-in mode in turn, and an exact match
    // returns that mode. Any other symbol, including one that differs only in case, gives
    // OwnCurrencyMode.
    TProject project;
    for (int mode = 0; mode < OwnCurrencyMode; ++mode) {
        project.Globals.CurrencyMode = mode;
        if (project.CurrencySymbol() == symbol)
            return mode;
    }
    return OwnCurrencyMode;
}
