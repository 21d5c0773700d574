#pragma once

#include "Command.h"

// "report-values FILE [layout options] [economics options]": opens a project as Open does, runs the
// report over its systems without painting it, and prints for every record of the run the value of
// every report variable and the text of every filled text object as JSON; with the Life-Cycle
// Economics page, its texts too.
class TReportValuesCommand final : public TCommand
{
public:
    TReportValuesCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString HelpNotes() const override;
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
