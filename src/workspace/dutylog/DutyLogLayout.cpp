#include "workspace/dutylog/DutyLogLayout.h"

#include "workspace/dutylog/DutyLogNumber.h"

#include <algorithm>
#include <cctype>

namespace {

// Enough lines to see past any title block a logger writes.
constexpr std::size_t SampleLines = 200;
constexpr std::size_t AllFields = 4096;

std::size_t CountOutsideQuotes(std::string_view line, char c)
{
    std::size_t count = 0;
    bool quoted = false;
    for (const char x : line) {
        if (x == '"')
            quoted = !quoted;
        else if (x == c && !quoted)
            ++count;
    }
    return count;
}

// Semicolons win when more sampled lines hold one than hold only commas: a
// semicolon file with decimal commas has both on every data line.
char DetectSeparator(const std::vector<TLogLine> &lines)
{
    std::size_t semicolon = 0, comma = 0;
    for (std::size_t i = 0; i < lines.size() && i < SampleLines; ++i) {
        if (CountOutsideQuotes(lines[i].text, ';') > 0)
            ++semicolon;
        else if (CountOutsideQuotes(lines[i].text, ',') > 0)
            ++comma;
    }
    return semicolon > comma ? ';' : ',';
}

bool HoldsTime(std::string_view field, TDateOrder order)
{
    return ParseLogTime(field, order).has_value();
}

// Only a semicolon file can have a decimal comma; its number fields decide.
char DetectDecimalMark(const std::vector<TLogLine> &lines, char separator, TDateOrder order)
{
    if (separator != ';')
        return '.';
    std::size_t comma = 0, point = 0;
    std::vector<std::string_view> fields;
    for (std::size_t i = 0; i < lines.size() && i < SampleLines; ++i) {
        SplitLogFields(lines[i].text, separator, AllFields, fields);
        for (std::string_view field : fields) {
            if (HoldsTime(field, order))
                continue;
            const bool hasComma = field.find(',') != std::string_view::npos;
            const bool hasPoint = field.find('.') != std::string_view::npos;
            if (hasComma && !hasPoint && ParseLogDecimal(field, ','))
                ++comma;
            else if (hasPoint && !hasComma && ParseLogDecimal(field, '.'))
                ++point;
        }
    }
    return comma >= point && comma > 0 ? ',' : '.';
}

bool LineHoldsTime(const std::vector<std::string_view> &fields, TDateOrder order)
{
    return std::any_of(fields.begin(), fields.end(),
                       [order](std::string_view f) { return HoldsTime(f, order); });
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

TLogLayoutOutcome DetectLogLayout(const TLogText &text, TDateOrder order)
{
    const std::vector<TLogLine> &lines = text.Lines();
    TLogLayout layout;
    layout.separator = DetectSeparator(lines);
    layout.decimalMark = DetectDecimalMark(lines, layout.separator, order);

    std::vector<std::string_view> fields;
    std::optional<std::size_t> firstTimeLine;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SplitLogFields(lines[i].text, layout.separator, AllFields, fields);
        std::optional<std::size_t> time;
        for (std::size_t k = 0; k < fields.size() && !time; ++k) {
            if (HoldsTime(fields[k], order))
                time = k;
        }
        if (!time)
            continue;
        if (!firstTimeLine)
            firstTimeLine = i;
        std::optional<std::size_t> value;
        for (std::size_t k = *time + 1; k < fields.size() && !value; ++k) {
            if (ParseLogDecimal(fields[k], layout.decimalMark))
                value = k;
        }
        for (std::size_t k = *time; k > 0 && !value; --k) {
            if (ParseLogDecimal(fields[k - 1], layout.decimalMark))
                value = k - 1;
        }
        if (!value)
            continue;
        layout.firstDataLine = i;
        layout.timeColumn = *time;
        layout.valueColumn = *value;
        layout.columnCount = fields.size();
        break;
    }
    if (!firstTimeLine) {
        return {std::nullopt, "No time column: no line of the log holds a date with a time "
                              "(such as 2026-03-01 12:00, 03/01/2026 12:00 or 01.03.2026 "
                              "12:00)."};
    }
    if (layout.columnCount == 0) {
        return {std::nullopt, "No value column: line " +
                                  std::to_string(lines[*firstTimeLine].number) +
                                  " holds a time, but no line holds a number beside one."};
    }
    for (std::size_t i = layout.firstDataLine; i > 0; --i) {
        SplitLogFields(lines[i - 1].text, layout.separator, AllFields, fields);
        if (LineHoldsTime(fields, order))
            continue;
        layout.headerLine = i - 1;
        for (std::string_view field : fields)
            layout.columnNames.push_back(LogFieldName(field));
        layout.columnCount = std::max(layout.columnCount, fields.size());
        break;
    }
    return {layout, {}};
}

std::optional<std::size_t> FindLogColumn(const TLogLayout &layout, const std::string &name)
{
    const auto &names = layout.columnNames;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k] == name)
            return k;
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (Lower(names[k]) == Lower(name))
            return k;
    }
    if (name.empty() || name.size() > 6 ||
        !std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    const std::size_t number = std::stoul(name);
    if (number < 1 || number > layout.columnCount)
        return std::nullopt;
    return number - 1;
}

std::string LogColumnLabel(const TLogLayout &layout, std::size_t column)
{
    if (column < layout.columnNames.size() && !layout.columnNames[column].empty())
        return layout.columnNames[column];
    return "column " + std::to_string(column + 1);
}
