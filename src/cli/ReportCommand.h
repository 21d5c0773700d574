#pragma once

#include "Command.h"

// "report PROJECT... -o OUT.pdf|DIR/ [layout options]": opens each project as Open does
// and writes its Energy Savings Estimation Report as PDF; several projects need a folder,
// which gets one PDF per project named after the project file.
class TReportCommand final : public TCommand
{
public:
    TReportCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString Synopsis() const override;
    bool TakesSeveralFiles() const override { return true; }
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
