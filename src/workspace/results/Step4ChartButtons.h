#pragma once

#include <QString>
#include <functional>

class QWidget;

// The six chart buttons of one system (duty cycle, payback, power required, energy usage,
// energy savings, CO2 emissions) in a row, named `namePrefix` followed by the short name
// of their sheet ("bibStp4_Over_" gives "bibStp4_Over_DutyCycl"). A click hands the sheet
// to `clicked`. The duty-cycle button is hidden while duty cycles are switched off.
QWidget *BuildSystemChartButtons(const QString &namePrefix, QWidget *parent,
                                 const std::function<void(const QString &sheet)> &clicked);
