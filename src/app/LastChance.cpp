/*
 * Shows an error box for an error that nothing handled, calls the replaceable end hook, and ends
 * the process with a failure status. The terminate handler routes std::terminate here with the
 * pending exception's message.
 */
#include "app/LastChance.h"

#include "project/UserMessages.h"

#include <cstdlib>
#include <exception>

namespace {

// A function-local static, built on first use.
TProgramEnd &ProgramEnd()
{
    static TProgramEnd end;
    return end;
}

bool &Installed()
{
    static bool installed = false;
    return installed;
}

// Reached through std::terminate. Without an exception in flight the message is the generic one.
[[noreturn]] void OnTerminate()
{
    ReportUnhandledError(std::current_exception() ? CurrentExceptionMessage()
                                                  : QStringLiteral("Unknown error"));
}

} // namespace

QString LastChanceMessage(const QString &errorMessage)
{
    return QStringLiteral("Exception Error: ") + errorMessage + QStringLiteral(" Program Aborted!");
}

void ReportUnhandledError(const QString &errorMessage)
{
    UserMessages().Show(TMessageKind::Error, LastChanceMessage(errorMessage));
    // A hook that returns falls through to _Exit, so this function never returns; a test hook has
    // to throw to leave it.
    if (ProgramEnd())
        ProgramEnd()();
    std::_Exit(EXIT_FAILURE);
}

TProgramEnd SetProgramEnd(TProgramEnd end)
{
    // Returns the previous hook so that a caller can put it back.
    TProgramEnd previous = std::move(ProgramEnd());
    ProgramEnd() = std::move(end);
    return previous;
}

void InstallLastChanceHandler()
{
    std::set_terminate(OnTerminate);
    Installed() = true;
}

bool LastChanceHandlerInstalled()
{
    return Installed();
}

// Rethrows the current exception to read it: a std::exception gives its text in the local 8-bit
// encoding, anything else the generic text. Outside a catch block the bare throw calls
// std::terminate.
QString CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
