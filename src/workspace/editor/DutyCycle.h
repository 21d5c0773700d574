#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

inline constexpr int DutyCycleLevelCount = 10;

// One flow level of the duty cycle as the editor's fields hold it: the flow and the
// time share read as whole numbers (0 when empty), and its "Alt." box.
struct TDutyCycleLevel
{
    int flow = 0;
    int time = 0;
    bool alternate = false;
};

// Level 1 first.
using TDutyCycleLevels = std::array<TDutyCycleLevel, DutyCycleLevelCount>;

// What the duty-cycle check found.
struct TDutyCycleCheck
{
    // Two levels share a flow above 0 and the state of their "Alt." boxes.
    bool duplicate = false;
    // The sum of the ten time shares.
    int total = 0;

    bool TotalIsComplete() const { return total == 100; }
    bool Valid() const { return !duplicate && TotalIsComplete(); }
};

TDutyCycleCheck CheckDutyCycle(const TDutyCycleLevels &levels);

// The total with thousands separators followed by "%", as "100%".
QString DutyCycleTotalText(int total);
// The duplicate marker's text: "Duplicate" or empty.
QString DuplicateMarkerText(const TDutyCycleCheck &check);

// The texts of the two error boxes.
QString DuplicateFlowMessage();
QString WrongTotalMessage(int total);
// The boxes a check with messages shows, in order: the duplicate box, or else the total
// box when the total is not 100.
QStringList DutyCycleMessages(const TDutyCycleCheck &check);

// The colours of the total and of the chart bars.
enum class TDutyCycleColour
{
    Black,
    Red,
    Blue,
};

// The bars' blue as the colour value the design gives (blue, green, red bytes from high
// to low).
inline constexpr std::uint32_t DutyCycleBlueValue = 16757781;
// A colour value of that kind as 0xRRGGBB.
std::uint32_t RgbOfColourValue(std::uint32_t value);
// 0xRRGGBB of each colour.
std::uint32_t RgbOf(TDutyCycleColour colour);

// Black when the total is 100, otherwise red.
TDutyCycleColour TotalColour(const TDutyCycleCheck &check);
// Blue when the total is 100, otherwise red.
TDutyCycleColour BarColour(const TDutyCycleCheck &check);

// A default duty cycle: flow and time share of each level.
struct TDutyCycleProfile
{
    std::array<int, DutyCycleLevelCount> flow{};
    std::array<int, DutyCycleLevelCount> time{};
};

// The default profile of an application (fan, pump, cooling tower); none for any other
// code. All three are the parameter table's defaults of the duty-cycle fields.
std::optional<TDutyCycleProfile> DutyCycleProfile(int applicationCode);
