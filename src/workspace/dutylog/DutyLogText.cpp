/*
 * Splits a log into lines block by block, decoding UTF-16 with a byte-order mark into UTF-8 on the
 * way, and then splits lines into fields. Fill reads the next block into raw_ and, for UTF-16,
 * decodes it into decoded_; Next cuts that block into lines at LF, CR LF or CR. A line that
 * crosses a block end is carried in pending_, and a CR that ends a block is carried in afterCr_.
 * The returned text views either the block or current_, so it lasts only until the next call.
 */
#include "workspace/dutylog/DutyLogText.h"

#include <algorithm>

namespace {

// Windows-1252's characters 0x80 to 0x9F; the rest of its upper half is Latin-1.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

constexpr char32_t Replacement = 0xFFFD;

// Checks only the lead byte's range and that each continuation byte has the form 10xxxxxx;
// example: "\xE9t" fails, since 0xE9 announces two continuation bytes and 't' is not one.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        // The character's last byte would lie past the end, so a sequence cut off at the end of
        // the text is not UTF-8.
        if (i + static_cast<std::size_t>(extra) >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Encodes one code point in 1 to 4 bytes chosen by its range; U+00E9 gives C3 A9.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A line of separators only is what a spreadsheet writes for an empty row.
bool HoldsSomething(std::string_view line)
{
    return line.find_first_not_of(" \t,;\"") != std::string_view::npos;
}

} // namespace

TLogLineReader::TLogLineReader(TLogSource source) : source_(std::move(source)) {}

TLogLineReader::~TLogLineReader() = default;

bool TLogLineReader::Fill()
{
    // The source is opened on the first call only, so an open failure lands in error_ and every
    // later call returns false.
    if (!started_) {
        started_ = true;
        stream_ = source_.Open(error_);
        if (!stream_)
            return false;
    }
    if (!stream_ || !error_.empty())
        return false;
    raw_.resize(LogBlockBytes);
    // At the end of the stream, read sets fail and gives fewer bytes; only bad, a failure of the
    // device, counts as an error.
    stream_->read(raw_.data(), static_cast<std::streamsize>(raw_.size()));
    const auto count = static_cast<std::size_t>(stream_->gcount());
    if (stream_->bad()) {
        error_ = source_.ReadError();
        return false;
    }
    raw_.resize(count);
    std::string_view raw(raw_);
    // A byte-order mark can only open the file, so it is looked for in the first block only;
    // without a UTF-16 mark the bytes are passed on undecoded.
    if (bytesRead_ == 0) {
        if (raw.substr(0, 2) == "\xFF\xFE") {
            encoding_ = TEncoding::Utf16Le;
            raw.remove_prefix(2);
        } else if (raw.substr(0, 2) == "\xFE\xFF") {
            encoding_ = TEncoding::Utf16Be;
            raw.remove_prefix(2);
        } else if (raw.substr(0, 3) == "\xEF\xBB\xBF") {
            raw.remove_prefix(3);
        }
    }
    bytesRead_ += count;
    if (encoding_ == TEncoding::Bytes) {
        block_ = raw;
    } else {
        Decode(raw);
        block_ = decoded_;
    }
    pos_ = 0;
    lfAt_ = Unsearched;
    crAt_ = Unsearched;
    // False once the stream yields nothing and the decoder has nothing left to flush; this is what
    // ends reading in Next.
    return count > 0 || !block_.empty();
}

void TLogLineReader::Decode(std::string_view raw)
{
    decoded_.clear();
    // An empty block means the source has ended, so a high surrogate still waiting is flushed as
    // U+FFFD.
    const bool atEnd = raw.empty();
    std::size_t i = 0;
    const auto unit = [this](unsigned char a, unsigned char b) {
        return static_cast<char16_t>(encoding_ == TEncoding::Utf16Le ? a | (b << 8) : (a << 8) | b);
    };
    // A high surrogate waits for the next unit: a low one after it makes one code point (D83D DE00
    // gives U+1F600), and anything else turns it into U+FFFD, as does a lone low surrogate.
    const auto put = [this](char16_t u) {
        if (highSurrogate_ != 0) {
            if (u >= 0xDC00 && u <= 0xDFFF) {
                AppendUtf8(decoded_, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (u - 0xDC00));
                highSurrogate_ = 0;
                return;
            }
            AppendUtf8(decoded_, Replacement);
            highSurrogate_ = 0;
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            highSurrogate_ = u;
        else
            AppendUtf8(decoded_, u >= 0xDC00 && u <= 0xDFFF ? Replacement : char32_t{u});
    };
    // A block of odd length leaves one byte in oddByte_, paired here with the first byte of the
    // next block.
    if (oddByte_ >= 0 && !raw.empty()) {
        put(unit(static_cast<unsigned char>(oddByte_), static_cast<unsigned char>(raw[0])));
        oddByte_ = -1;
        i = 1;
    }
    for (; i + 1 < raw.size(); i += 2)
        put(unit(static_cast<unsigned char>(raw[i]), static_cast<unsigned char>(raw[i + 1])));
    if (i < raw.size())
        oddByte_ = static_cast<unsigned char>(raw[i]);
    if (atEnd && highSurrogate_ != 0) {
        AppendUtf8(decoded_, Replacement);
        highSurrogate_ = 0;
    }
}

// The next CR or LF from pos_: each is searched for once per block and remembered, since
// searching for either character at once goes byte by byte.
std::size_t TLogLineReader::LineEnd()
{
    // A remembered position is searched again only once pos_ has passed it; npos stays npos. In
    // "a\r\nb\n" the CR at 1 ends "a", the LF at 2 is skipped, and both are searched again from 3,
    // finding the LF at 4.
    const auto next = [this](char c, std::size_t &at) {
        if (at == Unsearched || (at != std::string_view::npos && at < pos_))
            at = block_.find(c, pos_);
        return at;
    };
    return std::min(next('\n', lfAt_), next('\r', crAt_));
}

bool TLogLineReader::Next(TLogLine &line)
{
    for (;;) {
        if (pos_ == block_.size()) {
            if (!Fill()) {
                // At the end, a line without a line end is still returned from what pending_
                // holds.
                if (!error_.empty() || pending_.empty())
                    return false;
                // The last line has no line end.
                current_.swap(pending_);
                pending_.clear();
                ++number_;
                if (!HoldsSomething(current_))
                    continue;
                line = {number_, current_};
                return true;
            }
            continue;
        }
        // The block before ended in CR, so an LF opening this block ends that same line rather
        // than an empty one.
        if (afterCr_) {
            afterCr_ = false;
            if (block_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        const std::size_t end = LineEnd();
        std::string_view text =
            block_.substr(pos_, end == std::string_view::npos ? end : end - pos_);
        // Checked before appending, so pending_ never grows past the limit, even for a file with
        // no line ends.
        if (pending_.size() + text.size() > MaxLogLineBytes) {
            error_ = "Line " + std::to_string(number_ + 1) +
                     " of the log is longer than 1 MB; no log has such lines.";
            return false;
        }
        if (end == std::string_view::npos) {
            pending_.append(text);
            pos_ = block_.size();
            continue;
        }
        // The line began in an earlier block, so its pieces are joined in current_, because the
        // next Fill overwrites the block.
        if (!pending_.empty()) {
            pending_.append(text);
            current_.swap(pending_);
            pending_.clear();
            text = current_;
        }
        pos_ = end + 1;
        if (block_[end] == '\r') {
            if (pos_ < block_.size())
                pos_ += block_[pos_] == '\n' ? 1 : 0;
            else
                afterCr_ = true;
        }
        // Lines that hold nothing are counted before being skipped, so the numbers stay those an
        // editor shows.
        ++number_;
        if (!HoldsSomething(text))
            continue;
        line = {number_, text};
        return true;
    }
}

// With ',' as the separator, ` "a""b" , 3,` gives `a""b`, `3` and an empty last field; text
// between a closing quote and the next separator is dropped, and an unclosed quote runs to the
// line's end.
void SplitLogFields(std::string_view line, char separator, std::size_t limit,
                    std::vector<std::string_view> &fields)
{
    fields.clear();
    std::size_t i = 0;
    // A tab is a blank only where it does not separate.
    const auto blank = [separator](char c) { return IsBlank(c) && c != separator; };
    while (fields.size() < limit) {
        while (i < line.size() && blank(line[i]))
            ++i;
        std::string_view field;
        if (i < line.size() && line[i] == '"') {
            const std::size_t open = i + 1;
            std::size_t close = open;
            for (;;) {
                close = line.find('"', close);
                if (close == std::string_view::npos) {
                    close = line.size();
                    break;
                }
                if (close + 1 < line.size() && line[close + 1] == '"') {
                    close += 2;
                    continue;
                }
                break;
            }
            field = line.substr(open, close - open);
            i = line.find(separator, close);
        } else {
            const std::size_t end = line.find(separator, i);
            field = Trimmed(line.substr(i, end == std::string_view::npos ? end : end - i));
            i = end;
        }
        fields.push_back(field);
        if (i == std::string_view::npos || i >= line.size())
            break;
        ++i;
    }
}

std::string LogFieldName(std::string_view field)
{
    std::string name;
    name.reserve(field.size());
    // Each doubled quote keeps one quote and skips the second, so `a""b` becomes `a"b`.
    for (std::size_t i = 0; i < field.size(); ++i) {
        name += field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"')
            ++i;
    }
    return name;
}

std::string LogDisplayText(std::string_view text)
{
    // Otherwise each byte is one Windows-1252 character: 0x80 to 0x9F go through the table and the
    // rest become the code point of the same value.
    if (IsUtf8(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x80 && c < 0xA0)
            AppendUtf8(out, Cp1252High[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}
