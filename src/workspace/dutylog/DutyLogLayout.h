#pragma once

#include "workspace/dutylog/DutyLogText.h"
#include "workspace/dutylog/DutyLogTime.h"

#include <optional>
#include <string>
#include <vector>

// How a log is laid out, as read from its first lines: the separator, the decimal mark,
// the header and the first data row, and the columns proposed for the time and the value.
struct TLogLayout
{
    char separator = ',';
    char decimalMark = '.';
    // Indexes into TLogText::Lines().
    std::optional<std::size_t> headerLine;
    std::size_t firstDataLine = 0;
    // The header's fields; empty without a header.
    std::vector<std::string> columnNames;
    // Fields of the widest of the header and the first data row.
    std::size_t columnCount = 0;
    // 0-based; proposed, the user may choose others.
    std::size_t timeColumn = 0;
    std::size_t valueColumn = 0;
};

// The layout, or why the log has none: no line holds a time beside a number.
struct TLogLayoutOutcome
{
    std::optional<TLogLayout> layout;
    std::string error;
};

// The header is the nearest line above the first data row (the first line holding a
// time and a number) that holds no date; lines above it are titles. The time column is
// the first field of that row holding a time, the value column the first number column
// after it, else the nearest one before it.
TLogLayoutOutcome DetectLogLayout(const TLogText &text, TDateOrder order);

// A column named by its header text (exactly, else ignoring case) or by its 1-based
// number; nothing when the log has no such column.
std::optional<std::size_t> FindLogColumn(const TLogLayout &layout, const std::string &name);

// A column's name for messages and lists: its header text, or "column N".
std::string LogColumnLabel(const TLogLayout &layout, std::size_t column);
