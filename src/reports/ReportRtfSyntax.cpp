/*
 * Converts millimetres to twips, escapes a QString into RTF text made only of 7-bit characters,
 * and collects the fonts and colours a document uses into the tables at its head. Font and Colour
 * are called while the body is written and hand out indexes that never change, because entries are
 * only ever appended. Rtf then writes both tables, passing font names through AppendRtfText so
 * they are escaped the same way as body text.
 */
#include "reports/ReportRtfSyntax.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double MmPerInch = 25.4;
constexpr double TwipsPerInch = 1440;

// Space through tilde. DEL and the control characters that AppendRtfText does not handle itself
// fall through every branch and are dropped.
bool PlainAscii(char16_t c)
{
    return c >= 0x20 && c < 0x7F;
}

// The family class lets a reader without the font choose a similar one.
const char *FamilyClass(const QString &family)
{
    const QString name = family.toLower();
    // The order of the checks decides mixed names: "Sans Mono" gives \fmodern before "sans" is
    // tested, and "Sans Serif" gives \fswiss before "serif" is.
    if (name.contains(QLatin1String("mono")) || name.contains(QLatin1String("courier")))
        return "\\fmodern";
    if (name.contains(QLatin1String("sans")) || name.contains(QLatin1String("arial")) ||
        name.contains(QLatin1String("helvetica")))
        return "\\fswiss";
    if (name.contains(QLatin1String("serif")) || name.contains(QLatin1String("times")))
        return "\\froman";
    return "\\fnil";
}

// Word on Windows rarely has the Liberation fonts the layouts use; these have the same
// glyph widths, so texts keep their lengths.
QString AlternativeFont(const QString &family)
{
    if (family.compare(QLatin1String("Liberation Sans"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Arial");
    if (family.compare(QLatin1String("Liberation Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Times New Roman");
    if (family.compare(QLatin1String("Liberation Mono"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Courier New");
    return {};
}

QString FontName(const QString &family)
{
    // ";" ends a name in the font table.
    QString name = family.isEmpty() ? QFont().family() : family;
    // An empty family becomes the default QFont family, so that name and an empty one end up as
    // the same table entry.
    return name.replace(u';', u' ');
}

} // namespace

int RtfTwips(double mm)
{
    // 10 mm is 10 × 1440 / 25.4 = 566.93, which rounds to 567 twips. lround rounds halves away
    // from zero.
    return static_cast<int>(std::lround(mm * TwipsPerInch / MmPerInch));
}

void AppendRtfText(QByteArray &out, const QString &text)
{
    bool inGroup = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool wide = c >= 0x80;
        // A run of \u characters sits in a group of its own: some readers take letters
        // right after the "?" for part of the character and drop them.
        if (wide && !inGroup) {
            out += '{';
            inGroup = true;
        } else if (!wide && inGroup) {
            out += '}';
            inGroup = false;
        }
        if (wide) {
            if (c == 0x2028 || c == 0x2029) {
                out += "\\line ";
                continue;
            }
            out += "\\u";
            out += QByteArray::number(static_cast<int>(static_cast<std::int16_t>(c)));
            out += '?';
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\r') {
            // In a CRLF pair only the LF writes \line, so the pair makes one break.
            if (i + 1 >= text.size() || text.at(i + 1) != u'\n')
                out += "\\line ";
        } else if (c == u'\n') {
            out += "\\line ";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (PlainAscii(c)) {
            out += static_cast<char>(c);
        }
    }
    // Closes a group that is still open when the text ends on a non-ASCII character.
    if (inGroup)
        out += '}';
}

int TRtfTables::Font(const QString &family)
{
    const QString name = FontName(family);
    // An exact, case-sensitive match on the name after FontName, so "Arial" and "arial" get
    // separate entries.
    const auto found = std::find(fonts_.cbegin(), fonts_.cend(), name);
    if (found != fonts_.cend())
        return static_cast<int>(found - fonts_.cbegin());
    fonts_.append(name);
    return static_cast<int>(fonts_.size()) - 1;
}

int TRtfTables::Colour(const QColor &colour)
{
    if (!colour.isValid())
        return 0;
    // rgb() drops alpha, so colours that differ only in alpha share one entry.
    const QRgb rgb = colour.rgb();
    const auto found = std::find(colours_.cbegin(), colours_.cend(), rgb);
    if (found != colours_.cend())
        return static_cast<int>(found - colours_.cbegin()) + 1;
    colours_.push_back(rgb);
    return static_cast<int>(colours_.size());
}

QByteArray TRtfTables::Rtf() const
{
    QByteArray out = "{\\fonttbl";
    // A copy, so the fallback font 0 appears only in the output and the table stays as the caller
    // built it.
    QStringList fonts = fonts_;
    // \deff0 needs a font 0 even in a report without texts.
    if (fonts.isEmpty())
        fonts.append(FontName({}));
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + FamilyClass(fonts[i]) + "\\fcharset0 ";
        AppendRtfText(out, fonts[i]);
        const QString alternative = AlternativeFont(fonts[i]);
        if (!alternative.isEmpty()) {
            // The \* marks an optional destination, so a reader that does not know \falt skips it.
            out += "{\\*\\falt ";
            AppendRtfText(out, alternative);
            out += '}';
        }
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (QRgb rgb : colours_) {
        out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
               QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) + ';';
    }
    out += "}\n";
    return out;
}
