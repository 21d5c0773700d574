/*
 * Keeps one process-wide pointer to the installed message sink. While none is installed,
 * UserMessages falls back to a headless sink made on first use. TUserMessagesScope installs a sink
 * for its lifetime and then restores the previous one.
 */
#include "project/UserMessages.h"

#include "project/HeadlessUserMessages.h"

namespace {
IUserMessages *installedMessages = nullptr;

IUserMessages &HeadlessMessages()
{
    static THeadlessUserMessages headless;
    return headless;
}
} // namespace

void IUserMessages::Show(TMessageKind kind, const QString &text)
{
    Ask(kind, text, TMessageButtons::Ok, TMessageAnswer::Ok);
}

IUserMessages &UserMessages()
{
    return installedMessages != nullptr ? *installedMessages : HeadlessMessages();
}

IUserMessages *SetUserMessages(IUserMessages *messages)
{
    IUserMessages *previous = installedMessages;
    installedMessages = messages;
    return previous;
}

TUserMessagesScope::TUserMessagesScope(IUserMessages &messages)
    : previous_(SetUserMessages(&messages))
{
}

TUserMessagesScope::~TUserMessagesScope()
{
    // Scopes must end in the reverse order of their creation, or an outer scope restores a sink
    // that an inner one replaced.
    SetUserMessages(previous_);
}
