#pragma once

#include "reports/ReportPainterTextFit.h"
#include "reports/ReportPreparedPage.h"

#include <QString>

// The markup of the report's HTML file for one prepared item each: an element placed
// absolutely on its page block in millimetres, named by `data-object` after the layout
// object. The markup is well-formed XML as well as HTML, so any XML reader can check it.

// Text as HTML: markup characters and quotes escaped, line breaks as <br/>. Control
// characters other than tabs are left out: nothing shows them, and XML forbids them.
QString HtmlEscaped(QStringView text);
// Millimetres as CSS writes them ("12.5mm"), in the C locale.
QString HtmlMm(double value);

// A text in the lines and at the size the painter draws it (`fitted`), so that a browser
// breaks no line of its own.
void AppendHtmlItem(QString &html, const TPreparedText &text, const TFittedText &fitted);
// Charts and other pictures become inline SVG, raster pictures embedded in it. The ids the
// picture defines begin with `idPrefix`, which no other picture of the file may use.
void AppendHtmlItem(QString &html, const TPreparedPicture &picture, const QString &idPrefix);
void AppendHtmlItem(QString &html, const TPreparedShape &shape);
void AppendHtmlItem(QString &html, const TPreparedLine &line);
