/*
 * Gathers the project-wide utility values (CHU, ART, DCH, UNM, URT) from imported system records
 * and puts them into the project. TUtilityCollector::Take is fed each row's mapped columns. It
 * keeps one entry per key with the first row's value, and groups later differing values by how a
 * warning shows them. Disagreements turns those groups into warnings, and Values returns the first
 * values. TakeImportedUtility merges them into a project utility, optionally naming each change,
 * and ApplyUtility copies one utility into every system of an analysis.
 */
#include "workspace/exchange/SystemsImportUtility.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/ParameterDefinitions.h"
#include "project/ProjectInfo.h"
#include "workspace/exchange/SystemColumns.h"
#include "workspace/exchange/SystemsImportColumns.h"

namespace {

bool IsUtilityKey(TItemKey key)
{
    return key == TItemKey::CHU || key == TItemKey::ART || key == TItemKey::DCH ||
           key == TItemKey::UNM || key == TItemKey::URT;
}

QString UnitText(int code)
{
    // Code 1 shows as kVA; any other code shows as kW.
    return code == 1 ? QStringLiteral("kVA") : QStringLiteral("kW");
}

// A rate or charge with the decimals its field shows.
QString RateText(TItemKey key, double value)
{
    // The number of decimals comes from the parameter's range for this value, so the text matches
    // the editor's field.
    const TDecimalsRange decimals = ParameterDecimalsRange(ItemKeyInfo(key).Entry);
    return QString::number(value, 'f', decimals.For(value));
}

// "ROW 4", "ROWS 4, 6-9": every row, runs of consecutive rows joined.
QString RowsText(const std::vector<int> &rows)
{
    QStringList runs;
    // Runs are found in the vector's own order: rows 4, 6, 7, 8, 9 give "ROWS 4, 6-9".
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t last = i;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        runs.append(last == i ? QString::number(rows[i])
                              : QStringLiteral("%1-%2").arg(rows[i]).arg(rows[last]));
        i = last + 1;
    }
    return (rows.size() == 1 ? QStringLiteral("ROW ") : QStringLiteral("ROWS ")) +
           runs.join(QStringLiteral(", "));
}

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The value as a warning shows it.
QString ValueText(TItemKey key, double number, const QString &text)
{
    if (key == TItemKey::UNM)
        return Quoted(text);
    if (key == TItemKey::CHU)
        return UnitText(static_cast<int>(number));
    return RateText(key, number);
}

} // namespace

void TUtilityCollector::Take(const TNrxEnergySystem &system, const TImportColumn &mapped, int row)
{
    const TItemKey key = mapped.column->key->Key;
    // Columns that feed no utility value are ignored.
    if (!IsUtilityKey(key))
        return;
    const TSystemFieldInfo &field = SystemFieldInfo(*mapped.column->key->Field);
    double number = 0;
    QString text;
    // The value is read back from the imported record according to the field kind. A text field
    // leaves `number` at 0 and a number field leaves `text` empty, so comparing both pairs
    // compares the field that matters.
    if (field.Kind == TSystemFieldKind::Text)
        text = QString::fromStdString(field.Text(system, 0));
    else if (field.Kind == TSystemFieldKind::Amount)
        number = field.Amount(system, 0);
    else
        number = field.Integer(system, 0);
    // seen_ holds at most one entry per key, and the first row to give a key creates it.
    for (TSeen &seen : seen_) {
        if (seen.key != key)
            continue;
        // A value exactly equal to the first row's value is not reported.
        if (seen.firstNumber == number && seen.firstText == text)
            return;
        // Differing values are grouped by their shown text, so two values that display alike share
        // one entry and its row list.
        const QString shown = ValueText(key, number, text);
        for (TOther &other : seen.others) {
            if (other.text == shown) {
                other.rows.push_back(row);
                return;
            }
        }
        seen.others.push_back({shown, {row}});
        return;
    }
    seen_.push_back({key, mapped.column->name, row, number, text, {}});
}

QStringList TUtilityCollector::Disagreements() const
{
    QStringList warnings;
    for (const TSeen &seen : seen_) {
        // A key on which every row agrees gives no warning.
        if (seen.others.empty())
            continue;
        const QString first = ValueText(seen.key, seen.firstNumber, seen.firstText);
        // For example: "ROW 2 gives 0.12; ROWS 4, 6-9 give 0.15".
        QStringList givers{QStringLiteral("ROW %1 gives %2").arg(seen.firstRow).arg(first)};
        for (const TOther &other : seen.others)
            givers.append(
                QStringLiteral("%1 %2 %3")
                    .arg(RowsText(other.rows),
                         other.rows.size() == 1 ? QStringLiteral("gives") : QStringLiteral("give"),
                         other.text));
        warnings.append(QStringLiteral("The rows disagree on %1: %2. A project has one value: the "
                                       "first row's, %3, is taken for every system.")
                            .arg(seen.header, givers.join(QStringLiteral("; ")), first));
    }
    return warnings;
}

TImportedUtility TUtilityCollector::Values() const
{
    TImportedUtility values;
    for (const TSeen &seen : seen_) {
        // Rates and charges are narrowed to float, as TImportedUtility holds them; CHU is taken as
        // an int.
        const auto amount = static_cast<float>(seen.firstNumber);
        switch (seen.key) {
        case TItemKey::CHU:
            values.demandChargeUnit = static_cast<int>(seen.firstNumber);
            break;
        case TItemKey::ART:
            values.utilityAlternateRate = amount;
            break;
        case TItemKey::DCH:
            values.demandCharge = amount;
            break;
        case TItemKey::UNM:
            values.utilityName = seen.firstText;
            break;
        case TItemKey::URT:
            values.utilityRate = amount;
            break;
        // Take stores only utility keys, so no other key reaches this point.
        default:
            break;
        }
    }
    return values;
}

QStringList TakeImportedUtility(const TImportedUtility &imported, TUtilityInfo &utility,
                                bool announce)
{
    QStringList warnings;
    // A value that is unset or already equal to the project's changes nothing and says nothing.
    // The generic lambda serves QString, float and int alike.
    const auto take = [&](const auto &value, auto &target, const QString &name, const auto &text) {
        if (!value || *value == target)
            return;
        if (announce)
            warnings.append(QStringLiteral("The file's %1 %2 replaces the project's %3.")
                                .arg(name, text(*value), text(target)));
        target = *value;
    };
    // Binds the key so each rate is shown with its own field's decimals.
    const auto rate = [](TItemKey key) {
        return [key](float value) { return RateText(key, value); };
    };
    take(imported.utilityName, utility.UtilityName, QStringLiteral("utility name (UNM)"),
         [](const QString &value) { return Quoted(value); });
    take(imported.utilityRate, utility.UtilityRate, QStringLiteral("cost per kWh (URT)"),
         rate(TItemKey::URT));
    take(imported.utilityAlternateRate, utility.UtilityAlternateRate,
         QStringLiteral("alternate rate (ART)"), rate(TItemKey::ART));
    take(imported.demandCharge, utility.DemandCharge, QStringLiteral("demand charge (DCH)"),
         rate(TItemKey::DCH));
    take(imported.demandChargeUnit, utility.DemandChargeUnit,
         QStringLiteral("demand charge unit (CHU)"), [](int value) { return UnitText(value); });
    return warnings;
}

void ApplyUtility(const TUtilityInfo &utility, TNrxEnergyProjectAnalysis &analysis)
{
    const std::string name = utility.UtilityName.toStdString();
    // Systems occupy slots 1 to SystemCount; empty slots are skipped.
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        TNrxEnergySystemAnalysis *system = analysis.System(slot);
        if (system == nullptr)
            continue;
        system->SetUtilityName(name);
        system->SetUtilityRate(utility.UtilityRate);
        system->SetUtilityAlternateRate(utility.UtilityAlternateRate);
        system->SetDemandCharge(utility.DemandCharge);
        system->SetDemandChargeUnit(utility.DemandChargeUnit);
    }
}
