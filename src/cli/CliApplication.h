#pragma once

#include "Command.h"

#include <QStringList>
#include <memory>
#include <vector>

class QTextStream;

// wattmere-cli: picks the subcommand named by the first argument and runs it.
class TCliApplication
{
public:
    TCliApplication();

    // `arguments` without the program name.
    int Run(const QStringList &arguments, QTextStream &out, QTextStream &err);

private:
    QString Usage() const;
    TCommand *Find(const QString &name) const;

    std::vector<std::unique_ptr<TCommand>> commands_;
};
