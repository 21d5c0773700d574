/*
 * Converts between project file bytes and text, and formats and parses the numbers in them.
 * Decoding and encoding share one 32-entry table for the bytes 0x80 to 0x9F; every other byte
 * stands for the character of the same number. ForEachFileLine splits the bytes before decoding
 * each line, which works because CR and LF decode to themselves. Reals are rounded to
 * MaxFileRealDecimals when parsed, and FormatStoredReal adds decimals until a parse gives the
 * stored float back.
 */
#include "project/ProjectFileText.h"

#include "engine/NumberText.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Characters of bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t CharOfByte(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char16_t mapped = HighControlBlock[byte - 0x80];
    // An undefined byte (entry 0) keeps its own number, which ByteOfChar maps back to the same
    // byte.
    return mapped != 0 ? mapped : char16_t(byte);
}

// `value` rounded to MaxFileRealDecimals decimals. From 2^24 on every float is a whole
// number; below it the scaled value stays far within the whole numbers of a double.
float ToFileDecimals(float value)
{
    constexpr double Whole = 16777216.0;
    // Also true for NaN and the infinities, which come back unchanged.
    if (!(std::fabs(value) < Whole))
        return value;
    const double scale = std::pow(10.0, MaxFileRealDecimals);
    // Example: 0.1234567 scales to 123456.7, rounds to 123457 and divides back to 0.123457.
    return static_cast<float>(std::round(static_cast<double>(value) * scale) / scale);
}

bool ReadsBackAs(const QString &text, float value)
{
    float read = 0;
    return ParseFileReal(text, read) && read == value;
}

// The byte of `c`, or -1 when code page 1252 has no such character.
int ByteOfChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // A control character from 0x80 to 0x9F has a byte only where the table leaves that byte
    // undefined; otherwise the byte stands for another character, and the result is -1.
    if (c <= 0x9F)
        return HighControlBlock[c - 0x80] == 0 ? c : -1;
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

} // namespace

QByteArray EncodeCp1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype count = text.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is a single character beyond the code page, so it becomes one "?", not
        // two.
        if (c.isHighSurrogate() && i + 1 < count && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        const int byte = ByteOfChar(c.unicode());
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

QString DecodeCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(CharOfByte(static_cast<unsigned char>(byte)));
    return text;
}

QStringList SplitFileLines(const QString &text)
{
    QStringList lines;
    const qsizetype count = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one line end, while a lone CR or a lone LF each end a line, so
        // "a\r\n\nb" gives "a", "", "b".
        if (c == u'\r' && i + 1 < count && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // An empty tail adds no line, so "a\n" gives just "a" and empty text gives no lines at all.
    if (start < count)
        lines.append(text.mid(start));
    return lines;
}

bool ForEachFileLine(const QByteArray &bytes, const std::function<bool(const QString &)> &handle)
{
    const qsizetype count = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        if (!handle(DecodeCp1252(bytes.sliced(start, i - start))))
            return false;
        if (c == '\r' && i + 1 < count && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    // The tail after the last line end goes to handle only when it is not empty. The result is
    // true when every call returned true.
    return start >= count || handle(DecodeCp1252(bytes.sliced(start)));
}

QString TrimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}

QString UpperCaseFileText(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper) {
        if (c.unicode() < 0x80) {
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - (u'a' - u'A'));
            continue;
        }
        // Surrogates are halves of characters beyond the code page and stay as they are.
        if (c.isSurrogate())
            continue;
        const QChar capital = c.toUpper();
        // The capital is taken only when code page 1252 can encode it, so upper-casing never
        // brings in a "?" on saving.
        if (capital != c && ByteOfChar(capital.unicode()) >= 0)
            c = capital;
    }
    return upper;
}

QString FormatFileReal(double value, int decimals)
{
    return QString::fromStdString(FormatNumber(value, 0, decimals, NumberFixed));
}

QString FormatStoredReal(float value, int decimals)
{
    QString text = FormatFileReal(value, decimals);
    // Example: 0.125 with 2 decimals gives "0.13", which reads back as 0.13, so 3 decimals are
    // tried and "0.125" matches. The loop stops at MaxFileRealDecimals even without a match.
    for (int more = decimals + 1; more <= MaxFileRealDecimals && !ReadsBackAs(text, value); ++more)
        text = FormatFileReal(value, more);
    return text;
}

std::int32_t ParseFileInteger(const QString &text)
{
    return ParseFloat(text.toStdString(), NumberFixed, std::int32_t{0});
}

bool ParseFileReal(const QString &text, float &value)
{
    value = ParseFloat(text.toStdString(), NumberFixed, std::numeric_limits<float>::quiet_NaN());
    if (std::isnan(value)) {
        value = 0;
        return false;
    }
    // Rounded the way the file stores numbers, so reading the same text always gives the same
    // float.
    value = ToFileDecimals(value);
    return true;
}
