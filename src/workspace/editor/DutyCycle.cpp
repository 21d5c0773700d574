/*
 * Checks a duty cycle's levels for a repeated flow and sums their times, then turns that check
 * into the editor's messages, texts and colours. It also gives the default profile for the
 * applications that have one. Colour values holding red in the low byte are reordered to 0xRRGGBB.
 */
#include "workspace/editor/DutyCycle.h"

#include "engine/NumberText.h"
#include "project/ParameterDefinitions.h"
#include "workspace/editor/EditorLists.h"
#include "workspace/editor/SystemEditorStore.h"

namespace {

constexpr std::uint32_t BlackRgb = 0x000000;
constexpr std::uint32_t RedRgb = 0xFF0000;

bool SameFlowAndRate(const TDutyCycleLevel &a, const TDutyCycleLevel &b)
{
    // Two levels match only when both flow and alternate agree.
    return a.flow == b.flow && a.alternate == b.alternate;
}

// The defaults of the duty-cycle series whose first id is `firstId`.
std::array<int, DutyCycleLevelCount> SeriesDefaults(int firstId)
{
    // Levels with no default stay 0, as do all of them when no Flow definition has this id; if
    // several definitions match, the last one wins.
    std::array<int, DutyCycleLevelCount> values{};
    for (const TParameterDefinition &definition : ParameterDefinitions()) {
        if (definition.series != TParameterSeries::Flow || definition.id != firstId)
            continue;
        for (std::size_t i = 0; i < values.size() && i < definition.defaults.size(); ++i)
            values[i] = static_cast<int>(definition.defaults[i]);
    }
    return values;
}

} // namespace

TDutyCycleCheck CheckDutyCycle(const TDutyCycleLevels &levels)
{
    TDutyCycleCheck check;
    // Stops at the first duplicate. Levels whose flow is 0 or less are never taken as the first of
    // a pair, so unused levels that all hold 0 are no duplicates.
    for (std::size_t q = 0; q < levels.size() && !check.duplicate; ++q) {
        if (levels[q].flow <= 0)
            continue;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            if (k != q && SameFlowAndRate(levels[q], levels[k])) {
                check.duplicate = true;
                break;
            }
        }
    }
    // The total counts every level's time, used or not.
    for (const TDutyCycleLevel &level : levels)
        check.total += level.time;
    return check;
}

QString DutyCycleTotalText(int total)
{
    return QString::fromStdString(FormatNumber(static_cast<std::int32_t>(total), 0, 0)) + u'%';
}

QString DuplicateMarkerText(const TDutyCycleCheck &check)
{
    return check.duplicate ? QStringLiteral("Duplicate") : QString();
}

QString DuplicateFlowMessage()
{
    return QStringLiteral("Duplicate Flow Percentage entered!\n"
                          "Please re-enter Flow Percentages or click Restore button.");
}

QString WrongTotalMessage(int total)
{
    return QStringLiteral("Total Duty Cycle Percentages should equal 100%\n"
                          "Percentages entered currently equal: ") +
           DutyCycleTotalText(total);
}

QStringList DutyCycleMessages(const TDutyCycleCheck &check)
{
    // A duplicate outranks a wrong total, so at most one message comes back, and none when both
    // checks pass.
    if (check.duplicate)
        return {DuplicateFlowMessage()};
    if (!check.TotalIsComplete())
        return {WrongTotalMessage(check.total)};
    return {};
}

std::uint32_t RgbOfColourValue(std::uint32_t value)
{
    // The value keeps red in its lowest byte and blue in the third, so 0x804020 becomes 0x204080.
    const std::uint32_t red = value & 0xFF;
    const std::uint32_t green = (value >> 8) & 0xFF;
    const std::uint32_t blue = (value >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

std::uint32_t RgbOf(TDutyCycleColour colour)
{
    switch (colour) {
    case TDutyCycleColour::Red:
        return RedRgb;
    case TDutyCycleColour::Blue:
        return RgbOfColourValue(DutyCycleBlueValue);
    case TDutyCycleColour::Black:
        // Black, and any value outside the enum, ends at black.
        break;
    }
    return BlackRgb;
}

TDutyCycleColour TotalColour(const TDutyCycleCheck &check)
{
    return check.TotalIsComplete() ? TDutyCycleColour::Black : TDutyCycleColour::Red;
}

TDutyCycleColour BarColour(const TDutyCycleCheck &check)
{
    return check.TotalIsComplete() ? TDutyCycleColour::Blue : TDutyCycleColour::Red;
}

std::optional<TDutyCycleProfile> DutyCycleProfile(int applicationCode)
{
    if (applicationCode != ApplicationCode::Fan && applicationCode != ApplicationCode::Pump &&
        applicationCode != ApplicationCode::CoolingTower)
        return std::nullopt;
    // The three applications share one profile, the one the parameter table starts with.
    TDutyCycleProfile profile;
    profile.flow = SeriesDefaults(ParameterId::FlowPercent(1));
    profile.time = SeriesDefaults(ParameterId::FlowTime(1));
    return profile;
}
