#include "workspace/dutylog/DutyLogText.h"

namespace {

// Windows-1252's characters 0x80 to 0x9F; the rest of its upper half is Latin-1.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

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

void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FromCp1252(std::string_view text)
{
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

} // namespace

TLogText::TLogText(std::string bytes) : text_(std::move(bytes))
{
    if (std::string_view(text_).substr(0, 3) == "\xEF\xBB\xBF")
        text_.erase(0, 3);
    if (!IsUtf8(text_))
        text_ = FromCp1252(text_);
    const std::string_view all(text_);
    std::size_t start = 0, number = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        ++number;
        std::string_view line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line of separators only is what a spreadsheet writes for an empty row.
        if (line.find_first_not_of(" \t,;\"") != std::string_view::npos)
            lines_.push_back({number, line});
        start = end + 1;
    }
}

std::size_t TLogText::Offset(const TLogLine &line) const
{
    return static_cast<std::size_t>(line.text.data() - text_.data());
}

void SplitLogFields(std::string_view line, char separator, std::size_t limit,
                    std::vector<std::string_view> &fields)
{
    fields.clear();
    std::size_t i = 0;
    while (fields.size() < limit) {
        while (i < line.size() && IsBlank(line[i]))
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
    for (std::size_t i = 0; i < field.size(); ++i) {
        name += field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"')
            ++i;
    }
    return name;
}
