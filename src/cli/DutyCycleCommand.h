#pragma once

#include "Command.h"

// "duty-cycle LOG.csv": the duty cycle a measured log gives, as JSON; with --apply the
// ten rows (and with --hours the yearly hours) go into one system of a project, through
// the system editor's store, and the project is written to -o.
class TDutyCycleCommand final : public TCommand
{
public:
    TDutyCycleCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString Synopsis() const override;
    QString FileKind() const override;
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
