#pragma once

#include "Command.h"

// "set PROJECT... [--utility-rate X] ... (-o OUT | -o DIR/ | --in-place)": a utility's new
// tariff into projects, entered on step 2 of a workspace as the user enters it, then each
// project saved. A file is replaced only once its new content is complete.
class TSetCommand final : public TCommand
{
public:
    TSetCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString Synopsis() const override;
    bool TakesSeveralFiles() const override { return true; }
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
