#pragma once

#include <QString>
#include <QStringList>

// A file-dialog filter "Description (*.a;*.b)|*.a;*.b|". Empty extensions are
// skipped; without a usable extension the filter is empty, and an empty description
// leaves only the parenthesised list.
QString MakeFileFilter(const QString &description, const QStringList &extensions);

// "Energy Files (*.KTRProj;*.KTR)|*.KTRProj;*.KTR|", for opening projects.
QString ProjectOpenFilter();
// "Wattmere Files (*.KTRProj)|*.KTRProj|", for saving projects.
QString ProjectSaveFilter();

// The filters of a "Name|masks|Name|masks|" text in the form QFileDialog takes
// ("Name (*.a *.b)"), one per pair.
QStringList ToQtFileDialogFilters(const QString &filter);
