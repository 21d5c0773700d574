#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Separated text as spreadsheet programs write it: quoted fields with doubled quotes and
// line breaks inside, UTF-8 with or without byte-order mark, UTF-16 with its byte-order
// mark or Windows code page 1252, fields separated by ",", ";" (as German spreadsheets
// write it) or tabs, told apart by the header row or named by a first line "sep=;" as
// Excel writes it. The numbers in the fields are the reader's to judge.

struct TCsvTable
{
    QChar separator = u',';
    // Row 1 is the header.
    QList<QStringList> rows;
    // The line of the file on which each row starts, counted from 1 (blank lines and the
    // separator line count, as do line breaks inside quoted fields).
    QList<int> lines;
};

// The file's text: UTF-16 or UTF-8 when it has that byte-order mark, UTF-8 when it is
// valid UTF-8, else 1252.
QString DecodeCsvText(const QByteArray &bytes);

// Splits `text` into rows of fields. False, with `error` set, when a quoted field is not
// closed. Lines whose fields hold nothing but blanks are left out; a first line "sep=X"
// sets the separator and is no row.
bool ParseCsv(const QString &text, TCsvTable &table, QString &error);

// One field as written: quoted when it holds the separator, a quote or a line break.
QString CsvField(const QString &value, QChar separator = u',');
// A row of fields and CR LF.
QString CsvRow(const QStringList &fields, QChar separator = u',');
