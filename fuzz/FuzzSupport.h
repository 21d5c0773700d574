#pragma once

#include "project/UserMessages.h"

#include <QString>

// Quiet message boxes: a fuzz run shows thousands of rejections.
class TSilentUserMessages final : public IUserMessages
{
public:
    TMessageAnswer Ask(TMessageKind, const QString &, TMessageButtons,
                       TMessageAnswer defaultAnswer) override
    {
        return defaultAnswer;
    }
    void Beep() override {}
};

// Settings in a private temporary folder, English locale and silent messages, once per
// process; returns the folder.
QString PrepareFuzzProcess();

// Ends the run with a report when a property that must hold does not.
void FuzzRequire(bool condition, const char *what);
