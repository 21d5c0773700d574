#pragma once

#include "Command.h"

// "import SYSTEMS.csv -o PROJECT.KTRProj": a new multi-system project, or with --into the
// systems appended to an existing one, filled from a systems table (CSV or an Excel
// workbook) and saved as Save writes. Nothing is written when any cell of the table is
// refused. The table's utility columns give the project's utility; with --into, every
// value they change is reported. A new project takes the currency and units the table
// names; --into refuses a table in another currency or weight unit.
class TImportCommand final : public TCommand
{
public:
    TImportCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString Synopsis() const override;
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
