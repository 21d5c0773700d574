/*
 * Builds "Name (masks)|masks|" filter texts for the project dialogs, and splits such a text into
 * the "Name (*.a *.b)" entries that QFileDialog takes.
 */
#include "project/FileFilters.h"

QString MakeFileFilter(const QString &description, const QStringList &extensions)
{
    QStringList masks;
    for (const QString &extension : extensions) {
        if (!extension.isEmpty())
            masks.append(QStringLiteral("*.") + extension);
    }
    if (masks.isEmpty())
        return QString();
    const QString list = masks.join(u';');
    QString filter = description;
    if (!filter.isEmpty())
        filter += u' ';
    // Example: "Energy Files" with KTRProj and KTR gives "Energy Files
    // (*.KTRProj;*.KTR)|*.KTRProj;*.KTR|". An empty description gives
    // "(*.KTRProj;*.KTR)|*.KTRProj;*.KTR|".
    return filter + u'(' + list + QStringLiteral(")|") + list + u'|';
}

QString ProjectOpenFilter()
{
    return MakeFileFilter(QStringLiteral("Energy Files"),
                          {QStringLiteral("KTRProj"), QStringLiteral("KTR")});
}

QString ProjectSaveFilter()
{
    return MakeFileFilter(QStringLiteral("Wattmere Files"), {QStringLiteral("KTRProj")});
}

QStringList ToQtFileDialogFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    // The trailing "|" leaves an empty last piece. Stepping in pairs while i + 1 is in range skips
    // that piece, and it also skips a final name that has no masks after it.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString masks = parts[i + 1];
        if (masks.isEmpty())
            continue;
        // The name carries the masks in parentheses already; QFileDialog reads the
        // masks from there, separated by blanks.
        const qsizetype open = name.lastIndexOf(u'(');
        if (open >= 0)
            name = name.left(open).trimmed();
        QStringList maskList = masks.split(u';', Qt::SkipEmptyParts);
        const QString blankList = maskList.join(u' ');
        // Example: "Energy Files (*.KTRProj;*.KTR)" with masks "*.KTRProj;*.KTR" becomes "Energy
        // Files (*.KTRProj *.KTR)".
        result.append(name.isEmpty() ? QStringLiteral("(%1)").arg(blankList)
                                     : QStringLiteral("%1 (%2)").arg(name, blankList));
    }
    return result;
}
