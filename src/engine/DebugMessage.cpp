/*
 * Routes debug text to a replaceable sink kept in a function-local static, or, when that sink is
 * empty, to the platform's debug output.
 */
#include "engine/DebugMessage.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
TDebugSink &Sink()
{
    // Built on first use, so setting a sink before any message still works.
    static TDebugSink sink;
    return sink;
}
} // namespace

void DebugMessage(std::string_view text)
{
    if (text.empty())
        return;
    if (Sink()) {
        Sink()(text);
        return;
    }
#ifdef _WIN32
    OutputDebugStringA(std::string(text).c_str());
#else
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
#endif
}

void SetDebugMessageSink(TDebugSink sink)
{
    Sink() = std::move(sink);
}
