#pragma once

#include "Command.h"

// "texts FILE": opens a project as Open does, shows every system's results as step 4
// shows them and prints every result label, the payback colours and the result charts
// of each system as JSON.
class TTextsCommand final : public TCommand
{
public:
    TTextsCommand();

protected:
    int Execute(const QCommandLineParser &parser, const QString &file, bool defaults,
                QTextStream &out, QTextStream &err) override;
};
