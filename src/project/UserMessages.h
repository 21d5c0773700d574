#pragma once

#include <QString>

// What a message box is about; decides its icon.
enum class TMessageKind
{
    Information,
    Warning,
    Error,
    Confirmation,
};

// The buttons a message box offers.
enum class TMessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
    YesCancel,
};

// The button the user chose.
enum class TMessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

// Every modal message and the system beep go through this interface, so that
// the command line and tests can answer what windows would ask the user.
class IUserMessages
{
public:
    virtual ~IUserMessages() = default;

    // Shows `text` and returns the button chosen. `defaultAnswer` is the button
    // that has the focus (and the answer of implementations that cannot ask).
    virtual TMessageAnswer Ask(TMessageKind kind, const QString &text, TMessageButtons buttons,
                               TMessageAnswer defaultAnswer) = 0;
    virtual void Beep() = 0;

    // A message with only an OK button.
    void Show(TMessageKind kind, const QString &text);
};

// The process-wide instance; the headless one until a window layer installs its own.
IUserMessages &UserMessages();
// Installs `messages` (not owned; it must outlive its use) and returns the one it
// replaces (nullptr when the built-in headless one was active). nullptr restores
// the headless one.
IUserMessages *SetUserMessages(IUserMessages *messages);

// Installs a message interface for the lifetime of a scope and restores the
// previous one afterwards; keeps tests from leaking their scripted instance.
class TUserMessagesScope
{
public:
    explicit TUserMessagesScope(IUserMessages &messages);
    ~TUserMessagesScope();
    TUserMessagesScope(const TUserMessagesScope &) = delete;
    TUserMessagesScope &operator=(const TUserMessagesScope &) = delete;

private:
    IUserMessages *previous_;
};
