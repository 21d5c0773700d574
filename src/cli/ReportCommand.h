#pragma once

#include "Command.h"

// "report PROJECT... -o OUT.pdf|DIR/|- [layout options] [economics options]": opens each
// project as Open does and writes its Energy Savings Estimation Report as PDF (or the
// format asked for); several projects need a folder, which gets one report per project
// named after the project file. "-", a device or a pipe takes a report in one file as it
// is.
class TReportCommand final : public TCommand
{
public:
    TReportCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString Synopsis() const override;
    bool TakesSeveralFiles() const override { return true; }
    QString HelpNotes() const override;
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
