#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

// Where a log's bytes come from: a file, or bytes already in memory (tests, benchmarks).
// Every read opens it afresh from the first byte, so a log is read again with other
// columns without being kept in memory.
class TLogSource
{
public:
    static TLogSource File(std::filesystem::path path);
    static TLogSource Bytes(std::string bytes);

    // A stream at the first byte; nothing, with `error` naming the file and the cause,
    // when it cannot be read.
    std::unique_ptr<std::istream> Open(std::string &error) const;
    // The size in bytes, for progress; 0 when unknown.
    std::uint64_t Size() const;
    // Why a stream that failed while being read failed, naming the file.
    std::string ReadError() const;

private:
    std::string Name() const;

    std::filesystem::path path_;
    std::shared_ptr<const std::string> bytes_;
};
