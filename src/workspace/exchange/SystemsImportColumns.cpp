#include "workspace/exchange/SystemsImportColumns.h"

#include "project/AdvancedValues.h"
#include "workspace/exchange/SystemColumns.h"

namespace {

struct THeaderUnit
{
    QString name;
    QString unit;
};

// "Power (kW)" -> "Power" and "kW"; a header without a unit in parentheses stays whole.
THeaderUnit SplitUnit(const QString &header)
{
    const QString text = header.trimmed();
    const qsizetype open = text.lastIndexOf(u'(');
    if (open <= 0 || !text.endsWith(u')'))
        return {text, {}};
    return {text.left(open).trimmed(), text.mid(open + 1, text.size() - open - 2).trimmed()};
}

// The column a header names, and whether its power is in kW; nullptr when none.
const TSystemColumn *ColumnOfHeader(const QString &header, bool powerUnitKw, bool &kw)
{
    kw = false;
    const auto isPower = [](const TSystemColumn *column) {
        return column != nullptr && column->key->Key == TItemKey::MHP;
    };
    if (const TSystemColumn *column = FindSystemColumn(header)) {
        if (isPower(column))
            kw = powerUnitKw && column->name.compare(header.trimmed(), Qt::CaseInsensitive) != 0;
        return column;
    }
    const THeaderUnit split = SplitUnit(header);
    const TSystemColumn *column = split.unit.isEmpty() ? nullptr : FindSystemColumn(split.name);
    if (!isPower(column))
        return nullptr;
    if (split.unit.compare(QStringLiteral("kW"), Qt::CaseInsensitive) == 0)
        kw = true;
    else if (split.unit.compare(QStringLiteral("HP"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return column;
}

// A header as a message shows it: control characters as "?", a long one cut short.
QString Shown(const QString &header)
{
    constexpr qsizetype Longest = 40;
    QString shown = header.left(Longest);
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return header.size() > Longest ? shown + QStringLiteral("...") : shown;
}

} // namespace

bool MapImportColumns(const QStringList &header, bool powerUnitKw,
                      std::vector<TImportColumn> &columns, QStringList &warnings, QString &error)
{
    columns.clear();
    // Every input column, also those this build does not read.
    std::vector<TImportColumn> named;
    QStringList unknown;
    for (int c = 0; c < header.size(); ++c) {
        const QString &name = header.at(c);
        bool kw = false;
        const TSystemColumn *column = ColumnOfHeader(name, powerUnitKw, kw);
        if (column == nullptr) {
            if (!name.trimmed().isEmpty() && !IsResultColumn(name))
                unknown.append(QStringLiteral("Unknown column ignored: \"%1\" (COLUMN %2).")
                                   .arg(Shown(name))
                                   .arg(c + 1));
            continue;
        }
        for (const TImportColumn &taken : named) {
            if (taken.column == column) {
                error = QStringLiteral("COLUMN %1 (\"%2\") gives the same input as COLUMN %3 "
                                       "(\"%4\"). Nothing was imported.")
                            .arg(c + 1)
                            .arg(Shown(name.trimmed()))
                            .arg(taken.index + 1)
                            .arg(Shown(header.at(taken.index).trimmed()));
                return false;
            }
        }
        named.push_back({c, column, kw});
        if (IsItemKeySkipped(*column->key)) {
            // Left out like an unknown column, but said: the values are not lost silently.
            if (KeptByAdvancedInputs(column->key->Key))
                unknown.append(QStringLiteral("Column read only with \"Advanced inputs\" on "
                                              "(--advanced) ignored: \"%1\" (COLUMN %2).")
                                   .arg(Shown(name))
                                   .arg(c + 1));
            continue;
        }
        if (column->key->Key == TItemKey::ATP)
            columns.insert(columns.begin(), {c, column, kw});
        else
            columns.push_back({c, column, kw});
    }
    if (named.empty()) {
        error = QStringLiteral("No column of the file is known: it holds no systems table. "
                               "Nothing was imported.");
        return false;
    }
    warnings += unknown;
    return true;
}
