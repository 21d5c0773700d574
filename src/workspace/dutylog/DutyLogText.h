#pragma once

#include "workspace/dutylog/DutyLogSource.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One line of a log that holds something: its number in the file (1-based, blank lines
// counted, as an editor shows it) and its text without the line end.
struct TLogLine
{
    std::size_t number = 0;
    std::string_view text;
};

// A line longer than this is no log's line; reading stops there rather than hold it.
inline constexpr std::size_t MaxLogLineBytes = std::size_t{1} << 20;
// What is read at once: large enough that reading costs little per byte, small beside
// any log worth reading.
inline constexpr std::size_t LogBlockBytes = std::size_t{1} << 20;

// A log's lines read one at a time from its source, holding only a block of the file
// and the current line. Lines end in LF, CR LF or a bare CR (old Mac spreadsheets). A
// UTF-8 byte-order mark is dropped; UTF-16 with a byte-order mark (Excel's "Unicode
// text") is read as the UTF-8 it stands for. Other bytes are passed on as they are:
// times and numbers are ASCII in every encoding, and LogDisplayText turns a line into
// text for showing.
class TLogLineReader
{
public:
    explicit TLogLineReader(TLogSource source);
    ~TLogLineReader();
    TLogLineReader(const TLogLineReader &) = delete;
    TLogLineReader &operator=(const TLogLineReader &) = delete;

    // The next line that holds something, its text valid until the next call; false at
    // the end of the log, or when reading failed (Error() then says why).
    bool Next(TLogLine &line);
    const std::string &Error() const { return error_; }
    // Bytes of the source read so far, for progress.
    std::uint64_t BytesRead() const { return bytesRead_; }

private:
    enum class TEncoding
    {
        Bytes,
        Utf16Le,
        Utf16Be,
    };

    bool Fill();
    void Decode(std::string_view raw);
    std::size_t LineEnd();

    static constexpr std::size_t Unsearched = std::string_view::npos - 1;

    TLogSource source_;
    std::unique_ptr<std::istream> stream_;
    std::string error_;
    std::uint64_t bytesRead_ = 0;
    bool started_ = false;
    TEncoding encoding_ = TEncoding::Bytes;
    std::string raw_;
    std::string decoded_;
    // The block being split into lines, either raw_ or decoded_.
    std::string_view block_;
    std::size_t pos_ = 0;
    // Where the next LF and CR are in the block.
    std::size_t lfAt_ = Unsearched;
    std::size_t crAt_ = Unsearched;
    // The start of a line the block ended in, and the line returned from it.
    std::string pending_;
    std::string current_;
    // The block ended in CR: an LF opening the next one belongs to it.
    bool afterCr_ = false;
    std::size_t number_ = 0;
    // A UTF-16 byte or high surrogate left over from the block before.
    int oddByte_ = -1;
    char16_t highSurrogate_ = 0;
};

// The fields of `line` split at `separator` outside double quotes, at most `limit` of
// them. A quoted field is given without its quotes and keeps doubled quotes as they
// are; blanks around a field are dropped.
void SplitLogFields(std::string_view line, char separator, std::size_t limit,
                    std::vector<std::string_view> &fields);
// A field as a name: doubled quotes made single.
std::string LogFieldName(std::string_view field);
// A line or field as text to show: as it is when it is UTF-8, else taken as Windows-1252
// (what spreadsheet and logger software on Windows writes) and converted.
std::string LogDisplayText(std::string_view text);
