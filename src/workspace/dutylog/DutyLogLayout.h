#pragma once

#include "workspace/dutylog/DutyLogText.h"
#include "workspace/dutylog/DutyLogTime.h"

#include <optional>
#include <string>
#include <vector>

// One line of the head, kept as text (LogDisplayText).
struct THeadLine
{
    std::size_t number = 0;
    std::string text;
};

// The first lines of a log, which show its layout and are shown before it is read.
struct TLogHead
{
    std::vector<THeadLine> lines;
    // The head is the whole log.
    bool whole = false;
    // Why the log could not be read; the lines are then those read before.
    std::string error;
};

// Enough lines to see past any title block a logger writes.
inline constexpr std::size_t HeadLines = 1000;

TLogHead ReadLogHead(const TLogSource &source);

// How a log is laid out, as read from its head: the separator, the header and the first
// data row, and the columns proposed for the time and the value.
struct TLogLayout
{
    char separator = ',';
    // Line numbers in the file.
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

// At most this many columns are told apart; fields beyond them are not read.
inline constexpr std::size_t MaxLogColumns = 4096;

// The separator is a tab, semicolon or comma, whichever most lines hold outside quotes
// (in that order when as many hold two of them: a decimal comma goes with either of the
// others). The header is the nearest line above the first data row (the first line
// holding a time and a number) that holds no date; lines above it are titles. The time
// column is the first field of that row holding a time, the value column the first
// number column after it, else the nearest one before it.
TLogLayoutOutcome DetectLogLayout(const TLogHead &head);

// A column named by its header text (exactly, else ignoring case) or by its 1-based
// number; nothing when the log has no such column.
std::optional<std::size_t> FindLogColumn(const TLogLayout &layout, const std::string &name);

// A column's name for messages and lists: its header text, or "column N".
std::string LogColumnLabel(const TLogLayout &layout, std::size_t column);

// The columns for a message: all of them, or the first few and how many more.
std::string LogColumnList(const TLogLayout &layout);
