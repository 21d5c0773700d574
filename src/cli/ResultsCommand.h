#pragma once

#include "Command.h"

// "results FILE [--json]": opens a project as Open does and prints the results of every
// system and the project totals.
class TResultsCommand final : public TCommand
{
public:
    TResultsCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
