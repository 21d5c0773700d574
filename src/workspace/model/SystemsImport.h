#pragma once

#include "engine/FeatureSwitches.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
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
};

struct TSystemsImportResult
{
    // Empty when the file was taken; then `systems` holds one record per data row.
    QString error;
    // Columns that were ignored.
    QStringList warnings;
    std::vector<std::unique_ptr<TNrxEnergySystem>> systems;

    bool Ok() const { return error.isEmpty(); }
};

// Reads a systems table (CSV) into new system records, one per data row, without touching
// any project: the caller adds them. A column missing or a cell left empty keeps the
// editor's default. Rows and columns are counted from 1 as a spreadsheet shows them, the
// header being row 1. Nothing is returned when any cell is bad: the first bad cell is
// reported as "<label> Error: ROW r, COLUMN c.".
TSystemsImportResult ImportSystems(const QByteArray &bytes, const TSystemsImportOptions &options);

// "Maximum number of systems reached." with what the file and the project hold.
QString TooManySystemsMessage(int existing, int rows);
