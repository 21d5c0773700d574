/*
 * Finds a free system name by splitting off a trailing number and counting up from it, shortening
 * the stem so that stem and suffix fit in maxLength.
 */
#include "workspace/editor/NewSystemName.h"

#include <QRegularExpression>

QString FreeSystemName(const QString &name, const QStringList &taken, int maxLength)
{
    if (!taken.contains(name))
        return name;
    // "Pump 7" continues from 7; any other name starts the count at 2.
    static const QRegularExpression numbered(QStringLiteral("^(.*\\S)\\s+(\\d{1,6})$"));
    QString stem = name.trimmed();
    int number = 2;
    if (const QRegularExpressionMatch match = numbered.match(stem); match.hasMatch()) {
        stem = match.captured(1);
        number = match.captured(2).toInt() + 1;
    }
    if (stem.isEmpty())
        stem = QStringLiteral("System");
    for (;; ++number) {
        const QString suffix = u' ' + QString::number(number);
        // With maxLength 10, "Supply Fan" and suffix " 2" keep 8 stem characters, giving "Supply F
        // 2"; the trim removes a space left at the cut.
        const QString candidate = stem.left(maxLength - suffix.size()).trimmed() + suffix;
        if (!taken.contains(candidate))
            return candidate;
    }
}

QString SystemNameTakenText(const QString &name)
{
    return QStringLiteral("The project already has a system named \"%1\". Please give the new "
                          "system a name of its own.")
        .arg(name);
}
