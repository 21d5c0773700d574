#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TNrxEnergySystem;
class TProgramSetup;
struct TUtilityInfo;

// How the caller's project takes the systems of a table.
struct TImportInto
{
    // A project started for the table takes the currency, power unit and weight unit the
    // table names and its utility values without a word. An existing project refuses a
    // table in another currency or weight unit, converts powers given in its other unit,
    // and is told of every utility value the table changes.
    bool newProject = false;
    // Adds the systems to the project (the window's systems tree, which shows them); false
    // when it did not. Unset: they are appended to the project analysis.
    std::function<bool(const std::vector<std::unique_ptr<TNrxEnergySystem>> &)> addSystems;
    // Takes the project's utility with the table's values merged in (the window's step 2,
    // which shows it). Unset: the project takes it.
    std::function<void(const TUtilityInfo &)> takeUtility;
};

struct TImportOutcome
{
    // Empty when the table was taken.
    QString error;
    // What reading the table and merging its project values have to say.
    QStringList warnings;
    // The systems added; none when the table holds no system row.
    int added = 0;

    bool Ok() const { return error.isEmpty(); }
};

// The one way a systems table (CSV or workbook, see ImportSystems) goes into the project of
// `setup`, for the window and the command line alike: the import reads with the input set
// in force, the project's flow-control names, units and system count; the systems are
// added after the project's; the project's one utility takes the table's values and is
// given to every system; the system order then holds the new systems. Nothing changes when
// the table is refused.
TImportOutcome ImportSystemsInto(const QByteArray &bytes, TProgramSetup &setup,
                                 const TImportInto &into);
