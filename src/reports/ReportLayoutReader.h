#pragma once

#include "reports/ReportLayout.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a report layout from its JSON text. A layout that cannot be used gives no
// layout and `error` says where and why ("page 2 \"Page2\", object 7 \"Shape1\": ...");
// nothing in the text can make the reader fail otherwise.
//
// The file holds "format": "wattmere-report-layout", "version": 1, the layout's "name",
// optional "font" defaults and "styles" (named sets of object properties an object takes
// with "style" and may override), and "pages", each with "name", "paper" [width, height]
// and "margins" [left, top, right, bottom] in millimetres and its "objects": "type"
// ("text", "picture", "shape", "line"), "name" (unique in the layout, without regard to
// case), "rect" [x, y, width, height] in millimetres on the paper, and the properties of
// the type. Unknown properties are errors, so a misspelt one is never silently ignored.
// Picture paths are resources (":/...") or relative to `baseFolder`.
std::optional<TReportLayout> ReadReportLayout(const QByteArray &json, const QString &baseFolder,
                                              QString *error);
std::optional<TReportLayout> ReadReportLayoutFile(const QString &path, QString *error);

// The Energy Savings Estimation Report's layout shipped with the program.
std::optional<TReportLayout> LoadStandardReportLayout(QString *error);
