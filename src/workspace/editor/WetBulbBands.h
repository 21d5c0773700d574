#pragma once

#include <QString>
#include <QStringList>

// The wet-bulb temperature bands of a cooling tower's duty cycle, one per level (index 0 =
// level 1). The bands are fixed in degrees Fahrenheit; with metric units the same bands
// are shown in degrees Celsius.
QStringList WetBulbBands(bool metric);
// "Wet Bulb Temp. (F)", or "(C)" with metric units.
QString WetBulbTitle(bool metric);
