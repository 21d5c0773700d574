#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TFeatureSwitches;
struct TSystemColumn;

// One column of a systems table that feeds an input.
struct TImportColumn
{
    // Its place in the row, from 0.
    int index = 0;
    const TSystemColumn *column = nullptr;
    // A motor power given in kW.
    bool kw = false;
    // The header of a power column names its unit ("MHP (kW)", "Power (HP)").
    bool unitNamed = false;
};

// The inputs the header row names, the application first (the flow control's list texts
// depend on it). A header is a column's key or the editor's caption; a power column may
// name its unit, "MHP (kW)" or "Power (HP)": the bare key is in HP, as the project file
// holds it, the bare caption in the project's unit (`powerUnitKw`). Columns that export
// writes besides the inputs are skipped, other unknown ones warned about, and so are
// those that `switches` leave out. False, with `error` set, when no column is known (the
// error then ends with `headerNote`, how the header row was read) or when two name the
// same input.
bool MapImportColumns(const QStringList &header, bool powerUnitKw, const TFeatureSwitches &switches,
                      const QString &headerNote, std::vector<TImportColumn> &columns,
                      QStringList &warnings, QString &error);
