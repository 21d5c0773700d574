// Key lines of system items: matched, checked and stored into the scratch and staging records.
#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergySystem.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/AdvancedValues.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/ProjectFileKeyValues.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileText.h"

#include <array>
#include <cmath>

namespace {

constexpr int UtilityNameText = 45;
constexpr std::int32_t FlowTypeAcrossTheLine = 4;

// Every key line starts with three letters and "=", so the first four characters decide
// the key: a table indexed by the three letters gives its place in the key table.
constexpr int Letters = 26;
constexpr int NoKey = -1;

int LetterIndex(QChar c)
{
    return c >= u'A' && c <= u'Z' ? c.unicode() - u'A' : -1;
}

const std::array<std::int8_t, Letters * Letters * Letters> &KeysByLetters()
{
    static const auto table = [] {
        std::array<std::int8_t, Letters * Letters * Letters> byLetters{};
        byLetters.fill(NoKey);
        const auto keys = ItemKeys();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const QLatin1StringView name = keys[i].Name;
            const int code =
                ((name[0].unicode() - 'A') * Letters + (name[1].unicode() - 'A')) * Letters +
                (name[2].unicode() - 'A');
            byLetters[static_cast<std::size_t>(code)] = static_cast<std::int8_t>(i);
        }
        return byLetters;
    }();
    return table;
}

// The key that `line` (upper-cased) starts with; nullptr when none.
const TItemKeyInfo *KeyOfLine(const QString &line)
{
    if (line.size() < 4 || line.at(3) != u'=')
        return nullptr;
    const int first = LetterIndex(line.at(0));
    const int second = LetterIndex(line.at(1));
    const int third = LetterIndex(line.at(2));
    if (first < 0 || second < 0 || third < 0)
        return nullptr;
    const int index =
        KeysByLetters()[static_cast<std::size_t>((first * Letters + second) * Letters + third)];
    return index == NoKey ? nullptr : &ItemKeys()[static_cast<std::size_t>(index)];
}

constexpr qsizetype KeyPrefixLength = 4;

QString WithoutLeadingSpaces(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ')
        ++first;
    return text.mid(first);
}

std::int16_t Int16(std::int32_t value)
{
    return static_cast<std::int16_t>(value);
}

} // namespace

bool TProjectFileReader::HandleKeyLine(const QString &raw, const QString &line)
{
    const TItemKeyInfo *info = KeyOfLine(line);
    if (info == nullptr)
        return true;
    return StoreKey(*info, WithoutLeadingSpaces(raw).mid(KeyPrefixLength),
                    line.mid(KeyPrefixLength), true);
}

bool TProjectFileReader::StoreKey(const TItemKeyInfo &info, const QString &text,
                                  const QString &value, bool checked)
{
    if (IsItemKeySkipped(info)) {
        // Only what the advanced set would have read can be lost by skipping it.
        if (KeptByAdvancedInputs(info.Key))
            skippedInItem_.emplace_back(&info, value);
        return true;
    }
    switch (info.Format) {
    case TItemKeyFormat::Text:
        if (info.Field)
            SystemFieldInfo(*info.Field).SetText(record_, 0, text.toStdString());
        if (info.Scope != TItemKeyScope::System)
            StageText(info.Key, text);
        ++fieldsInItem_;
        return true;
    case TItemKeyFormat::Integer:
    case TItemKeyFormat::Flag:
        return StoreInteger(info, value, checked);
    case TItemKeyFormat::Real:
        return StoreReal(info, value, checked);
    default:
        return StoreList(info, value, checked);
    }
}

bool TProjectFileReader::StoreInteger(const TItemKeyInfo &info, const QString &value, bool checked)
{
    if (IsAddedItemKey(info.Key))
        return StoreWholeNumber(info, value);
    if (value.isEmpty())
        return true;
    const std::int32_t number = ParseFileInteger(value);
    if (checked && !ItemKeyValueAccepted(info, value, setup_.Parameters())) {
        Fail(info.Label);
        error_->NeedsAdvancedInputs =
            info.Key == TItemKey::ATP && ApplicationNeedsAdvancedInputs(number);
        return false;
    }
    if (info.Key == TItemKey::ATP) {
        record_.SetApplicationType(number);
        ++fieldsInItem_;
        return true;
    }

    if (info.Field)
        SystemFieldInfo(*info.Field).SetInteger(record_, 0, number);
    // The file holds no across-the-line flag: it follows the flow type.
    if (info.Key == TItemKey::FLW)
        record_.SetAcrossTheLine(number == FlowTypeAcrossTheLine);
    if (info.Scope != TItemKeyScope::System)
        StageInteger(info.Key, number);
    ++fieldsInItem_;
    return true;
}

bool TProjectFileReader::StoreReal(const TItemKeyInfo &info, const QString &value, bool checked)
{
    if (value.isEmpty())
        return true;
    if (checked && !ItemKeyValueAccepted(info, value, setup_.Parameters()))
        return Fail(info.Label);
    float number = 0;
    ParseFileReal(value, number);

    if (info.Field)
        SystemFieldInfo(*info.Field).SetAmount(record_, 0, number);
    if (info.Key == TItemKey::DME)
        driveMotorEfficiencyGiven_ = true;
    // The staging record takes what the record's setters take: no negative amounts.
    if (info.Scope != TItemKeyScope::System && number >= 0)
        StageAmount(info.Key, number);
    ++fieldsInItem_;
    return true;
}

// Checked however the value arrives: no file from before such a key holds it unchecked.
// Not counted towards the fields of the item (IsAddedItemKey).
bool TProjectFileReader::StoreWholeNumber(const TItemKeyInfo &info, const QString &value)
{
    if (!ItemKeyValueAccepted(info, value, setup_.Parameters()))
        return Fail(info.Label);
    SystemFieldInfo(*info.Field).SetInteger(record_, 0, TrimSpaces(value).toInt());
    return true;
}

bool TProjectFileReader::StoreList(const TItemKeyInfo &info, const QString &value, bool checked)
{
    if ((checked && !ItemKeyValueAccepted(info, value, setup_.Parameters())) ||
        !StoreListKeyValue(info, value, record_))
        return Fail(info.Label);
    ++fieldsInItem_;
    return true;
}

// The project-wide values and the system values that the workspace shows above the
// systems go into the staging record too; the last item read wins.
void TProjectFileReader::StageInteger(TItemKey key, std::int32_t number)
{
    switch (key) {
    case TItemKey::CHU:
        staging_->DemandChargeUnit = number;
        break;
    case TItemKey::URI:
        staging_->IncentiveRebateInterval = Int16(number);
        break;
    case TItemKey::UMI:
        staging_->MotorPowerRebateInterval = Int16(number);
        break;
    case TItemKey::URP:
        staging_->MotorPowerRebatePer = number;
        break;
    default:
        break;
    }
}

void TProjectFileReader::StageAmount(TItemKey key, float number)
{
    switch (key) {
    case TItemKey::ART:
        staging_->UtilityAlternateRate = number;
        break;
    case TItemKey::DCH:
        staging_->DemandCharge = number;
        break;
    case TItemKey::DMR:
        staging_->DemandChargeRebate = number;
        break;
    case TItemKey::URB:
        staging_->IncentiveRebate = number;
        break;
    case TItemKey::UMR:
        staging_->MotorPowerRebate = number;
        break;
    case TItemKey::URT:
        staging_->UtilityRate = number;
        break;
    default:
        break;
    }
}

void TProjectFileReader::StageText(TItemKey key, const QString &text)
{
    if (key == TItemKey::UNM)
        staging_->UtilityName = text.left(UtilityNameText);
}
