#pragma once

#include "project/UserMessages.h"

// For runs without windows: writes every text to standard error and answers with
// the default answer. The beep is silent.
class THeadlessUserMessages final : public IUserMessages
{
public:
    TMessageAnswer Ask(TMessageKind kind, const QString &text, TMessageButtons buttons,
                       TMessageAnswer defaultAnswer) override;
    void Beep() override;
};
