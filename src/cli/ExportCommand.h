#pragma once

#include "Command.h"

// "export PROJECT... -o RESULTS.csv|RESULTS.xlsx|- [economics options]": the inputs and
// results of every system of one or more projects; several projects go into one file with
// a first column naming the project. "-" writes the CSV to standard output.
class TExportCommand final : public TCommand
{
public:
    TExportCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString Synopsis() const override;
    bool TakesSeveralFiles() const override { return true; }
    QString HelpNotes() const override;
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
