#pragma once

#include <functional>
#include <string_view>

// Sends a non-empty text to the debugger output (standard error, or the debug-string
// service on Windows). Empty texts are dropped.
void DebugMessage(std::string_view text);

// Replaces where debug messages go; an empty sink restores the platform output.
using TDebugSink = std::function<void(std::string_view)>;
void SetDebugMessageSink(TDebugSink sink);
