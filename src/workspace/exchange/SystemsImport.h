#pragma once

#include "engine/FeatureSwitches.h"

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
    TFeatureSwitches switches = TFeatureSwitches::RunTime();
    // The names the program setup gives the custom flow-control methods.
    QString custom1 = QStringLiteral("Custom 1");
    QString custom2 = QStringLiteral("Custom 2");
    // Systems the project has already; the file may bring the project up to 250.
    int existingSystems = 0;
    // The unit of a power column whose header names none but the editor's caption.
    bool powerUnitKw = false;
    // The project's currency symbol: rows that name another (the "Currency" column of a
    // table of several projects) are reported; amounts are taken as they are. Empty: no
    // check.
    QString currency;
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

    bool Ok() const { return error.isEmpty(); }
};

// Reads a systems table (CSV) into new system records, one per data row, without touching
// any project: the caller adds them. A column missing or a cell left empty keeps the
// editor's default. Values are taken as far as a project file takes them. Rows are named
// by the line of the file on which they start and columns are counted from 1. Nothing is
// returned when any cell is bad: the first bad cell is reported as
// "<label> Error: ROW r, COLUMN c.". A file in which no column is known, or that names
// one input twice, is refused.
TSystemsImportResult ImportSystems(const QByteArray &bytes, const TSystemsImportOptions &options);

// "Maximum number of systems reached." with what the file and the project hold.
QString TooManySystemsMessage(int existing, int rows);
