#pragma once

#include "project/ParameterDefinitions.h"
#include "project/ProjectFileSections.h"

#include <QString>
#include <array>
#include <optional>

// Project settings a file holds, gathered while reading; the program takes them when it
// opens the file (TProgramSetup::ApplyFileSettings). A setting the file lacks stays empty.
struct TStagedFileSettings
{
    using TTable = std::array<double, 10>;

    std::optional<bool> PowerUnitKw;
    std::optional<int> CurrencyMode;
    std::optional<QString> CustomCurrency;
    std::optional<int> DimensionMode;
    std::optional<int> CarbonMode;
    std::optional<QString> CarbonFootprintTitle;
    // In the order of Co2FactorIds.
    std::array<std::optional<double>, Co2FactorIds.size()> Co2Factors;
    std::optional<double> DriveEfficiency;
    // Indexed by TEfficiencyTable.
    std::array<std::optional<TTable>, EfficiencyTableCount> Efficiency;
    std::optional<bool> Custom1Selected;
    std::optional<bool> Custom2Selected;
    // Start from the project's titles, so that a file without them keeps them.
    QString Custom1Title;
    QString Custom2Title;
};
