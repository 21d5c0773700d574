#pragma once

#include <cstddef>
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

// A log file's text split into its non-blank lines. A byte-order mark and CR LF line ends
// are accepted; a file that is not UTF-8 is taken as Windows-1252 (what spreadsheet and
// logger software on Windows writes) and converted, so that column names match.
class TLogText
{
public:
    explicit TLogText(std::string bytes);
    TLogText(const TLogText &) = delete;
    TLogText &operator=(const TLogText &) = delete;

    const std::vector<TLogLine> &Lines() const { return lines_; }
    std::size_t Size() const { return text_.size(); }
    // Where `line` starts in the text, for progress.
    std::size_t Offset(const TLogLine &line) const;

private:
    std::string text_;
    std::vector<TLogLine> lines_;
};

// The fields of `line` split at `separator` outside double quotes, at most `limit` of
// them. A quoted field is given without its quotes and keeps
// doubled quotes as they are; blanks around a field are dropped.
void SplitLogFields(std::string_view line, char separator, std::size_t limit,
                    std::vector<std::string_view> &fields);
// A field as a name: doubled quotes made single.
std::string LogFieldName(std::string_view field);
