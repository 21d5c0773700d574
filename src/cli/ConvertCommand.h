#pragma once

#include "Command.h"

// "convert FILE -o OUT": opens a project file of any generation as Open does and writes it
// in the current layout as Save does. OUT is replaced only once the new file is complete.
class TConvertCommand final : public TCommand
{
public:
    TConvertCommand();

protected:
    void AddOptions(QCommandLineParser &parser) override;
    QString Synopsis() const override;
    QString CheckOptions(const QCommandLineParser &parser) const override;
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
