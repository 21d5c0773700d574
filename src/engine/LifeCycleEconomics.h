#pragma once

#include <optional>
#include <vector>

class TNrxEnergySystemAnalysis;
class TNrxEnergyProjectAnalysis;

// How the drive's life is valued: the analysis period, the cost of money and how fast
// energy prices rise. Values outside the limits are brought to the nearest limit.
struct TEconomicsSettings
{
    static constexpr int MinimumYears = 1;
    static constexpr int MaximumYears = 30;
    static constexpr int DefaultYears = 10;
    static constexpr double MinimumDiscountRate = 0;
    static constexpr double MaximumDiscountRate = 50;
    static constexpr double DefaultDiscountRate = 5.0;
    static constexpr double MinimumEscalation = -10;
    static constexpr double MaximumEscalation = 20;
    static constexpr double DefaultEscalation = 2.0;

    int Years = DefaultYears;
    // Percent per year.
    double DiscountRate = DefaultDiscountRate;
    double Escalation = DefaultEscalation;

    // The same settings within their limits and rounded to one decimal; a NaN takes the
    // default.
    TEconomicsSettings Clamped() const;
    bool operator==(const TEconomicsSettings &) const = default;
};

// What the first year of running with the drive brings, for all units together.
struct TCashFlowInputs
{
    double Costs = 0;            // equipment and installation
    double Savings = 0;          // energy and demand savings of year 1
    double FirstYearRebates = 0; // every rebate of year 1
    double YearlyRebates = 0;    // the part of them that comes again every year
};

// The life-cycle figures of one system or of the project.
struct TLifeCycleEconomics
{
    TEconomicsSettings Settings;
    // Year 0 (the purchase) to year N.
    std::vector<double> CashFlows;
    double Npv = 0;
    // Percent; none when no rate in (-99 %, 1,000,000 %] brings the value to 0.
    std::optional<double> Irr;
    // Years; none when the drive has not paid for itself by the end of the period.
    std::optional<double> DiscountedPayback;
    double LifetimeEnergySavings = 0;
    double LifetimeCo2Savings = 0;
};

// Year 0 pays the costs and gets the one-time rebates; years 1 to N get the savings,
// rising with the escalation from year 2 on, and the yearly rebates.
std::vector<double> CashFlows(const TCashFlowInputs &inputs, const TEconomicsSettings &settings);

// Sum of the flows of years 0..N discounted at `ratePercent`.
double NetPresentValue(const std::vector<double> &flows, double ratePercent);

// The rate in percent, within (-99 %, 1,000,000 %], at which the net present value of the
// flows (year 0 undiscounted, years 1 to N at their ends) is 0, found to 1e-6 percent.
// Flows whose sign changes once have one such rate at most. Flows whose sign changes again
// (costs at the end) may have several: the one nearest `nearPercent` (the discount rate)
// is the one that tells whether the drive earns more than money costs. None without one.
std::optional<double> InternalRateOfReturn(const std::vector<double> &flows, double nearPercent);

// When the running sum of discounted flows returns to 0 for good, in years, interpolated
// within the year: 0 when it is never below 0, none when it is below 0 at the end.
std::optional<double> DiscountedPayback(const std::vector<double> &flows, double ratePercent);

// Every figure of the flows. Lifetime savings are the yearly ones times the years.
TLifeCycleEconomics LifeCycleEconomics(const std::vector<double> &flows,
                                       const TEconomicsSettings &settings,
                                       double yearlyEnergySavings, double yearlyCo2Savings);

// The present system (method 3) replaced by the drive, for all units of the record.
TLifeCycleEconomics SystemEconomics(const TNrxEnergySystemAnalysis &system,
                                    const TEconomicsSettings &settings);

// The project: the systems' flows summed, plus the project's incentive rebate.
TLifeCycleEconomics ProjectEconomics(const TNrxEnergyProjectAnalysis &analysis,
                                     const TEconomicsSettings &settings);
