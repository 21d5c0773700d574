#include "workspace/editor/WetBulbBands.h"

#include "engine/NumberText.h"

#include <array>

namespace {

// The lowest and highest whole degree of each band between the two open ends.
struct TBand
{
    int low;
    int high;
};

constexpr int BelowFahrenheit = 40;
constexpr int AboveFahrenheit = 80;
constexpr std::array<TBand, 8> ClosedBands{{
    {40, 45},
    {46, 50},
    {51, 55},
    {56, 60},
    {61, 65},
    {66, 70},
    {71, 75},
    {76, 80},
}};

// A band bound as shown: whole degrees Fahrenheit, or degrees Celsius to a tenth, which
// keeps the bounds of neighbouring bands apart.
QString Degrees(int fahrenheit, bool metric)
{
    if (!metric)
        return QString::number(fahrenheit);
    const double celsius = (fahrenheit - 32) * 5.0 / 9.0;
    return QString::fromStdString(FormatNumber(celsius, 0, 1, 0));
}

} // namespace

QStringList WetBulbBands(bool metric)
{
    QStringList bands{QStringLiteral("< ") + Degrees(BelowFahrenheit, metric)};
    for (const TBand &band : ClosedBands)
        bands.append(Degrees(band.low, metric) + QStringLiteral(" - ") +
                     Degrees(band.high, metric));
    bands.append(QStringLiteral("> ") + Degrees(AboveFahrenheit, metric));
    return bands;
}

QString WetBulbTitle(bool metric)
{
    return metric ? QStringLiteral("Wet Bulb Temp. (C)") : QStringLiteral("Wet Bulb Temp. (F)");
}
