/*
 * Checks the last-chance error path. LastChanceMessage wraps an error text in a fixed prefix and
 * suffix. ReportUnhandledError shows that text as one error box and then calls the program-end
 * hook. CurrentExceptionMessage turns the exception in flight into text.
 */
#include "app/LastChance.h"

#include "common/ScriptedUserMessages.h"
#include "common/TestEnvironment.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Thrown by the replacement program-end hook, so the test sees the program being ended without the
// process exiting.
struct TProgramEnded
{
};

TEST(LastChanceTest, MessageWrapsTheError)
{
    EXPECT_EQ(LastChanceMessage(QStringLiteral("Access violation.")),
              QStringLiteral("Exception Error: Access violation. Program Aborted!"));
}

TEST(LastChanceTest, ShowsTheErrorBoxAndEndsTheProgram)
{
    TScriptedUserMessages messages;
    TUserMessagesScope scope(messages);
    const TProgramEnd previous = SetProgramEnd([] { throw TProgramEnded{}; });

    try {
        throw std::runtime_error("Disk full.");
    } catch (...) {
        // The call must be made inside the catch block, because CurrentExceptionMessage reads the
        // exception that is currently being handled.
        EXPECT_THROW(ReportUnhandledError(CurrentExceptionMessage()), TProgramEnded);
    }
    SetProgramEnd(previous);

    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].kind, TMessageKind::Error);
    EXPECT_EQ(messages.Shown()[0].buttons, TMessageButtons::Ok);
    EXPECT_EQ(messages.Shown()[0].text,
              QStringLiteral("Exception Error: Disk full. Program Aborted!"));
}

TEST(LastChanceTest, AnExceptionOfNoKnownTypeStillHasAMessage)
{
    try {
        // An int has no message of its own, so the fallback text is expected.
        throw 42;
    } catch (...) {
        EXPECT_EQ(CurrentExceptionMessage(), QStringLiteral("Unknown error"));
    }
}

} // namespace
