#pragma once

#include <array>
#include <cstdint>

// The calculation settings the project analysis hands to one system as a block.
struct TNrxAnalysisParameters
{
    static constexpr int MethodCount = 7;
    static constexpr int PointCount = 10;
    using TCurveTable = std::array<std::array<double, PointCount>, MethodCount>;

    // 0, 1, 2: the standard CO2 factors; 3: the custom one.
    std::int32_t CarbonMode = 0;
    std::array<double, 4> Co2Factors{};
    double PowerFactor = 0;
    bool CumulativePayback = false;
    bool PowerUnitKw = false;
    // Curve[method - 1][point - 1]: method 1 the AFD efficiency in percent, other methods
    // the ratio that divides the cube-law shaft power.
    TCurveTable Curve{};
};
