/*
 * Builds a flat, ordered list of named values as text from a program setup, so that two projects
 * can be compared entry by entry. Of fills it in a fixed order: inputs, then each system's fields,
 * then results. FirstDifference walks two lists side by side by position. Numbers go through
 * to_chars in their shortest round-tripping form, so equal texts mean equal values and any drift
 * in a saved or reread number shows up.
 */
#include "common/ProjectSnapshot.h"

#include "engine/LifeCycleEconomics.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "engine/NrxEnergySystemFields.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

// The loop bounds come from the analysis's own dimensions; PresentMethod picks the one method used
// for the per-system results in AddResults.
constexpr int Methods = TNrxEnergyProjectAnalysis::MethodCount;
constexpr int Columns = TNrxEnergyProjectAnalysis::ColumnCount;
constexpr int Points = TNrxEnergyProjectAnalysis::PointCount;
constexpr int PresentMethod = 3;

// The shortest text that reads back as the same number: equal texts, equal numbers.
template <typename TNumber> std::string Exact(TNumber value)
{
    // Without a format argument to_chars gives the shortest text that parses back to the same
    // value: for example 0.1 gives "0.1", not its full binary expansion.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// An absent value is written as "none", which no number's text can equal.
std::string Exact(const std::optional<double> &value)
{
    return value ? Exact(*value) : std::string("none");
}

std::string Text(const QString &text)
{
    return text.toStdString();
}

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

std::string Indexed(const char *name, int index)
{
    return std::string(name) + ' ' + std::to_string(index);
}

} // namespace

// The order of these three calls fixes each value's position, and FirstDifference compares by
// position, so two snapshots line up name for name.
TProjectSnapshot TProjectSnapshot::Of(const TProgramSetup &setup)
{
    TProjectSnapshot snapshot;
    snapshot.AddInputs(setup);
    snapshot.AddSystems(setup);
    snapshot.AddResults(setup);
    return snapshot;
}

std::string TProjectSnapshot::FirstDifference(const TProjectSnapshot &other) const
{
    // Only the shared prefix is compared first. For example, 120 values against 121 with the first
    // 120 equal gives "number of values: 120 | 121". A differing name is reported like a differing
    // value, because after a shift every later pair would hold different entries.
    const std::size_t common = std::min(values_.size(), other.values_.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto &[name, value] = values_[i];
        const auto &[otherName, otherValue] = other.values_[i];
        if (name != otherName || value != otherValue)
            return name + ": " + value + " | " + otherName + ": " + otherValue;
    }
    if (values_.size() != other.values_.size())
        return "number of values: " + std::to_string(values_.size()) + " | " +
               std::to_string(other.values_.size());
    return {};
}

void TProjectSnapshot::Add(std::string name, std::string value)
{
    values_.emplace_back(std::move(name), std::move(value));
}

void TProjectSnapshot::AddInputs(const TProgramSetup &setup)
{
    const TProject &project = setup.Project();
    // A file of the oldest generation leaves the type undefined, which works as a single
    // system and is saved as one.
    Add("multi-system", Flag(project.IsMultiSystem()));
    const TCustomerInfo &customer = project.Customer;
    // The array holds pointers into customer, so no text is copied; its 13 entries are all filled
    // and each is dereferenced below.
    const std::array<std::pair<const char *, const QString *>, 13> customerTexts = {{
        {"ProjectName", &customer.ProjectName},
        {"Contact", &customer.Contact},
        {"Company", &customer.Company},
        {"Title", &customer.Title},
        {"Address", &customer.Address},
        {"City", &customer.City},
        {"StateCode", &customer.StateCode},
        {"Zip", &customer.Zip},
        {"Country", &customer.Country},
        {"TelArea", &customer.TelArea},
        {"TelNum", &customer.TelNum},
        {"FaxNum", &customer.FaxNum},
        {"Email", &customer.Email},
    }};
    for (const auto &[name, text] : customerTexts)
        Add(name, Text(*text));

    const TUtilityInfo &utility = project.Utility;
    Add("UtilityName", Text(utility.UtilityName));
    Add("UtilityRate", Exact(utility.UtilityRate));
    Add("UtilityAlternateRate", Exact(utility.UtilityAlternateRate));
    Add("DemandCharge", Exact(utility.DemandCharge));
    Add("DemandChargeUnit", std::to_string(utility.DemandChargeUnit));

    const TProjectGlobals &globals = project.Globals;
    Add("CurrencyMode", std::to_string(globals.CurrencyMode));
    Add("CustomCurrency", Text(globals.CustomCurrency));
    Add("DimensionMode", std::to_string(globals.DimensionMode));
    Add("CarbonFootprintTitle", Text(globals.CarbonFootprintTitle));
    Add("Custom1Selected", Flag(globals.Custom1Selected));
    Add("Custom2Selected", Flag(globals.Custom2Selected));
    Add("Custom1Title", Text(globals.Custom1Title));
    Add("Custom2Title", Text(globals.Custom2Title));

    const TNrxEnergyProjectAnalysis &analysis = setup.Analysis();
    Add("PowerUnitKw", Flag(analysis.PowerUnitKw()));
    Add("CarbonMode", std::to_string(analysis.CarbonMode()));
    // Carbon modes are read from 0, while the applications, methods and points below are read from
    // 1.
    for (int mode = 0; mode < TNrxEnergyProjectAnalysis::CarbonModeCount; ++mode)
        Add(Indexed("Co2Factor", mode), Exact(analysis.Co2Factor(mode)));
    Add("PowerFactor", Exact(analysis.PowerFactor()));
    Add("CumulativePayback", Flag(analysis.CumulativePayback()));
    Add("IncentiveRebate", Exact(analysis.IncentiveRebate()));
    Add("IncentiveRebateInterval", std::to_string(analysis.IncentiveRebateInterval()));
    for (int application = 1; application <= TNrxEnergyProjectAnalysis::ApplicationCount;
         ++application) {
        for (int method = 1; method <= Methods; ++method) {
            // Every application, method and point is recorded under names such as "curve 2/3/5".
            for (int point = 1; point <= Points; ++point)
                Add("curve " + std::to_string(application) + '/' + std::to_string(method) + '/' +
                        std::to_string(point),
                    Exact(analysis.CurveValue(application, method, point)));
        }
    }

    const TParameterTable &parameters = setup.Parameters();
    // Only parameters owned by the program setup are recorded; all others stay out of the
    // comparison.
    for (const int id : parameters.Ids()) {
        if (parameters.Owner(id) == TParameterOwner::ProgramSetup)
            Add(Indexed("parameter", id), Exact(parameters.Value(id)));
    }
}

void TProjectSnapshot::AddSystems(const TProgramSetup &setup)
{
    const TNrxEnergyProjectAnalysis &analysis = setup.Analysis();
    Add("SystemCount", std::to_string(analysis.SystemCount()));
    // The count is recorded before the systems, so a lost or extra system also shows as a
    // difference of SystemCount.
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        const TNrxEnergySystem &system = *analysis.System(slot);
        const std::string prefix = Indexed("system", slot) + ' ';
        for (const TSystemFieldInfo &field : SystemFields()) {
            // A per-point field is written once for each point, with the point appended, as in
            // "system 2 <name> 3". Any other field is written once, read with point 0, and its
            // name carries no number.
            const int first = field.PerPoint ? 1 : 0;
            const int last = field.PerPoint ? Points : 0;
            for (int point = first; point <= last; ++point) {
                std::string name = prefix + std::string(field.Name);
                if (field.PerPoint)
                    name += ' ' + std::to_string(point);
                // Amounts go through Exact and texts are kept as they are; any other kind is read
                // as an integer.
                switch (field.Kind) {
                case TSystemFieldKind::Amount:
                    Add(std::move(name), Exact(field.Amount(system, point)));
                    break;
                case TSystemFieldKind::Text:
                    Add(std::move(name), field.Text(system, point));
                    break;
                default:
                    Add(std::move(name), std::to_string(field.Integer(system, point)));
                    break;
                }
            }
        }
    }
}

void TProjectSnapshot::AddResults(const TProgramSetup &setup)
{
    const TNrxEnergyProjectAnalysis &analysis = setup.Analysis();
    // Totals are recorded for every method, and the cash-flow, rebate and demand totals for every
    // pair of method and column.
    for (int method = 1; method <= Methods; ++method) {
        const std::string suffix = " method " + std::to_string(method);
        Add("AnnualEnergyTotal" + suffix, Exact(analysis.AnnualEnergyTotal(method)));
        Add("EnergySavingsTotal" + suffix, Exact(analysis.EnergySavingsTotal(method)));
        Add("CostSavingsTotal" + suffix, Exact(analysis.CostSavingsTotal(method)));
        Add("TotalSavingsTotal" + suffix, Exact(analysis.TotalSavingsTotal(method)));
        Add("AnnualCo2Total" + suffix, Exact(analysis.AnnualCo2Total(method)));
        Add("Co2SavingsTotal" + suffix, Exact(analysis.Co2SavingsTotal(method)));
        Add("PaybackTotal" + suffix, Exact(analysis.PaybackTotal(method)));
        for (int column = 1; column <= Columns; ++column) {
            const std::string at = suffix + " column " + std::to_string(column);
            Add("NetCashFlowTotal" + at, Exact(analysis.NetCashFlowTotal(method, column)));
            Add("RebatesTotal" + at, Exact(analysis.RebatesTotal(method, column)));
            Add("DemandSavingsColumnTotal" + at,
                Exact(analysis.DemandSavingsColumnTotal(method, column)));
        }
    }
    // Project economics are derived from the analysis and the setup's economics values; only NPV,
    // IRR and discounted payback are kept.
    const TLifeCycleEconomics project = ProjectEconomics(analysis, setup.Economics());
    Add("Npv", Exact(project.Npv));
    Add("Irr", Exact(project.Irr));
    Add("DiscountedPayback", Exact(project.DiscountedPayback));
    // Per-system results are taken for PresentMethod only, and each name is prefixed with "system
    // N ".
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        const TNrxEnergySystemAnalysis &system = *analysis.System(slot);
        const std::string prefix = Indexed("system", slot) + ' ';
        Add(prefix + "TotalSavingsAllUnits", Exact(system.TotalSavingsAllUnits(PresentMethod)));
        Add(prefix + "Payback", Exact(system.Payback(PresentMethod)));
        Add(prefix + "Npv", Exact(SystemEconomics(system, setup.Economics()).Npv));
    }
}
