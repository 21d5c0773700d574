/*
 * Reads the first lines of a log and guesses its layout from them, then resolves and describes its
 * columns. ReadLogHead gathers converted lines within a line limit and a byte limit.
 * DetectLogLayout picks the separator from a sample of those lines. It takes the first line
 * holding a time with a number beside it as the first data row, and the nearest line above that
 * without a time as the header. FindLogColumn, LogColumnLabel and LogColumnList then work on that
 * layout.
 */
#include "workspace/dutylog/DutyLogLayout.h"

#include "workspace/dutylog/DutyLogNumber.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// A title block, a header and a few hundred rows; a wide header is not cut.
constexpr std::size_t HeadBytes = std::size_t{4} << 20;
// Lines whose separators are counted.
constexpr std::size_t SampleLines = 200;
// Columns named one by one in a message.
constexpr std::size_t ListedColumns = 10;

// Each quote flips the state, so a comma inside "1,5" is not counted, and a doubled quote leaves
// the state as it was.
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

char DetectSeparator(const std::vector<THeadLine> &lines)
{
    static constexpr std::array<char, 3> candidates = {'\t', ';', ','};
    // For each candidate, this counts how many sampled lines hold it at least once, not how often
    // they hold it.
    std::array<std::size_t, 3> holding{};
    for (std::size_t i = 0; i < lines.size() && i < SampleLines; ++i) {
        for (std::size_t k = 0; k < candidates.size(); ++k)
            holding[k] += CountOutsideQuotes(lines[i].text, candidates[k]) > 0 ? 1 : 0;
    }
    // The result is a comma when no line holds any candidate. Walking from comma back to tab with
    // >= gives a tie to the earlier candidate: tab 0, semicolon 150 and comma 150 choose the
    // semicolon.
    std::size_t best = candidates.size() - 1;
    for (std::size_t k = candidates.size(); k-- > 0;) {
        if (holding[k] > 0 && holding[k] >= holding[best])
            best = k;
    }
    return candidates[best];
}

bool HoldsTime(std::string_view field)
{
    return ReadLogTime(field).has_value();
}

bool LineHoldsTime(const std::vector<std::string_view> &fields)
{
    return std::any_of(fields.begin(), fields.end(), HoldsTime);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

TLogHead ReadLogHead(const TLogSource &source)
{
    TLogHead head;
    TLogLineReader reader(source);
    TLogLine line;
    std::size_t bytes = 0;
    // Bytes are counted on the raw text and checked before each read, so the last line may carry
    // the total past HeadBytes. Stopping at either limit leaves whole false.
    while (head.lines.size() < HeadLines && bytes < HeadBytes) {
        if (!reader.Next(line)) {
            head.whole = reader.Error().empty();
            head.error = reader.Error();
            return head;
        }
        bytes += line.text.size();
        // Times and numbers are ASCII, so converting does not change what is detected.
        head.lines.push_back({line.number, LogDisplayText(line.text)});
    }
    return head;
}

TLogLayoutOutcome DetectLogLayout(const TLogHead &head)
{
    const std::vector<THeadLine> &lines = head.lines;
    TLogLayout layout;
    layout.separator = DetectSeparator(lines);

    std::vector<std::string_view> fields;
    std::optional<std::size_t> firstTimeLine, firstData;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SplitLogFields(lines[i].text, layout.separator, MaxLogColumns, fields);
        std::optional<std::size_t> time;
        for (std::size_t k = 0; k < fields.size() && !time; ++k) {
            if (HoldsTime(fields[k]))
                time = k;
        }
        if (!time)
            continue;
        if (!firstTimeLine)
            firstTimeLine = i;
        // The value is the first number to the right of the time, else the nearest one to its
        // left: in "12.5;2026-03-01 12:00;x" the value is column 0. A time with no number beside
        // it does not make a data row.
        std::optional<std::size_t> value;
        for (std::size_t k = *time + 1; k < fields.size() && !value; ++k) {
            if (ParseLogNumber(fields[k]))
                value = k;
        }
        for (std::size_t k = *time; k > 0 && !value; --k) {
            if (ParseLogNumber(fields[k - 1]))
                value = k - 1;
        }
        if (!value)
            continue;
        firstData = i;
        layout.firstDataLine = lines[i].number;
        layout.timeColumn = *time;
        layout.valueColumn = *value;
        layout.columnCount = fields.size();
        break;
    }
    // A head cut short by a limit speaks only of the lines it read.
    if (!firstTimeLine) {
        const std::string where =
            head.whole ? "no line of the log holds"
                       : "none of the first " + std::to_string(lines.size()) + " lines holds";
        return {std::nullopt, "No time column: " + where +
                                  " a date with a time (such as 2026-03-01 12:00, "
                                  "03/01/2026 12:00 or 01.03.2026 12:00)."};
    }
    if (!firstData) {
        return {std::nullopt, "No value column: line " +
                                  std::to_string(lines[*firstTimeLine].number) +
                                  " holds a time, but no line holds a number beside one."};
    }
    // Walks up from the data row past lines holding a time anywhere. The first line without one is
    // the header and nothing above it is read; when there is none, headerLine and columnNames stay
    // empty.
    for (std::size_t i = *firstData; i > 0; --i) {
        SplitLogFields(lines[i - 1].text, layout.separator, MaxLogColumns, fields);
        if (LineHoldsTime(fields))
            continue;
        layout.headerLine = lines[i - 1].number;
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
    // Exact text beats a case-insensitive match, and both beat a number, so a header named "3" is
    // found by name before column 3 is.
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k] == name)
            return k;
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (Lower(names[k]) == Lower(name))
            return k;
    }
    // Allowing at most six digits keeps stoul in range. The number is 1-based, so "1" is index 0,
    // and 0 or anything past columnCount gives nothing.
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

std::string LogColumnList(const TLogLayout &layout)
{
    // A log of thousands of columns is named by its first few.
    const std::size_t listed =
        layout.columnCount > ListedColumns + 2 ? ListedColumns : layout.columnCount;
    std::string text;
    for (std::size_t k = 0; k < listed; ++k)
        text += (k == 0 ? "" : ", ") + LogColumnLabel(layout, k);
    if (listed < layout.columnCount)
        text += " and " + std::to_string(layout.columnCount - listed) + " more columns";
    return text;
}
