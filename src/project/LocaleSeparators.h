#pragma once

#include <QLocale>
#include <QString>

// Takes the decimal and thousands separators of `locale` into the separators that
// formatting and parsing of shown numbers use (NumberSeparators of the engine). Run
// once at start-up with the system locale. When the two are equal, numbers could not
// be read back, so "." and "," are used instead. A locale that gives no decimal
// separator leaves the separators as they are.
void InitLocaleSeparators(const QLocale &locale = QLocale::system());
// The same from a given pair of separators.
void InitLocaleSeparators(const QString &decimal, const QString &thousands);

// The decimal separator of the locale read by InitLocaleSeparators, before the rule
// for equal separators; empty before the first call. The key filter of numbers
// accepts it besides the program's own decimal separator.
QString LocaleDecimalSeparator();
