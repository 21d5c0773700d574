#pragma once

#include "project/UserMessages.h"

class QWidget;

// Asks the user in modal message boxes over the active window and sounds the system
// beep. The main window installs it at start with SetUserMessages.
class TMessageBoxUserMessages final : public IUserMessages
{
public:
    TMessageAnswer Ask(TMessageKind kind, const QString &text, TMessageButtons buttons,
                       TMessageAnswer defaultAnswer) override;
    void Beep() override;

    // The title of a box of `kind`: "Information", "Warning", "Error" or "Confirm".
    static QString TitleOf(TMessageKind kind);
    // The window a box opens over: the active window, else the visible window it belongs
    // to, else the visible main window. A box without a visible parent can open behind the
    // program's windows, for instance right after a progress window has closed.
    static QWidget *BoxParent();
};
