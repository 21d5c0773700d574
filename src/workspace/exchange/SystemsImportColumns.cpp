/*
 * Maps a systems table's header row to the inputs its columns feed. MapImportColumns passes each
 * header cell to ColumnOfHeader, which finds the system column it names and, for the power column,
 * the unit. Every named input goes into `named`, which catches two columns naming one input. Of
 * these, the inputs that the feature switches leave out are dropped, and the ATP column is moved
 * to the front of `columns`. Unknown and skipped headers collect in a local list, and that list
 * reaches `warnings` only when the mapping succeeds.
 */
#include "workspace/exchange/SystemsImportColumns.h"

#include "project/AdvancedValues.h"
#include "workspace/exchange/SystemColumns.h"

namespace {

// The column a header names, and the unit of a power column; nullptr when none.
const TSystemColumn *ColumnOfHeader(const QString &header, bool powerUnitKw, bool &kw,
                                    bool &unitNamed)
{
    // Both outputs are reset first, so a nullptr return leaves them false.
    kw = false;
    unitNamed = false;
    const auto isPower = [](const TSystemColumn *column) {
        return column != nullptr && column->key->Key == TItemKey::MHP;
    };
    // On an exact match of the whole header, a power column is in kW only when the project's unit
    // is kW and the header is not the column's name itself; a header equal to the name stays in
    // HP.
    if (const TSystemColumn *column = FindSystemColumn(header)) {
        if (isPower(column))
            kw = powerUnitKw && column->name.compare(header.trimmed(), Qt::CaseInsensitive) != 0;
        return column;
    }
    // Otherwise the header must split into a name and a unit, and only the power column may carry
    // one: "MHP (kW)" gives kw, "MHP (HP)" gives HP, and any other unit or column gives nullptr,
    // so the header counts as unknown.
    const THeaderUnit split = SplitHeaderUnit(header);
    const TSystemColumn *column = split.unit.isEmpty() ? nullptr : FindSystemColumn(split.name);
    if (!isPower(column))
        return nullptr;
    if (split.unit.compare(QStringLiteral("kW"), Qt::CaseInsensitive) == 0)
        kw = true;
    else if (split.unit.compare(QStringLiteral("HP"), Qt::CaseInsensitive) != 0)
        return nullptr;
    unitNamed = true;
    return column;
}

} // namespace

bool MapImportColumns(const QStringList &header, bool powerUnitKw, const TFeatureSwitches &switches,
                      const QString &headerNote, std::vector<TImportColumn> &columns,
                      QStringList &warnings, QString &error)
{
    columns.clear();
    // Every input column, also those this build does not read.
    std::vector<TImportColumn> named;
    QStringList unknown;
    for (int c = 0; c < header.size(); ++c) {
        const QString &name = header.at(c);
        bool kw = false;
        bool unitNamed = false;
        const TSystemColumn *column = ColumnOfHeader(name, powerUnitKw, kw, unitNamed);
        if (column == nullptr) {
            // Blank headers and the result columns that export writes are passed over with no
            // warning.
            if (!name.trimmed().isEmpty() && !IsResultColumn(name))
                unknown.append(QStringLiteral("Unknown column ignored: \"%1\" (COLUMN %2).")
                                   .arg(ShownText(name))
                                   .arg(c + 1));
            continue;
        }
        // The check runs against `named`, not `columns`, so two columns naming an input that the
        // switches skip are still refused.
        for (const TImportColumn &taken : named) {
            if (taken.column == column) {
                error = QStringLiteral("COLUMN %1 (\"%2\") gives the same input as COLUMN %3 "
                                       "(\"%4\"). Nothing was imported.")
                            .arg(c + 1)
                            .arg(ShownText(name.trimmed()))
                            .arg(taken.index + 1)
                            .arg(ShownText(header.at(taken.index).trimmed()));
                return false;
            }
        }
        // The input is recorded before the skip test, so a file whose known columns are all
        // skipped still counts as holding a systems table.
        named.push_back({c, column, kw, unitNamed});
        if (IsItemKeySkipped(*column->key, switches)) {
            // Left out like an unknown column, but said: the values are not lost silently.
            if (KeptByAdvancedInputs(column->key->Key))
                unknown.append(QStringLiteral("Column read only with \"Advanced inputs\" on "
                                              "(--advanced) ignored: \"%1\" (COLUMN %2).")
                                   .arg(ShownText(name))
                                   .arg(c + 1));
            continue;
        }
        // ATP goes to the front because the flow control's list texts depend on the application;
        // every other column keeps the header order.
        if (column->key->Key == TItemKey::ATP)
            columns.insert(columns.begin(), {c, column, kw, unitNamed});
        else
            columns.push_back({c, column, kw, unitNamed});
    }
    // The test is on `named`, so an empty `columns` with known but skipped inputs is still
    // accepted.
    if (named.empty()) {
        error = QStringLiteral("No column of the file is known: it holds no systems table. "
                               "%1 Nothing was imported.")
                    .arg(headerNote);
        return false;
    }
    warnings += unknown;
    return true;
}
