#pragma once

#include <QString>
#include <functional>

// The last-chance handler: an error that no part of the program handled is shown in an
// error box and ends the program at once, without asking to save the active project.

// "Exception Error: " + message + " Program Aborted!".
QString LastChanceMessage(const QString &errorMessage);

// Shows the message (error, OK) and ends the program.
[[noreturn]] void ReportUnhandledError(const QString &errorMessage);

// How the program ends after the message; tests replace it with one that throws. The
// default ends the process with a failure status, running no destructors, because the
// program's state is unknown.
using TProgramEnd = std::function<void()>;
TProgramEnd SetProgramEnd(TProgramEnd end);

// Errors thrown outside the event loop's handling reach ReportUnhandledError too.
void InstallLastChanceHandler();
bool LastChanceHandlerInstalled();

// The message of the exception being handled; for use inside a catch block.
QString CurrentExceptionMessage();
