#pragma once

#include "engine/FeatureSwitches.h"
#include "workspace/exchange/SystemsImportUnits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class TNrxEnergySystem;

// What an import needs to know of the project it fills.
struct TSystemsImportOptions
{
    // The input set in force: which columns are read and which list texts are offered.
    TFeatureSwitches switches = FeatureSwitches();
    // The names the program setup gives the custom flow-control methods.
    QString custom1 = QStringLiteral("Custom 1");
    QString custom2 = QStringLiteral("Custom 2");
    // Systems the project has already; the file may bring the project up to 250.
    int existingSystems = 0;
    // The unit of a power column whose header names none but the editor's caption.
    bool powerUnitKw = false;
    // The project's currency symbol: a table whose headers name another is refused, rows
    // that name another (the "Currency" column of a table of several projects) are
    // reported, as amounts are taken as they are. Empty: no check.
    QString currency;
    // The project's weight unit; a table whose headers name another is refused. Unset: no
    // check.
    std::optional<bool> weightKg;
    // A project started for the table: it takes the currency and units the table names
    // (`units` of the result), which are then not checked.
    bool newProject = false;
};

// The utility values of the project that the file's columns give (CHU, ART, DCH, UNM,
// URT); unset where the file has no such column or leaves every cell of it empty.
struct TImportedUtility
{
    std::optional<QString> utilityName;
    std::optional<float> utilityRate;
    std::optional<float> utilityAlternateRate;
    std::optional<float> demandCharge;
    std::optional<int> demandChargeUnit;
};

struct TSystemsImportResult
{
    // Empty when the file was taken; then `systems` holds one record per data row.
    QString error;
    // Columns that were ignored, rows whose duty cycle is not 100 %, texts the editor's
    // rules changed, project values on which the rows disagree.
    QStringList warnings;
    std::vector<std::unique_ptr<TNrxEnergySystem>> systems;
    // A project has one utility: the first row that gives a value decides it.
    TImportedUtility utility;
    // The currency and units the table names.
    TTableUnits units;

    bool Ok() const { return error.isEmpty(); }
};

// Reads a systems table (separated text, or the systems sheet of an Excel workbook) into
// new system records, one per data row, without touching any project: the caller adds
// them (ImportSystemsInto). A column missing or a cell left empty keeps the editor's
// default. Values are taken as far as a project file takes them; each number column's
// decimal mark is what its cells show. Rows are named by the line of the file (the row of
// the sheet) on which they start and columns are counted from 1. Nothing is returned when
// any cell is bad: the first bad cell is reported as "<label> Error: ROW r, COLUMN c.",
// for a cell that is no number with how the table was read. A file in which no column is
// known, that names one input twice, or whose units the project cannot take is refused.
TSystemsImportResult ImportSystems(const QByteArray &bytes, const TSystemsImportOptions &options);

// "Maximum number of systems reached." with what the file and the project hold.
QString TooManySystemsMessage(int existing, int rows);
