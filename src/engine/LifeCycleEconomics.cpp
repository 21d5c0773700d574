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

// The rate range that counts, as factors 1 + r: (-99 %, 1,000,000 %]. A drive that pays
// for itself within days has a rate of return of tens of thousands of percent.
constexpr double LowestFactor = 0.01;
constexpr double HighestFactor = 10001;
// Flows whose sign changes more than once are searched in equal ratios of the factor; two
// roots closer than one step (0.17 %) cancel out, which only a contrived series produces.
constexpr int SearchSteps = 8000;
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

// One rate the search tries: its factor's logarithm and the factor's inverse.
struct TSearchPoint
{
    double logFactor = 0;
    double inverse = 1;
};

// The points the search tries, the same for every series: worked out once, as the search
// runs for every system shown and for the project.
const std::array<TSearchPoint, SearchSteps + 1> &SearchPoints()
{
    static const std::array<TSearchPoint, SearchSteps + 1> points = [] {
        std::array<TSearchPoint, SearchSteps + 1> p{};
        const double lowLog = std::log(LowestFactor);
        const double highLog = std::log(HighestFactor);
        const double step = (highLog - lowLog) / SearchSteps;
        for (int i = 0; i <= SearchSteps; ++i) {
            const double logFactor = i == SearchSteps ? highLog : lowLog + i * step;
            p[static_cast<std::size_t>(i)] = {logFactor, std::exp(-logFactor)};
        }
        return p;
    }();
    return points;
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

// Net present value as a polynomial in the inverse of the factor, by Horner's scheme: no
// division per year, as the search evaluates it thousands of times.
double ValueAtInverse(const std::vector<double> &flows, double inverse)
{
    double value = 0;
    for (auto flow = flows.rbegin(); flow != flows.rend(); ++flow)
        value = value * inverse + *flow;
    return value;
}

// Net present value at the factor e^logFactor.
double ValueAtLog(const std::vector<double> &flows, double logFactor)
{
    return ValueAtInverse(flows, std::exp(-logFactor));
}

// The rate between two factors (as logarithms) whose values differ in sign, the low one's
// value being `lowValue`. Halved in the factor's logarithm, so that a rate of 10,000 % is
// found as quickly and as exactly as one of 10 %.
double Bisect(const std::vector<double> &flows, double lowLog, double highLog, double lowValue)
{
    for (int i = 0; i < 200 && (std::exp(highLog) - std::exp(lowLog)) * 100 > IrrTolerance / 4;
         ++i) {
        const double middle = (lowLog + highLog) / 2;
        const double value = ValueAtLog(flows, middle);
        if (value == 0)
            return std::exp(middle) - 1;
        if ((value < 0) == (lowValue < 0)) {
            lowLog = middle;
            lowValue = value;
        } else {
            highLog = middle;
        }
    }
    return std::exp((lowLog + highLog) / 2) - 1;
}

// How often the sign changes from one non-zero flow to the next. By Descartes' rule of
// signs, the value as a polynomial in 1 / (1 + r) has at most that many roots above -100 %.
int SignChanges(const std::vector<double> &flows)
{
    int changes = 0;
    double previous = 0;
    for (const double flow : flows) {
        if (flow == 0)
            continue;
        if (previous != 0 && (flow < 0) != (previous < 0))
            ++changes;
        previous = flow;
    }
    return changes;
}

// Every rate of the range at which the value is 0, smallest first, as far as the search
// steps tell them apart.
std::vector<double> AllRoots(const std::vector<double> &flows)
{
    std::vector<double> roots;
    const std::array<TSearchPoint, SearchSteps + 1> &points = SearchPoints();
    double previousLog = 0;
    double previousValue = 0;
    bool havePrevious = false;
    for (int i = 0; i <= SearchSteps; ++i) {
        const double logFactor = points[static_cast<std::size_t>(i)].logFactor;
        const double value = ValueAtInverse(flows, points[static_cast<std::size_t>(i)].inverse);
        // The lowest end itself is outside the range.
        if (value == 0 && i > 0)
            roots.push_back(std::exp(logFactor) - 1);
        else if (havePrevious && value != 0 && (value < 0) != (previousValue < 0))
            roots.push_back(Bisect(flows, previousLog, logFactor, previousValue));
        if (value != 0) {
            previousLog = logFactor;
            previousValue = value;
            havePrevious = true;
        } else {
            havePrevious = false;
        }
    }
    return roots;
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

std::optional<double> InternalRateOfReturn(const std::vector<double> &flows, double nearPercent)
{
    if (std::any_of(flows.begin(), flows.end(), [](double f) { return !std::isfinite(f); }))
        return std::nullopt;
    const int changes = SignChanges(flows);
    if (changes == 0)
        return std::nullopt;
    if (changes == 1) {
        // One root at most: where the values at the two ends of the range differ in sign.
        const double lowLog = std::log(LowestFactor);
        const double highLog = std::log(HighestFactor);
        const double lowValue = ValueAtLog(flows, lowLog);
        const double highValue = ValueAtLog(flows, highLog);
        if (highValue == 0)
            return (HighestFactor - 1) * 100;
        if (lowValue == 0 || (lowValue < 0) == (highValue < 0))
            return std::nullopt;
        return Bisect(flows, lowLog, highLog, lowValue) * 100;
    }
    const std::vector<double> roots = AllRoots(flows);
    if (roots.empty())
        return std::nullopt;
    const double near = nearPercent / 100;
    const auto nearest = std::min_element(roots.begin(), roots.end(), [near](double a, double b) {
        return std::abs(a - near) < std::abs(b - near);
    });
    return *nearest * 100;
}

std::optional<double> DiscountedPayback(const std::vector<double> &flows, double ratePercent)
{
    if (std::any_of(flows.begin(), flows.end(), [](double f) { return !std::isfinite(f); }))
        return std::nullopt;
    if (flows.empty())
        return 0.0;
    const double factor = 1 + ratePercent / 100;
    double discount = 1;
    double running = flows[0];
    bool everNegative = running < 0;
    // The last return from below 0; none while the sum is below 0.
    std::optional<double> payback;
    for (std::size_t t = 1; t < flows.size(); ++t) {
        discount *= factor;
        const double next = running + flows[t] / discount;
        if (running < 0 && next >= 0)
            payback = static_cast<double>(t - 1) + (-running) / (next - running);
        if (next < 0) {
            everNegative = true;
            payback.reset();
        }
        running = next;
    }
    if (!everNegative)
        return 0.0;
    return payback;
}

TLifeCycleEconomics LifeCycleEconomics(const std::vector<double> &flows,
                                       const TEconomicsSettings &settings,
                                       double yearlyEnergySavings, double yearlyCo2Savings)
{
    TLifeCycleEconomics e;
    e.Settings = settings.Clamped();
    e.CashFlows = flows;
    e.Npv = NetPresentValue(flows, e.Settings.DiscountRate);
    e.Irr = InternalRateOfReturn(flows, e.Settings.DiscountRate);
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
