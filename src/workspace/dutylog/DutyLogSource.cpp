/*
 * Gives a log's bytes as a fresh stream at the first byte, either from a file or from an in-memory
 * string that every copy of the source shares. In-memory bytes are read in place through a stream
 * buffer that holds its own reference, so a stream stays usable after the source is gone. Failures
 * come back as text naming the file and the cause.
 */
#include "workspace/dutylog/DutyLogSource.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace {

// Reads the bytes in place; the stream keeps them alive.
class TBytesBuffer final : public std::streambuf
{
public:
    explicit TBytesBuffer(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes))
    {
        // The get area is only read from, never written through.
        char *begin = const_cast<char *>(bytes_->data());
        setg(begin, begin, begin + bytes_->size());
    }

private:
    std::shared_ptr<const std::string> bytes_;
};

class TBytesStream final : public std::istream
{
public:
    explicit TBytesStream(std::shared_ptr<const std::string> bytes)
        : std::istream(nullptr), buffer_(std::move(bytes))
    {
        // The istream base is built before buffer_ exists, so it starts with no buffer and buffer_
        // is attached here once it is constructed.
        rdbuf(&buffer_);
    }

private:
    TBytesBuffer buffer_;
};

} // namespace

TLogSource TLogSource::File(std::filesystem::path path)
{
    TLogSource source;
    source.path_ = std::move(path);
    return source;
}

TLogSource TLogSource::Bytes(std::string bytes)
{
    TLogSource source;
    source.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return source;
}

std::string TLogSource::Name() const
{
    const std::u8string name = path_.u8string();
    return std::string(reinterpret_cast<const char *>(name.data()), name.size());
}

std::unique_ptr<std::istream> TLogSource::Open(std::string &error) const
{
    if (bytes_)
        return std::make_unique<TBytesStream>(bytes_);
    // With an error code the check never throws; when it fails it reports no folder, and the open
    // below decides.
    std::error_code code;
    // A folder opens as a stream on some systems and then reads as nothing.
    if (std::filesystem::is_directory(path_, code)) {
        error = "Cannot read the log \"" + Name() + "\": it is a folder, not a file.";
        return nullptr;
    }
    // Cleared so that a cause left by an earlier call is not reported; when the open sets no
    // errno, the general wording is used.
    errno = 0;
    auto file = std::make_unique<std::ifstream>(path_, std::ios::binary);
    if (!file->is_open()) {
        const std::string cause = errno != 0
                                      ? std::error_code(errno, std::generic_category()).message()
                                      : std::string("it cannot be opened");
        error = "Cannot read the log \"" + Name() + "\": " + cause + ".";
        return nullptr;
    }
    return file;
}

std::uint64_t TLogSource::Size() const
{
    if (bytes_)
        return bytes_->size();
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path_, code);
    // Any failure, such as a missing file, gives 0, the "unknown" of progress.
    return code ? 0 : size;
}

std::string TLogSource::ReadError() const
{
    return "Cannot read the log \"" + Name() + "\" to its end: the file could not be read.";
}
