#include "update/UpdateVersion.h"

#include <QStringList>
#include <algorithm>

namespace {

// Parts of a version; empty when the text is not one. Leading zeros are dropped so that
// parts of any length compare by value without overflowing.
QStringList VersionParts(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QStringList parts = trimmed.split(u'.');
    for (QString &part : parts) {
        if (part.isEmpty())
            return {};
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return {};
        }
        qsizetype zeros = 0;
        while (zeros < part.size() - 1 && part[zeros] == u'0')
            ++zeros;
        part.remove(0, zeros);
    }
    return parts;
}

int ComparePart(const QString &left, const QString &right)
{
    // Digit strings without leading zeros: the longer is the larger, equal lengths
    // compare like their characters.
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

std::optional<int> CompareVersions(const QString &left, const QString &right)
{
    const QStringList a = VersionParts(left);
    const QStringList b = VersionParts(right);
    if (a.isEmpty() || b.isEmpty())
        return std::nullopt;
    const QString zero = QStringLiteral("0");
    const qsizetype count = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < count; ++i) {
        const int order = ComparePart(i < a.size() ? a[i] : zero, i < b.size() ? b[i] : zero);
        if (order != 0)
            return order;
    }
    return 0;
}
