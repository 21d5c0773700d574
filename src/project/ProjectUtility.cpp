/*
 * Copies the project's tariff into the engine's systems, puts the tariff values that the input set
 * in force hides back to what a file reader leaves them at, and words where the systems' tariffs
 * differ from the project's. The analysis overload of ApplyProjectUtility walks slots 1 to
 * SystemCount and hands each present system to the per-system overload. ResetHiddenProjectValues
 * takes its values from a default-constructed TLoadedProjectInfo. UtilityDisagreementText compares
 * each system's value with the project's as text, both formatted the same way.
 */
#include "project/ProjectUtility.h"

#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystem.h"
#include "project/ParameterDefinitions.h"
#include "project/ParameterTable.h"
#include "project/ProjectFileKeys.h"
#include "project/ProjectInfo.h"

#include <QStringList>
#include <functional>

namespace {

// Any nonzero unit reads as "KVA"; only 0 gives "KW".
QString DemandChargeUnitText(std::int32_t unit)
{
    return unit != 0 ? QStringLiteral("KVA") : QStringLiteral("KW");
}

// "0.08 and 0.00", "0.08, 0.10 and 0.00".
QString Listed(const QStringList &values)
{
    // With no value the result is empty, and with one value it is that value alone, with no " and
    // ".
    if (values.size() < 2)
        return values.join(QString());
    // Example: {"0.08", "0.10", "0.00"} gives "0.08, 0.10" + " and " + "0.00".
    return values.mid(0, values.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           values.back();
}

// One row of the disagreement check: `key` decides whether the value is hidden, `plural` and
// `singular` fill the sentence, `shown` formats a system's value and `project` is the project's
// value formatted the same way.
struct TTariffValue
{
    TItemKey key;
    const char *plural;   // "utility rates"
    const char *singular; // "rate"
    std::function<QString(const TNrxEnergySystem &)> shown;
    QString project;
};

} // namespace

void ApplyProjectUtility(const TUtilityInfo &utility, TNrxEnergySystem &system)
{
    system.SetUtilityName(utility.UtilityName.toStdString());
    system.SetUtilityRate(utility.UtilityRate);
    system.SetUtilityAlternateRate(utility.UtilityAlternateRate);
    system.SetDemandCharge(utility.DemandCharge);
    system.SetDemandChargeUnit(utility.DemandChargeUnit);
}

void ApplyProjectUtility(const TUtilityInfo &utility, TNrxEnergyProjectAnalysis &analysis)
{
    // Slots are numbered from 1, and an empty slot is skipped.
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        if (TNrxEnergySystem *system = analysis.System(slot))
            ApplyProjectUtility(utility, *system);
    }
}

void ResetHiddenProjectValues(TUtilityInfo &utility, TNrxEnergyProjectAnalysis &analysis)
{
    // The reader's reset state, not TUtilityInfo's defaults: a hidden utility rate becomes 0 here
    // rather than 0.10, and the interval becomes 1.
    const TLoadedProjectInfo unread;
    const auto hidden = [](TItemKey key) { return IsItemKeySkipped(ItemKeyInfo(key)); };
    if (hidden(TItemKey::URT))
        utility.UtilityRate = unread.UtilityRate;
    if (hidden(TItemKey::ART))
        utility.UtilityAlternateRate = unread.UtilityAlternateRate;
    if (hidden(TItemKey::DCH))
        utility.DemandCharge = unread.DemandCharge;
    if (hidden(TItemKey::CHU))
        utility.DemandChargeUnit = unread.DemandChargeUnit;
    if (hidden(TItemKey::UNM))
        utility.UtilityName = unread.UtilityName;
    if (hidden(TItemKey::URB))
        analysis.SetIncentiveRebate(unread.IncentiveRebate);
    if (hidden(TItemKey::URI))
        analysis.SetIncentiveRebateInterval(unread.IncentiveRebateInterval);
}

QString UtilityDisagreementText(const TUtilityInfo &utility,
                                const TNrxEnergyProjectAnalysis &analysis,
                                const TParameterTable &parameters)
{
    using namespace ParameterId;
    // amount(id) returns a formatter bound to one parameter; it holds `parameters` by reference,
    // which is fine because the formatters are used only within this call.
    const auto amount = [&parameters](int id) {
        return [&parameters, id](float value) { return parameters.FormatValue(id, value); };
    };
    const auto rate = amount(UtilityRate);
    const auto alternate = amount(UtilityAlternateRate);
    const auto demand = amount(DemandCharge);
    // The order of this array is the order of the sentences.
    const TTariffValue values[] = {
        {TItemKey::URT, "utility rates", "rate",
         [&](const TNrxEnergySystem &s) { return rate(s.UtilityRate()); },
         rate(utility.UtilityRate)},
        {TItemKey::ART, "alternate rates", "alternate rate",
         [&](const TNrxEnergySystem &s) { return alternate(s.UtilityAlternateRate()); },
         alternate(utility.UtilityAlternateRate)},
        {TItemKey::DCH, "demand charges", "demand charge",
         [&](const TNrxEnergySystem &s) { return demand(s.DemandCharge()); },
         demand(utility.DemandCharge)},
        {TItemKey::CHU, "demand charge units", "unit",
         [](const TNrxEnergySystem &s) { return DemandChargeUnitText(s.DemandChargeUnit()); },
         DemandChargeUnitText(utility.DemandChargeUnit)},
        {TItemKey::UNM, "utility names", "utility name",
         [](const TNrxEnergySystem &s) { return QString::fromStdString(s.UtilityName()); },
         utility.UtilityName},
    };

    QStringList sentences;
    for (const TTariffValue &value : values) {
        // A value the reader skips under the input set in force was never read: the
        // systems hold their defaults, whatever the file says.
        if (IsItemKeySkipped(ItemKeyInfo(value.key)))
            continue;
        // The project's value first, then the others in the order of the systems.
        QStringList seen{value.project};
        // `differ` records whether any system differs from the project, while `seen` lists each
        // distinct text once. Example: project 0.10 and systems 0.08, 0.10, 0.08 give seen {0.10,
        // 0.08} and the text "(0.10 and 0.08); the project's rate 0.10".
        bool differ = false;
        for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
            const TNrxEnergySystem *system = analysis.System(slot);
            if (system == nullptr)
                continue;
            const QString shown = value.shown(*system);
            differ |= shown != value.project;
            if (!seen.contains(shown))
                seen.append(shown);
        }
        if (!differ)
            continue;
        // The empty text is replaced only after the comparison. An empty project utility name
        // therefore still compares as empty, but it is shown as "none", and so is front().
        for (QString &text : seen) {
            if (text.isEmpty())
                text = QStringLiteral("none");
        }
        sentences.append(
            QStringLiteral("The systems of this file had different %1 (%2); the project's %3 %4 is "
                           "used for every system.")
                .arg(QLatin1StringView(value.plural), Listed(seen),
                     QLatin1StringView(value.singular), seen.front()));
    }
    // One sentence per line; the result is empty when every value agrees.
    return sentences.join(u'\n');
}
