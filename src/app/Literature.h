#pragma once

#include <QString>
#include <array>

// One document of the "Literature" menu: a PDF in the program's data folder.
struct TLiteratureDocument
{
    QString Caption;
    // The document number; the file is the number followed by ".pdf".
    QString Number;
};

inline constexpr int LiteratureCount = 10;

const std::array<TLiteratureDocument, LiteratureCount> &LiteratureDocuments();

// The full path of `document` in `folder`.
QString LiteraturePath(const QString &folder, const TLiteratureDocument &document);
