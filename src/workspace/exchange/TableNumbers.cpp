/*
 * Reads table cells as numbers when the decimal mark differs from sheet to sheet. Parts strips
 * blanks and splits a cell into sign, digits with marks, and exponent. DecimalMarkShown judges
 * from those parts which mark one cell shows, and TDecimalMarkVote pools that judgement over the
 * cells of a column. TableNumber then rebuilds a cell in C notation with the chosen mark and lets
 * the C locale convert it, so a caller votes over a column first and passes the resulting mark for
 * each of its cells.
 */
#include "workspace/exchange/TableNumbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Plain, no-break and narrow no-break spaces, which spreadsheets may put between groups of digits.
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

QChar OtherMark(QChar mark)
{
    return mark == u'.' ? QChar(u',') : QChar(u'.');
}

bool AllDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A number's text without blanks, split into its sign, the digits with their marks, and
// its exponent ("E-3"); false when the text is none of these.
struct TNumberParts
{
    QString sign;
    QString mantissa;
    QString exponent;
};

std::optional<TNumberParts> Parts(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (!IsBlank(c))
            plain.append(c);
    }
    TNumberParts parts;
    if (plain.startsWith(u'-') || plain.startsWith(u'+')) {
        parts.sign = plain.left(1);
        plain.remove(0, 1);
    }
    // Only the first "e" counts, so "1e5e3" leaves "5e3" as the exponent and fails the digit test.
    const qsizetype e = plain.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        QStringView exponent = QStringView(plain).mid(e + 1);
        if (exponent.startsWith(u'-') || exponent.startsWith(u'+'))
            exponent = exponent.mid(1);
        if (exponent.isEmpty() || !AllDigits(exponent))
            return std::nullopt;
        // The exponent keeps its "e" and sign so that TableNumber can append it unchanged to the
        // C-notation text.
        parts.exponent = plain.mid(e);
        plain.truncate(e);
    }
    const bool digitsAndMarks = std::all_of(
        plain.begin(), plain.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u','; });
    if (plain.isEmpty() || !digitsAndMarks)
        return std::nullopt;
    parts.mantissa = plain;
    return parts;
}

// "1,234,567" grouped by `group` as thousands are: one to three digits, then groups of three.
bool GroupsOfThousands(QStringView digits, QChar group)
{
    // Example: "1,234,567" with ',' splits into "1", "234" and "567" and passes; "12,34" fails on
    // a two-digit group, and the empty group from "1,,234" fails the size test.
    const QList<QStringView> groups = digits.split(group);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView part = groups.at(i);
        const bool sized = i == 0 ? part.size() >= 1 && part.size() <= 3 : part.size() == 3;
        if (!sized || !AllDigits(part))
            return false;
    }
    return true;
}

} // namespace

QChar DecimalMarkShown(const QString &cell)
{
    const std::optional<TNumberParts> parts = Parts(cell);
    if (!parts)
        return {};
    const QString &digits = parts->mantissa;
    const qsizetype points = digits.count(u'.');
    const qsizetype commas = digits.count(u',');
    // With both marks present the last one is decimal, so "1.234,5" gives ',' and "1,234.5" gives
    // '.'.
    if (points > 0 && commas > 0)
        return digits.lastIndexOf(u'.') > digits.lastIndexOf(u',') ? QChar(u'.') : QChar(u',');
    if (points + commas == 0)
        return {};
    const QChar mark = points > 0 ? QChar(u'.') : QChar(u',');
    // Marks that recur group thousands: the other mark would be the decimal one.
    if (points + commas > 1)
        return OtherMark(mark);
    const qsizetype at = digits.indexOf(mark);
    // A single mark reads as grouping when exactly three digits follow it, one to three precede it
    // and the first is no zero: "1,500" gives none, while "0,500", "12,5" and "1234,567" give ','.
    const bool thousands = digits.size() - at - 1 == 3 && at >= 1 && at <= 3 && digits[0] != u'0';
    return thousands ? QChar() : mark;
}

void TDecimalMarkVote::Take(const QString &cell)
{
    const QChar mark = DecimalMarkShown(cell);
    // The flags only ever turn on, so one cell showing a mark is enough, and the order of the
    // cells does not matter.
    point_ = point_ || mark == u'.';
    comma_ = comma_ || mark == u',';
}

QChar TDecimalMarkVote::Mark(QChar fallback) const
{
    // Neither or both marks seen: cells "1,5" and "2.5" together leave the choice to the fallback.
    if (point_ == comma_)
        return fallback;
    return point_ ? QChar(u'.') : QChar(u',');
}

std::optional<double> TableNumber(const QString &text, QChar mark)
{
    const std::optional<TNumberParts> parts = Parts(text);
    if (!parts)
        return std::nullopt;
    const QChar group = OtherMark(mark);
    const QString &digits = parts->mantissa;
    if (digits.count(mark) > 1)
        return std::nullopt;
    const qsizetype at = digits.indexOf(mark);
    const QStringView whole = QStringView(digits).left(at < 0 ? digits.size() : at);
    const QStringView fraction = at < 0 ? QStringView() : QStringView(digits).mid(at + 1);
    // Group marks after the decimal mark fail here: "1,5.3" read with ',' has the fraction "5.3".
    if (!AllDigits(fraction) || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    QString plainWhole = whole.toString();
    if (whole.contains(group)) {
        if (!GroupsOfThousands(whole, group))
            return std::nullopt;
        plainWhole.remove(group);
    } else if (!AllDigits(whole)) {
        return std::nullopt;
    }
    // A bare fraction gets a leading zero: ",5" read with ',' becomes "0.5".
    if (plainWhole.isEmpty())
        plainWhole = QStringLiteral("0");
    QString c = parts->sign + plainWhole;
    if (!fraction.isEmpty())
        c += u'.' + fraction.toString();
    c += parts->exponent;
    bool ok = false;
    // The text now has '.' as its decimal mark and no grouping, which the C locale reads. Worked:
    // "-1.234,5E2" with ',' becomes "-1234.5E2", that is -123450.
    const double value = QLocale::c().toDouble(c, &ok);
    // Values outside the range of a double, such as "1e999", give none instead of infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
