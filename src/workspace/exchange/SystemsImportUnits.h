#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct TImportColumn;

// A unit that a systems table names, and where.
struct TNamedUnit
{
    // "€", "Kg", "kW" ...
    QString unit;
    // Its column, from 0, and that column's header.
    int column = 0;
    QString header;
    // Named by the first row's cell of a "Currency" or "CO2 Unit" column (a table of
    // several projects), not by a header: that row's line.
    int row = 0;

    bool ByRow() const { return row > 0; }
};

// What a systems table says of the units its values are in: the currency and the weight
// unit that its result columns name ("Energy Cost Savings (€)", "CO2 Saved (Kg)") or, where
// no header names one, the first row of a table of several projects; and the power unit
// the header of the power column names ("MHP (kW)").
struct TTableUnits
{
    std::optional<TNamedUnit> currency;
    std::optional<TNamedUnit> weight;
    std::optional<TNamedUnit> power;

    // Lbs or Kg; another weight unit is none a project has.
    bool KnownWeight() const;
    bool WeightKg() const;
    bool PowerKw() const;
};

// The units `header` and `firstRow` (the line `firstLine` of the file) name; `columns` are
// the inputs the header names. False, with `error` set, when two headers name different
// currencies or weight units.
bool ReadTableUnits(const QStringList &header, const QStringList &firstRow, int firstLine,
                    const std::vector<TImportColumn> &columns, TTableUnits &units, QString &error);

// The project a table goes into.
struct TProjectUnits
{
    // Empty: no currency to compare with.
    QString currency;
    std::optional<bool> weightKg;
    bool powerKw = false;
};

// Whether the table's units can be taken. A new project takes the table's (a currency of at
// most 3 characters, Lbs or Kg); an existing project refuses a table whose headers name
// another currency or weight unit, and takes powers in another unit converted, with a word.
// False, with `error` set, when the table is refused; `warnings` gains what is said.
bool JudgeTableUnits(const TTableUnits &units, const TProjectUnits &project, bool newProject,
                     QStringList &warnings, QString &error);

// The currency setting of a symbol: 0 Euro, 1 Dollar, 2 Pound Sterling, else
// OwnCurrencyMode with the symbol as the user's own currency.
inline constexpr int OwnCurrencyMode = 3;
int CurrencyModeOf(const QString &symbol);
