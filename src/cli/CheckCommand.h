#pragma once

#include "Command.h"

// "check FILE": the check pass of Open. Prints OK, or the reader's message.
class TCheckCommand final : public TCommand
{
public:
    TCheckCommand();

protected:
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
