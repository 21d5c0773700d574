#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>

class TParameterTable;

// The flow-control method kinds whose efficiency tables the program setup keeps.
// Kind 3 (no control) has no table.
namespace MethodKind {
inline constexpr int Custom1 = 0;
inline constexpr int Custom2 = 1;
inline constexpr int InletVane = 2;
inline constexpr int AcrossTheLine = 3;
inline constexpr int OutletDamper = 4;
inline constexpr int ThrottlingValve = 5;
inline constexpr int Drive = 6;
inline constexpr int Last = Drive;
} // namespace MethodKind

// Ties the efficiency table of one method kind to its curve in the project analysis, to
// its parameter-table entries and to its values in the settings store.
struct TMultEfficiencySettings
{
    static constexpr int PointCount = 10;

    int Kind = -1;
    // Application (1 fan, 2 pump, 3 cooling tower) and method of the analysis curve;
    // 0 for a kind without a table.
    int Application = 0;
    int Method = 0;
    // Applications that receive a copy of the curve; 0 marks an unused place.
    std::array<int, 2> CopyTo{};
    // Store name of point p is Prefix + the flow percentage of p ("DE100" ... "DE10").
    QLatin1StringView Prefix;
    // Parameter-table entry and its default text for points 1 to 10 (index 0 = point 1).
    std::array<int, PointCount> Entries{};
    std::array<QString, PointCount> DefaultTexts;

    // The table of `kind`, the default texts taken from `parameters`; an invalid
    // descriptor for kinds without a table.
    static TMultEfficiencySettings ForKind(int kind, const TParameterTable &parameters);

    bool IsValid() const { return Application != 0; }
    // The store name of point 1..10.
    QString StoreName(int point) const;
};
