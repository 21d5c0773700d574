/*
 * Decides whether the reader accepts a value for a key line, splits list values into their ten
 * items, and formats amounts. It also maps keys to the line numbers of the old parameter section
 * and back, and builds the default record that items start from. Limits come from the key table's
 * fixed minimum and maximum, or from the parameter table when a key names an entry.
 */
#include "project/ProjectFileKeyValues.h"

#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/ParameterTable.h"
#include "project/ProjectFileText.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr int Points = TNrxEnergySystem::PointCount;

// With an entry, the parameter's limits are rounded to whole numbers; otherwise the key's fixed
// limits apply. An application type also fails when the feature switch that offers it is disabled,
// e.g. 1 while Pump is disabled.
bool IntegerAccepted(const TItemKeyInfo &info, const QString &value,
                     const TParameterTable &parameters)
{
    const std::int32_t number = ParseFileInteger(value);
    const bool entry = info.Entry != ParameterId::None;
    const double minimum = entry ? std::round(parameters.Minimum(info.Entry)) : info.Minimum;
    const double maximum = entry ? std::round(parameters.Maximum(info.Entry)) : info.Maximum;
    if (number < minimum || number > maximum)
        return false;
    return info.Key != TItemKey::ATP || !IsDisabled(ApplicationFeature(number));
}

// Only digits are allowed, at most nine of them so the number fits in an int. For example, "12"
// passes against limits 0..100, while "", "-1" or "1.5" fail. The spaces around the value are
// trimmed first.
bool WholeNumberAccepted(const TItemKeyInfo &info, const QString &text,
                         const TParameterTable &parameters)
{
    const QString value = TrimSpaces(text);
    if (value.isEmpty() || value.size() > 9)
        return false;
    for (const QChar c : value) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const int number = value.toInt();
    return number >= std::round(parameters.Minimum(info.Entry)) &&
           number <= std::round(parameters.Maximum(info.Entry));
}

// Label lists only need ten items. Peak lists use the key's fixed maximum and refuse negatives;
// integer lists use the entry's maximum with no lower bound. For DTC the items must also sum to at
// most FlowTimeTotal: ten items of 10 pass, ten of 11 (110) fail.
bool ListAccepted(const TItemKeyInfo &info, const QString &value, const TParameterTable &parameters)
{
    const auto items = ItemKeyListItems(value);
    if (!items)
        return false;
    if (info.Format == TItemKeyFormat::LabelList)
        return true;
    const bool peaks = info.Format == TItemKeyFormat::PeakList;
    const double maximum = peaks ? info.Maximum : parameters.Maximum(info.Entry);
    long long sum = 0;
    for (const QString &item : *items) {
        const std::int32_t number = ParseFileInteger(item);
        if ((peaks && number < 0) || number > maximum)
            return false;
        sum += number;
    }
    return info.Key != TItemKey::DTC || sum <= FlowTimeTotal;
}

// The key lines that the old parameter section carries, by their number there.
constexpr std::array<std::pair<TItemKey, int>, 10> LegacyKeys{{
    {TItemKey::HPD, 1},
    {TItemKey::DPW, 2},
    {TItemKey::WPY, 3},
    {TItemKey::URT, 4},
    {TItemKey::MHP, 5},
    {TItemKey::MEF, 6},
    {TItemKey::UMR, 8},
    {TItemKey::SPR, 9},
    {TItemKey::DTC, LegacyFlowTimeNumber},
    {TItemKey::UMI, 73},
}};

} // namespace

// Indices 0..2 pick from Offering; anything else, negatives included, gives None.
TFeature ApplicationFeature(int applicationType)
{
    // Fan, pump, cooling tower.
    constexpr std::array<TFeature, 3> Offering{TFeature::Fan, TFeature::Pump,
                                               TFeature::CoolingTower};
    if (applicationType < 0 || applicationType >= static_cast<int>(Offering.size()))
        return TFeature::None;
    return Offering[static_cast<std::size_t>(applicationType)];
}

std::optional<std::array<QString, 10>> ItemKeyListItems(const QString &value)
{
    // Semicolons are dropped wherever they stand, so a written list ending in ";" still splits
    // into ten parts.
    QString list = value;
    list.remove(u';');
    const QStringList parts = list.split(u',');
    if (parts.size() != Points)
        return std::nullopt;
    std::array<QString, Points> items;
    for (int i = 0; i < Points; ++i)
        items[static_cast<std::size_t>(i)] = TrimSpaces(parts.at(i));
    return items;
}

bool ItemKeyValueAccepted(const TItemKeyInfo &info, const QString &value,
                          const TParameterTable &parameters)
{
    // Skipped keys are tested first, so while a switch skips a key even a malformed value is
    // accepted.
    if (IsItemKeySkipped(info))
        return true;
    if (IsAddedItemKey(info.Key))
        return WholeNumberAccepted(info, value, parameters);
    switch (info.Format) {
    case TItemKeyFormat::Text:
        return true;
    case TItemKeyFormat::Integer:
    case TItemKeyFormat::Flag:
        return value.isEmpty() || IntegerAccepted(info, value, parameters);
    case TItemKeyFormat::Real: {
        if (value.isEmpty())
            return true;
        // A real is bounded only by its entry's maximum.
        float number = 0;
        ParseFileReal(value, number);
        return !(number > parameters.Maximum(info.Entry));
    }
    default:
        return ListAccepted(info, value, parameters);
    }
}

QString FileAmountText(float value, int entry, const TParameterTable &parameters)
{
    return FormatStoredReal(value, parameters.DecimalsFor(entry, value));
}

std::optional<TItemKey> LegacyParameterKey(int number)
{
    // This is a linear scan of the ten LegacyKeys pairs; numbers not listed, such as 7 or 11, give
    // none.
    for (const auto &[key, own] : LegacyKeys) {
        if (own == number)
            return key;
    }
    return std::nullopt;
}

std::optional<int> LegacyParameterNumber(TItemKey key)
{
    for (const auto &[own, number] : LegacyKeys) {
        if (own == key)
            return number;
    }
    return std::nullopt;
}

// For example, index 2 gives 77 and index 0 gives 74.
int LegacyCo2FactorNumber(int index)
{
    // User defined, then coal, natural gas and oil; 75 is unused.
    return index == 0 ? 74 : 75 + index;
}

QString LegacyParameterLine(int number, const QString &value)
{
    // The number is padded to three digits: 4 and "0.08" give "P004=A1-01=0.08;".
    return QStringLiteral("P%1=A1-01=%2;").arg(number, 3, 10, QLatin1Char('0')).arg(value);
}

const TNrxEnergySystem &DefaultItemRecord()
{
    // The record is built on the first call and shared by every later one.
    static const std::unique_ptr<TNrxEnergySystem> record = [] {
        bool created = false;
        auto defaults = std::make_unique<TNrxEnergySystem>(created);
        defaults->SetDefaults();
        return defaults;
    }();
    return *record;
}

// A key without a field stores nothing. Record points count from 1 while items are indexed from 0;
// label lists store text and other lists integers, without the checks of ItemKeyValueAccepted.
bool StoreListKeyValue(const TItemKeyInfo &info, const QString &value, TNrxEnergySystem &record)
{
    const auto items = ItemKeyListItems(value);
    if (!items || !info.Field)
        return false;
    const TSystemFieldInfo &field = SystemFieldInfo(*info.Field);
    for (int point = 1; point <= TNrxEnergySystem::PointCount; ++point) {
        const QString &item = (*items)[static_cast<std::size_t>(point - 1)];
        if (info.Format == TItemKeyFormat::LabelList)
            field.SetText(record, point, item.toStdString());
        else
            field.SetInteger(record, point, ParseFileInteger(item));
    }
    return true;
}
