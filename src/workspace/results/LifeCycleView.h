#pragma once

#include "engine/LifeCycleEconomics.h"
#include "workspace/charts/ChartDescription.h"

#include <QString>

// How the life-cycle figures are written: the project's currency and units.
struct TLifeCycleUnits
{
    QString currencySymbol;
    bool autoPowerUnit = false;
    bool metric = false;
};

// The "Life-Cycle Economics" figures of one system or of the project as the window and
// the report show them, with the chart of the cumulative discounted cash flow.
struct TLifeCycleView
{
    TLifeCycleEconomics economics;
    QString npv;
    // "—" when no rate qualifies, "> 1,000 %" above 1,000 %.
    QString irr;
    // "> N Years" when the drive does not pay back within the period.
    QString discountedPayback;
    QString lifetimeEnergy;
    QString lifetimeCo2;
    // The settings the figures were computed with, as one line.
    QString settings;
    TChartDescription chart;
};

// `title` heads the chart (the system's or the project's name).
TLifeCycleView BuildLifeCycleView(const TLifeCycleEconomics &economics,
                                  const TLifeCycleUnits &units, const QString &title);

// The value of each year 0..N of the chart: the running sum of discounted cash flows.
std::vector<double> CumulativeDiscountedFlows(const TLifeCycleEconomics &economics);
