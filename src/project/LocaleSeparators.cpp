/*
 * Keeps the locale's decimal separator for the key filter and copies the separator pair into the
 * engine's number separators. When the two separators are the same, "." and "," are used instead.
 */
#include "project/LocaleSeparators.h"

#include "engine/NumberText.h"

namespace {
QString &StoredLocaleDecimal()
{
    // Being function-local, it is initialised on first use, so no static start-up order can reach
    // it before it exists.
    static QString decimal;
    return decimal;
}
} // namespace

void InitLocaleSeparators(const QLocale &locale)
{
    InitLocaleSeparators(locale.decimalPoint(), locale.groupSeparator());
}

void InitLocaleSeparators(const QString &decimal, const QString &thousands)
{
    if (decimal.isEmpty())
        return;
    StoredLocaleDecimal() = decimal;
    TNumberSeparators &separators = NumberSeparators();
    if (decimal == thousands) {
        separators.decimal = ".";
        separators.thousands = ",";
        return;
    }
    separators.decimal = decimal.toStdString();
    separators.thousands = thousands.toStdString();
}

QString LocaleDecimalSeparator()
{
    return StoredLocaleDecimal();
}
