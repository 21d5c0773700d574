/*
 * Checks the user message plumbing. TUserMessagesScope installs an IUserMessages for its lifetime
 * and nests like a stack. TScriptedUserMessages answers from a queue and records what was shown.
 * SetUserMessages(nullptr) falls back to a headless instance that answers with the default.
 */
#include "project/UserMessages.h"

#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"

#include <gtest/gtest.h>

// Each scope restores the instance that was active when it opened, so the inner scope gives back
// the outer one and the outer scope gives back the original.
TEST(UserMessages, ScopeInstallsAndRestoresTheInstance)
{
    IUserMessages *before = &UserMessages();
    TScriptedUserMessages outer;
    {
        TUserMessagesScope outerScope(outer);
        EXPECT_EQ(&UserMessages(), &outer);
        TScriptedUserMessages inner;
        {
            TUserMessagesScope innerScope(inner);
            EXPECT_EQ(&UserMessages(), &inner);
        }
        EXPECT_EQ(&UserMessages(), &outer);
    }
    EXPECT_EQ(&UserMessages(), before);
}

// Two answers are queued for three questions. The third Ask finds the queue empty and returns its
// own default, Yes.
TEST(UserMessages, ScriptedAnswersInOrderThenTheDefault)
{
    TScriptedUserMessages messages;
    messages.QueueAnswer(TMessageAnswer::No);
    messages.QueueAnswer(TMessageAnswer::Cancel);
    TUserMessagesScope scope(messages);

    EXPECT_EQ(UserMessages().Ask(TMessageKind::Confirmation, QStringLiteral("Save active project?"),
                                 TMessageButtons::YesNoCancel, TMessageAnswer::Yes),
              TMessageAnswer::No);
    EXPECT_EQ(UserMessages().Ask(TMessageKind::Warning, QStringLiteral("second"),
                                 TMessageButtons::OkCancel, TMessageAnswer::Ok),
              TMessageAnswer::Cancel);
    EXPECT_EQ(UserMessages().Ask(TMessageKind::Confirmation, QStringLiteral("third"),
                                 TMessageButtons::YesNo, TMessageAnswer::Yes),
              TMessageAnswer::Yes);
    UserMessages().Show(TMessageKind::Information, QStringLiteral("Project Saved!"));
    UserMessages().Beep();

    // Three Ask calls and one Show give four records. Beep adds no record and is only counted.
    ASSERT_EQ(messages.Shown().size(), 4u);
    EXPECT_EQ(messages.ShownTexts(),
              QStringList({QStringLiteral("Save active project?"), QStringLiteral("second"),
                           QStringLiteral("third"), QStringLiteral("Project Saved!")}));
    EXPECT_EQ(messages.Shown()[0].buttons, TMessageButtons::YesNoCancel);
    EXPECT_EQ(messages.Shown()[3].kind, TMessageKind::Information);
    // Show records its message with the Ok button set.
    EXPECT_EQ(messages.Shown()[3].buttons, TMessageButtons::Ok);
    EXPECT_EQ(messages.BeepCount(), 1);
    EXPECT_EQ(messages.PendingAnswers(), 0);
}

// SetUserMessages returns the instance it replaced, which is put back at the end so later tests
// keep their own.
TEST(UserMessages, HeadlessAnswersWithTheDefault)
{
    // Whatever a test installed before, nullptr brings back the headless instance.
    IUserMessages *previous = SetUserMessages(nullptr);
    EXPECT_EQ(UserMessages().Ask(TMessageKind::Confirmation, QStringLiteral("Replace?"),
                                 TMessageButtons::YesNo, TMessageAnswer::No),
              TMessageAnswer::No);
    UserMessages().Beep();
    SetUserMessages(previous);
}
