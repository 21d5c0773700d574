#pragma once

#include <QString>

struct TChartDescription;

// The chart pictures of a run: 1 system payback, 2 duty cycle, 3 power required, 4 annual
// energy usage, 5 CO2 emissions, 6 annual energy savings (the chart choices G1 to G6),
// 7 the project payback.
inline constexpr int ChartPictureCount = 7;
inline constexpr int ProjectPaybackPicture = 7;
// The project's cumulative discounted cash flow of the optional economics page. Painted
// from its chart only: it has no file, as it prints on one page once.
inline constexpr int EconomicsPicture = ChartPictureCount + 1;

// The file of chart picture `number` in this run's temporary folder ("001WMR.svg" to
// "007WMR.svg"); empty for other numbers or without a temporary folder.
QString ChartPictureFileName(int number);

// Writes the chart pictures; the report's painting side implements it. The data side
// only decides when and which.
class IReportChartPictures
{
public:
    virtual ~IReportChartPictures() = default;

    // Writes picture `number` from `chart`; false when it could not be written, which
    // leaves the previous picture of that number in place.
    virtual bool Write(int number, const TChartDescription &chart) = 0;
};
