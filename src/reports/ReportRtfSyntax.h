#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

// The pieces of RTF the report's writer is made of: lengths, text and the document's
// font and colour tables.

// Millimetres as twips (a twentieth of a point), the unit of every RTF length.
int RtfTwips(double mm);

// `text` as RTF: backslashes and braces escaped, line breaks as \line, tabs as \tab, other
// control characters dropped, and every character beyond ASCII as \uN? (N signed 16-bit;
// characters beyond the BMP as their two surrogates), so the file is plain 7-bit ASCII
// whatever the reader's code page.
void AppendRtfText(QByteArray &out, const QString &text);

// The font and colour tables. Every font and colour is added while the document is read
// through once, before the tables are written at its head; indexes stay as added.
class TRtfTables
{
public:
    // The index of the font family (an empty one is the application's font), added when new.
    int Font(const QString &family);
    // The index of the colour, added when new; 0 (the reader's automatic colour) for an
    // invalid one.
    int Colour(const QColor &colour);

    // "{\fonttbl ...}{\colortbl ...}"
    QByteArray Rtf() const;

private:
    QStringList fonts_;
    std::vector<QRgb> colours_;
};
