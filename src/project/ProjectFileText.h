#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Text conventions of project files: bytes in code page 1252 with CR LF line ends, and
// numbers with "." and no grouping, whatever the platform and the user's locale.

// Code page 1252 bytes of `text`; a character the code page lacks becomes "?".
QByteArray EncodeCp1252(const QString &text);
// The five bytes that code page 1252 leaves undefined map to the control characters of
// the same number, so that decoding and encoding give back the same bytes.
QString DecodeCp1252(const QByteArray &bytes);

// The lines of a file's text without their ends. CR LF, LF and a lone CR end a line; the
// text after the last line end is a line when it is not empty.
QStringList SplitFileLines(const QString &text);
// The lines of code page 1252 `bytes`, split as SplitFileLines splits, one at a time:
// `handle` gets each line decoded and stops the walk by returning false. False when it
// did.
bool ForEachFileLine(const QByteArray &bytes, const std::function<bool(const QString &)> &handle);

// `text` with the space character (only that) removed at both ends.
QString TrimSpaces(const QString &text);
// Upper case letter by letter, keeping the length; a letter whose capital is not in
// code page 1252 stays as it is.
QString UpperCaseFileText(const QString &text);

// Fixed notation with "." and `decimals` digits, halves away from zero.
QString FormatFileReal(double value, int decimals);
// `value` as a file stores it: with `decimals` when ParseFileReal reads that back as the
// same number, else with the fewest more that do, at most MaxFileRealDecimals.
QString FormatStoredReal(float value, int decimals);

// A whole number with an optional sign; 0 for anything else.
std::int32_t ParseFileInteger(const QString &text);
// A number with "." as decimal point and an optional sign, taken to MaxFileRealDecimals
// decimals; false (and `value` 0) for anything else.
bool ParseFileReal(const QString &text, float &value);

// The decimals a file number has at most. Every number the reader takes has a text of this
// many decimals that reads back as the very same number, so what was opened can be saved
// as it was.
inline constexpr int MaxFileRealDecimals = 6;
