/*
 * Reads and writes the separated text of systems tables. DecodeCsvText turns the file's bytes into
 * text. ParseCsv then takes a first line naming the separator, or else guesses the separator from
 * the header row, and walks the text one character at a time in a quoted/unquoted state,
 * collecting fields into rows and recording the line on which each row starts for messages. Blank
 * rows are dropped as each row ends. CsvField and CsvRow go the other way, quoting only the fields
 * that need it, so each written field reads back unchanged.
 */
#include "workspace/exchange/SystemsCsv.h"

#include <QStringDecoder>
#include <algorithm>

QString DecodeCsvText(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    // The mark is dropped so that it does not stick to the first header's name.
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    // "Unicode text" as Excel saves it.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    // A UTF-16 mark picks the byte order, and its two bytes are skipped.
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return utf16(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Unmarked bytes count as UTF-8 only when the whole decode has no error. One bad sequence
    // sends the whole file to the fallback.
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1252("windows-1252");
    // A decoder made by name can be invalid when that codec is unavailable. Latin-1 then takes
    // over, since it maps every byte to a character.
    if (cp1252.isValid())
        return cp1252(bytes);
    return QString::fromLatin1(bytes);
}

namespace {

// The separator the header row uses most: ",", ";" or a tab; "," when it has none. A tab
// wins a tie, as no header holds one by chance; then ";", which a list of names holds less
// often than ",".
QChar DetectSeparator(const QString &text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    // Every quote flips the state, so a doubled quote flips twice and stays inside the field.
    // Separators inside quotes are not counted, and counting stops at the first line break outside
    // quotes, so only the header row is looked at.
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u'\t')
            ++tabs;
    }
    // With 3 tabs and 5 commas the comma wins, because tabs must be at least every other count.
    // With 2 semicolons and 2 commas it is again a comma, because semicolons must be strictly
    // more.
    if (tabs > 0 && tabs >= semicolons && tabs >= commas)
        return u'\t';
    return semicolons > commas ? QChar(u';') : QChar(u',');
}

// A spreadsheet writes the empty rows of its used range as separators alone.
bool IsBlank(const QStringList &row)
{
    // Fields of spaces only count as empty, so a row such as ";  ;" is dropped.
    return std::all_of(row.begin(), row.end(),
                       [](const QString &field) { return field.trimmed().isEmpty(); });
}

// Excel's first line "sep=;" (perhaps quoted) names the separator; its length, line break
// included, and the separator, or 0 when the text has no such line.
qsizetype SeparatorLine(const QString &text, QChar &separator)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
        ++end;
    QString line = text.left(end).trimmed();
    if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"'))
        line = line.mid(1, line.size() - 2);
    // The line must be exactly five characters, so "sep=;" and "SEP=\t" match, while "sep=" and
    // "sep=;;" do not. A quoted "\"sep=;\"" is unquoted first.
    if (line.size() != 5 || !line.startsWith(QStringLiteral("sep="), Qt::CaseInsensitive))
        return 0;
    separator = line.at(4);
    // CR LF, a lone CR or a lone LF is consumed as one break, so parsing starts on the next line.
    if (end < text.size() && text.at(end) == u'\r')
        ++end;
    if (end < text.size() && text.at(end) == u'\n')
        ++end;
    return end;
}

} // namespace

bool ParseCsv(const QString &text, TCsvTable &table, QString &error)
{
    // The table is cleared first, so rows from an earlier use never mix in.
    table = {};
    QChar named;
    const qsizetype start = SeparatorLine(text, named);
    table.separator = start > 0 ? named : DetectSeparator(text);
    QStringList row;
    QString field;
    bool quoted = false;
    bool rowStarted = false;
    int line = start > 0 ? 2 : 1;
    int rowLine = line;
    const auto endRow = [&] {
        row.append(field);
        field.clear();
        if (!IsBlank(row)) {
            table.rows.append(row);
            table.lines.append(rowLine);
        }
        row.clear();
        rowStarted = false;
    };
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // rowLine is set only while nothing of the row has been seen, so a row's number is the
        // line of its first character, even when a quoted field then spans several lines.
        if (!rowStarted && !quoted && row.isEmpty() && field.isEmpty())
            rowLine = line;
        // Lines are counted before the character is handled, inside quotes too. An LF right after
        // a CR is not counted, so CR LF adds one.
        if (c == u'\r' || (c == u'\n' && (i == 0 || text.at(i - 1) != u'\r')))
            ++line;
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside a quoted field gives one literal quote, and a single
                // quote closes the field. Text after the closing quote joins the same field, so
                // "ab"cd reads as abcd.
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(c);
            }
            continue;
        }
        // Any unquoted character, a separator too, starts the row, so a last line without a break
        // is still ended below.
        rowStarted = true;
        if (c == u'"') {
            quoted = true;
        } else if (c == table.separator) {
            row.append(field);
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            // The LF of a CR LF is skipped, so the pair ends one row, not two.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            field.append(c);
        }
    }
    // The error names the line on which the row with the open field starts.
    if (quoted) {
        error = QStringLiteral("A quoted field is not closed: ROW %1.").arg(rowLine);
        return false;
    }
    // This ends a last row that has no line break after it.
    if (rowStarted || !field.isEmpty() || !row.isEmpty())
        endRow();
    return true;
}

QString CsvField(const QString &value, QChar separator)
{
    // A value with no separator, quote or line break is written as it is, keeping any leading or
    // trailing spaces.
    if (!value.contains(separator) && !value.contains(u'"') && !value.contains(u'\n') &&
        !value.contains(u'\r'))
        return value;
    QString quoted = value;
    // For example, a"b,c is written as "a""b,c".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvRow(const QStringList &fields, QChar separator)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &field : fields)
        written.append(CsvField(field, separator));
    // Every row ends with CR LF, the last one too.
    return written.join(separator) + QStringLiteral("\r\n");
}
