/*
 * Filters the keys of numeric fields. Backspace, digits, the minus sign and either decimal
 * separator pass through; any other key gives the null character.
 */
#include "project/NumberKeyFilter.h"

#include "engine/NumberText.h"
#include "project/LocaleSeparators.h"

#include <QString>

namespace {
constexpr char16_t Backspace = 0x08;

bool IsSeparator(QChar key, const QString &separator)
{
    // A separator longer than one character never matches a single key.
    return separator.size() == 1 && separator.at(0) == key;
}
} // namespace

QChar KeyLock(QChar key)
{
    if (key == QChar(Backspace) || key == u'-' || (key >= u'0' && key <= u'9'))
        return key;
    if (IsSeparator(key, LocaleDecimalSeparator()) ||
        IsSeparator(key, QString::fromStdString(NumberSeparators().decimal)))
        return key;
    return QChar();
}
