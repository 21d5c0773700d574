#pragma once

// Exit statuses of wattmere-cli.
inline constexpr int ExitSuccess = 0;
// The project file was rejected.
inline constexpr int ExitRejected = 1;
// The command line itself was wrong: unknown command or option, missing file.
inline constexpr int ExitUsage = 2;
