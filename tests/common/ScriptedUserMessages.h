#pragma once

#include "project/UserMessages.h"

#include <QStringList>
#include <deque>
#include <functional>

// For tests: answers from a queue, records what was shown and counts beeps.
class TScriptedUserMessages final : public IUserMessages
{
public:
    struct TShown
    {
        TMessageKind kind;
        QString text;
        TMessageButtons buttons;
    };

    // Queues the answer of the next question; an empty queue answers with the default.
    void QueueAnswer(TMessageAnswer answer);

    TMessageAnswer Ask(TMessageKind kind, const QString &text, TMessageButtons buttons,
                       TMessageAnswer defaultAnswer) override;
    void Beep() override;

    const std::deque<TShown> &Shown() const { return shown_; }
    QStringList ShownTexts() const;
    int BeepCount() const { return beeps_; }
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }
    void Clear();

    // Runs as each message is shown, before it is answered: what the screen shows then.
    std::function<void(const TShown &)> OnShown;

private:
    std::deque<TMessageAnswer> answers_;
    std::deque<TShown> shown_;
    int beeps_ = 0;
};
