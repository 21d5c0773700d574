/*
 * Ask records each message and runs OnShown with it, then returns the oldest queued answer or the
 * caller's default. Beep only counts, and Clear resets answers, records and count alike.
 */
#include "common/ScriptedUserMessages.h"

void TScriptedUserMessages::QueueAnswer(TMessageAnswer answer)
{
    answers_.push_back(answer);
}

TMessageAnswer TScriptedUserMessages::Ask(TMessageKind kind, const QString &text,
                                          TMessageButtons buttons, TMessageAnswer defaultAnswer)
{
    shown_.push_back({kind, text, buttons});
    // By the time OnShown runs, the message is already the last entry of Shown().
    if (OnShown)
        OnShown(shown_.back());
    if (answers_.empty())
        return defaultAnswer;
    const TMessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void TScriptedUserMessages::Beep()
{
    ++beeps_;
}

QStringList TScriptedUserMessages::ShownTexts() const
{
    QStringList texts;
    for (const TShown &shown : shown_)
        texts.append(shown.text);
    return texts;
}

void TScriptedUserMessages::Clear()
{
    answers_.clear();
    shown_.clear();
    beeps_ = 0;
}
