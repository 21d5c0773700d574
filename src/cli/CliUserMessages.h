#pragma once

#include "project/UserMessages.h"

class QTextStream;

// Prints every message as its box would show it, its lines joined into one, and answers
// with the default answer; remembers whether anything was shown.
class TCliUserMessages final : public IUserMessages
{
public:
    explicit TCliUserMessages(QTextStream &err);

    TMessageAnswer Ask(TMessageKind kind, const QString &text, TMessageButtons buttons,
                       TMessageAnswer defaultAnswer) override;
    void Beep() override;

    bool AnyShown() const { return shown_; }
    // A rejected project file: says so unless the reader already has, and gives the exit
    // status of a rejected file.
    int Rejected();

private:
    QTextStream &err_;
    bool shown_ = false;
};
