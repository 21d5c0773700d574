#pragma once

#include <QString>

// One literature document as its HTML source gives it.
struct TLiteratureSource
{
    QString Number;
    QString Title;
    // The body, an HTML fragment without the title, which the page layout adds.
    QString BodyHtml;
    // Shared by every document of the set.
    QString StyleSheet;
    // Folder that relative picture names in the body are resolved against.
    QString Folder;
};

// Writes `source` as a US Letter PDF with a header, the title and numbered pages; text stays
// text. Pictures may be SVG (drawn at print resolution) or any format Qt reads. Returns an
// error text, empty on success; a failed write leaves any earlier file in place.
QString WriteLiteraturePdf(const TLiteratureSource &source, const QString &pdfPath);

// Renders every document of the program's literature table from `<Number>.html` in
// `sourceFolder` (with `literature.css` as the style sheet) to `<Number>.pdf` in
// `outputFolder`. An HTML file that no entry names is an error too, so that a document
// cannot be written and then silently left out. Returns an error text, empty on success.
QString RenderLiterature(const QString &sourceFolder, const QString &outputFolder);
