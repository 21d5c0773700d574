#pragma once

#include "Command.h"

// "results FILE [--json] [--years N] [--discount D] [--escalation E]": opens a project as
// Open does and prints the results of every system and the project totals; the JSON
// carries the life-cycle economics too.
class TResultsCommand final : public TCommand
{
public:
    TResultsCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString HelpNotes() const override;
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
