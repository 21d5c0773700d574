#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One sheet of an Excel workbook (.xlsx, as Excel, LibreOffice and our export write it) as
// rows of cell texts: shared and inline strings as they are, numbers as the workbook
// stores them (C notation: "93.2", "8.7340000000000001E-2"), the cached result of a
// formula, booleans as 1 and 0. Rows without a value are left out.
struct TWorkbookSheet
{
    QString name;
    QList<QStringList> rows;
    // The sheet's number of each row, counted from 1.
    QList<int> lines;
};

// Reads the sheet called `preferred` (case ignored), else the workbook's first sheet.
// False, with `error` set, when the bytes are no workbook this reads.
bool ReadWorkbookSheet(const QByteArray &bytes, const QString &preferred, TWorkbookSheet &sheet,
                       QString &error);
