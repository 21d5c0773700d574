#include "engine/LifeCycleEconomics.h"

#include "engine/NrxEnergyProjectAnalysis.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The present system against the drive.
constexpr int PresentMethod = 3;
// Payback columns: year 1 and year 2.
constexpr int FirstYear = 2;
constexpr int SecondYear = 3;

// The rate range that counts, as factors 1 + r: (-99 %, 1000 %].
constexpr double LowestFactor = 0.01;
constexpr double HighestFactor = 11;
// The search steps through the range in equal ratios; a root pair closer than one step
// cancels out, which at this resolution only a contrived flow series produces.
constexpr int SearchSteps = 4000;
// In percent.
constexpr double IrrTolerance = 1e-6;

double Bounded(double value, double minimum, double maximum, double fallback)
{
    if (std::isnan(value))
        return fallback;
    // The settings carry one decimal.
    return std::round(std::clamp(value, minimum, maximum) * 10) / 10;
}

// Net present value at rate r (a fraction, not percent).
double ValueAt(const std::vector<double> &flows, double r)
{
    const double factor = 1 + r;
    double sum = 0;
    double discount = 1;
    for (double flow : flows) {
        sum += flow / discount;
        discount *= factor;
    }
    return sum;
}

// The rates the search tries, the same for every series: worked out once, as the search
// runs for every system shown and for the project.
const std::array<double, SearchSteps + 1> &SearchRates()
{
    static const std::array<double, SearchSteps + 1> rates = [] {
        std::array<double, SearchSteps + 1> r{};
        const double lowLog = std::log(LowestFactor);
        const double step = (std::log(HighestFactor) - lowLog) / SearchSteps;
        for (int i = 0; i < SearchSteps; ++i)
            r[static_cast<std::size_t>(i)] = std::exp(lowLog + i * step) - 1;
        r[SearchSteps] = HighestFactor - 1;
        return r;
    }();
    return rates;
}

// (1 + e)^(t-1) for t = 1..N, at index t.
std::vector<double> Growth(const TEconomicsSettings &s)
{
    std::vector<double> growth(static_cast<std::size_t>(s.Years) + 1);
    const double factor = 1 + s.Escalation / 100;
    for (int t = 1; t <= s.Years; ++t)
        growth[static_cast<std::size_t>(t)] = std::pow(factor, t - 1);
    return growth;
}

// The flows of `inputs` with the growth of Growth(); its size gives the years.
std::vector<double> FlowsWith(const TCashFlowInputs &inputs, const std::vector<double> &growth)
{
    std::vector<double> flows(growth.size());
    // A yearly rebate belongs to years 1..N; only the rest of year 1's rebates is one-time.
    flows[0] = -inputs.Costs + inputs.FirstYearRebates - inputs.YearlyRebates;
    for (std::size_t t = 1; t < flows.size(); ++t)
        flows[t] = inputs.Savings * growth[t] + inputs.YearlyRebates;
    return flows;
}

double Bisect(const std::vector<double> &flows, double low, double high, double lowValue)
{
    for (int i = 0; i < 200 && (high - low) * 100 > IrrTolerance / 4; ++i) {
        const double middle = (low + high) / 2;
        const double value = ValueAt(flows, middle);
        if (value == 0)
            return middle;
        if ((value < 0) == (lowValue < 0)) {
            low = middle;
            lowValue = value;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

} // namespace

TEconomicsSettings TEconomicsSettings::Clamped() const
{
    TEconomicsSettings s;
    s.Years = std::clamp(Years, MinimumYears, MaximumYears);
    s.DiscountRate =
        Bounded(DiscountRate, MinimumDiscountRate, MaximumDiscountRate, DefaultDiscountRate);
    s.Escalation = Bounded(Escalation, MinimumEscalation, MaximumEscalation, DefaultEscalation);
    return s;
}

std::vector<double> CashFlows(const TCashFlowInputs &inputs, const TEconomicsSettings &settings)
{
    return FlowsWith(inputs, Growth(settings.Clamped()));
}

double NetPresentValue(const std::vector<double> &flows, double ratePercent)
{
    return ValueAt(flows, ratePercent / 100);
}

std::optional<double> InternalRateOfReturn(const std::vector<double> &flows)
{
    if (std::all_of(flows.begin(), flows.end(), [](double f) { return f == 0; }))
        return std::nullopt;
    const std::array<double, SearchSteps + 1> &rates = SearchRates();
    double previousRate = 0;
    double previousValue = 0;
    bool havePrevious = false;
    for (int i = 0; i <= SearchSteps; ++i) {
        const double rate = rates[static_cast<std::size_t>(i)];
        const double value = ValueAt(flows, rate);
        if (std::isnan(value))
            return std::nullopt;
        // The lowest end itself is outside the range.
        if (value == 0 && i > 0)
            return rate * 100;
        if (havePrevious && value != 0 && (value < 0) != (previousValue < 0))
            return Bisect(flows, previousRate, rate, previousValue) * 100;
        if (value != 0) {
            previousRate = rate;
            previousValue = value;
            havePrevious = true;
        }
    }
    return std::nullopt;
}

std::optional<double> DiscountedPayback(const std::vector<double> &flows, double ratePercent)
{
    if (flows.empty() || flows[0] >= 0)
        return 0.0;
    const double factor = 1 + ratePercent / 100;
    double discount = 1;
    double running = flows[0];
    for (std::size_t t = 1; t < flows.size(); ++t) {
        discount *= factor;
        const double next = running + flows[t] / discount;
        if (next >= 0)
            return static_cast<double>(t - 1) + (-running) / (next - running);
        running = next;
    }
    return std::nullopt;
}

TLifeCycleEconomics LifeCycleEconomics(const std::vector<double> &flows,
                                       const TEconomicsSettings &settings,
                                       double yearlyEnergySavings, double yearlyCo2Savings)
{
    TLifeCycleEconomics e;
    e.Settings = settings.Clamped();
    e.CashFlows = flows;
    e.Npv = NetPresentValue(flows, e.Settings.DiscountRate);
    e.Irr = InternalRateOfReturn(flows);
    e.DiscountedPayback = DiscountedPayback(flows, e.Settings.DiscountRate);
    e.LifetimeEnergySavings = yearlyEnergySavings * e.Settings.Years;
    e.LifetimeCo2Savings = yearlyCo2Savings * e.Settings.Years;
    return e;
}

namespace {

std::vector<double> SystemFlows(const TNrxEnergySystemAnalysis &system,
                                const std::vector<double> &growth)
{
    TCashFlowInputs inputs;
    inputs.Costs = system.EquipmentAndInstallationColumnAllUnits(PresentMethod, FirstYear);
    inputs.Savings = system.EnergySavingsColumnAllUnits(PresentMethod, FirstYear) +
                     system.DemandSavingsColumnAllUnits(PresentMethod, FirstYear);
    inputs.FirstYearRebates = system.RebatesColumnAllUnits(PresentMethod, FirstYear);
    inputs.YearlyRebates = system.RebatesColumnAllUnits(PresentMethod, SecondYear);
    return FlowsWith(inputs, growth);
}

} // namespace

TLifeCycleEconomics SystemEconomics(const TNrxEnergySystemAnalysis &system,
                                    const TEconomicsSettings &settings)
{
    return LifeCycleEconomics(SystemFlows(system, Growth(settings.Clamped())), settings,
                              system.EnergySavingsAllUnits(PresentMethod),
                              system.Co2SavingsAllUnits(PresentMethod));
}

TLifeCycleEconomics ProjectEconomics(const TNrxEnergyProjectAnalysis &analysis,
                                     const TEconomicsSettings &settings)
{
    // The project's own rebate, placed as in its payback table: one-time in year 0,
    // yearly in every year.
    TCashFlowInputs incentive;
    incentive.FirstYearRebates = analysis.IncentiveRebateColumn(PresentMethod, FirstYear);
    incentive.YearlyRebates = analysis.IncentiveRebateColumn(PresentMethod, SecondYear);
    const std::vector<double> growth = Growth(settings.Clamped());
    std::vector<double> flows = FlowsWith(incentive, growth);
    for (int k = 1; k <= analysis.SystemCount(); ++k) {
        if (const TNrxEnergySystemAnalysis *system = analysis.System(k)) {
            const std::vector<double> own = SystemFlows(*system, growth);
            for (std::size_t t = 0; t < flows.size(); ++t)
                flows[t] += own[t];
        }
    }
    return LifeCycleEconomics(flows, settings, analysis.EnergySavingsTotal(PresentMethod),
                              analysis.Co2SavingsTotal(PresentMethod));
}
