/*
 * Turns a project analysis into one JSON object by walking tables that pair a key with a getter
 * member pointer. For each system and each method it writes the scalar results, then one object
 * per point and one per column. It then writes the project totals per method. Method, point and
 * column indexes all run from 1 up to the analysis's counts. Only the present method adds an
 * Economics block, built by SystemEconomics or ProjectEconomics from the settings the caller
 * passes. A new result needs only a new row in the matching table, and the row's name becomes its
 * key.
 */
#include "ResultsJson.h"

#include "JsonWriter.h"
#include "engine/LifeCycleEconomics.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/Project.h"

#include <optional>

namespace {

using TSystem = TNrxEnergySystemAnalysis;
using TAnalysis = TNrxEnergyProjectAnalysis;

// The counts come from the analysis class, so the loops below stay in step with its indexing.
constexpr int Methods = TAnalysis::MethodCount;
constexpr int Points = TAnalysis::PointCount;
constexpr int Columns = TAnalysis::ColumnCount;
// The present system, whose replacement the life-cycle economics value.
constexpr int PresentMethod = 3;

// Pairs a key with a system getter that takes a method and a second index. ColumnResults uses it
// with a column index in that place.
struct TNamedPointResult
{
    const char16_t *name;
    double (TSystem::*getter)(int, int) const;
};

struct TNamedMethodResult
{
    const char16_t *name;
    double (TSystem::*getter)(int) const;
};

struct TNamedTotal
{
    const char16_t *name;
    // Used for project totals that take only a method.
    double (TAnalysis::*getter)(int) const;
};

struct TNamedColumnTotal
{
    const char16_t *name;
    double (TAnalysis::*getter)(int, int) const;
};

// Row order here is the key order inside each method object.
constexpr TNamedMethodResult MethodResults[] = {
    {u"AnnualEnergy", &TSystem::AnnualEnergy},
    {u"AnnualCost", &TSystem::AnnualCost},
    {u"AnnualCo2", &TSystem::AnnualCo2},
    {u"EnergySavings", &TSystem::EnergySavings},
    {u"CostSavings", &TSystem::CostSavings},
    {u"Co2Savings", &TSystem::Co2Savings},
    {u"DemandReduction", &TSystem::DemandReduction},
    {u"DemandSavings", &TSystem::DemandSavings},
    {u"DemandChargeRebateAmount", &TSystem::DemandChargeRebateAmount},
    {u"TotalSavings", &TSystem::TotalSavings},
    {u"Payback", &TSystem::Payback},
};

constexpr TNamedPointResult PointResults[] = {
    {u"FlowAt", &TSystem::FlowAt},
    {u"TimeAt", &TSystem::TimeAt},
    {u"ShaftPowerAt", &TSystem::ShaftPowerAt},
    {u"PowerAt", &TSystem::PowerAt},
    {u"HoursAt", &TSystem::HoursAt},
    {u"EnergyAt", &TSystem::EnergyAt},
    {u"HourlyCostAt", &TSystem::HourlyCostAt},
    {u"CostAt", &TSystem::CostAt},
    {u"Co2At", &TSystem::Co2At},
    {u"EnergyDifferenceAt", &TSystem::EnergyDifferenceAt},
};

// These getters take (method, column), which is why they share the point struct.
constexpr TNamedPointResult ColumnResults[] = {
    {u"EquipmentCostColumn", &TSystem::EquipmentCostColumn},
    {u"InstallationCostColumn", &TSystem::InstallationCostColumn},
    {u"EquipmentAndInstallationColumn", &TSystem::EquipmentAndInstallationColumn},
    {u"EnergySavingsColumn", &TSystem::EnergySavingsColumn},
    {u"DemandSavingsColumn", &TSystem::DemandSavingsColumn},
    {u"RebatesColumn", &TSystem::RebatesColumn},
    {u"TotalSavingsColumn", &TSystem::TotalSavingsColumn},
    {u"NetCashFlowColumn", &TSystem::NetCashFlowColumn},
};

constexpr TNamedTotal Totals[] = {
    {u"AnnualEnergyTotal", &TAnalysis::AnnualEnergyTotal},
    {u"AnnualCo2Total", &TAnalysis::AnnualCo2Total},
    {u"EnergySavingsTotal", &TAnalysis::EnergySavingsTotal},
    {u"CostSavingsTotal", &TAnalysis::CostSavingsTotal},
    {u"Co2SavingsTotal", &TAnalysis::Co2SavingsTotal},
    {u"TotalSavingsTotal", &TAnalysis::TotalSavingsTotal},
    {u"PaybackTotal", &TAnalysis::PaybackTotal},
};

constexpr TNamedColumnTotal ColumnTotals[] = {
    {u"EquipmentCostTotal", &TAnalysis::EquipmentCostTotal},
    {u"InstallationCostTotal", &TAnalysis::InstallationCostTotal},
    {u"EquipmentAndInstallationTotal", &TAnalysis::EquipmentAndInstallationTotal},
    {u"EnergySavingsColumnTotal", &TAnalysis::EnergySavingsColumnTotal},
    {u"DemandSavingsColumnTotal", &TAnalysis::DemandSavingsColumnTotal},
    {u"IncentiveRebateColumn", &TAnalysis::IncentiveRebateColumn},
    {u"RebatesTotal", &TAnalysis::RebatesTotal},
    {u"NetCashFlowTotal", &TAnalysis::NetCashFlowTotal},
};

// Keys are kept as char16_t literals so the tables can be constexpr. They become QStrings only
// when written.
QString Name(const char16_t *name)
{
    return QString::fromUtf16(name);
}

// An absent value is written as null rather than left out, so Irr and DiscountedPayback are always
// present as keys.
void OptionalNumber(TJsonWriter &json, const QString &name, const std::optional<double> &value)
{
    json.Key(name);
    if (value)
        json.Number(*value);
    else
        json.Null();
}

void WriteEconomics(TJsonWriter &json, const TLifeCycleEconomics &economics)
{
    json.Key(QStringLiteral("Economics"));
    json.BeginObject();
    // The settings are echoed so a reader knows which years and rates produced the figures below.
    json.Integer(QStringLiteral("Years"), economics.Settings.Years);
    json.Number(QStringLiteral("DiscountRate"), economics.Settings.DiscountRate);
    json.Number(QStringLiteral("Escalation"), economics.Settings.Escalation);
    json.Key(QStringLiteral("CashFlows"));
    json.BeginArray();
    // The array holds as many entries as economics.CashFlows holds.
    for (double flow : economics.CashFlows)
        json.Number(flow);
    json.EndArray();
    json.Number(QStringLiteral("Npv"), economics.Npv);
    OptionalNumber(json, QStringLiteral("Irr"), economics.Irr);
    OptionalNumber(json, QStringLiteral("DiscountedPayback"), economics.DiscountedPayback);
    json.Number(QStringLiteral("LifetimeEnergySavings"), economics.LifetimeEnergySavings);
    json.Number(QStringLiteral("LifetimeCo2Savings"), economics.LifetimeCo2Savings);
    json.EndObject();
}

void WriteMethod(TJsonWriter &json, const TSystem &system, int method,
                 const TEconomicsSettings &economics)
{
    json.BeginObject();
    json.Integer(QStringLiteral("Method"), method);
    for (const TNamedMethodResult &result : MethodResults)
        json.Number(Name(result.name), (system.*result.getter)(method));
    json.Key(QStringLiteral("Points"));
    json.BeginArray();
    // Points are numbered from 1 to Points inclusive, matching the getters' indexing.
    for (int point = 1; point <= Points; ++point) {
        json.BeginObject();
        for (const TNamedPointResult &result : PointResults)
            json.Number(Name(result.name), (system.*result.getter)(method, point));
        json.EndObject();
    }
    json.EndArray();
    json.Key(QStringLiteral("Columns"));
    json.BeginArray();
    for (int column = 1; column <= Columns; ++column) {
        json.BeginObject();
        for (const TNamedPointResult &result : ColumnResults)
            json.Number(Name(result.name), (system.*result.getter)(method, column));
        json.EndObject();
    }
    json.EndArray();
    // Only the present method (3) gets the economics of its replacement, computed per system from
    // the caller's settings.
    if (method == PresentMethod)
        WriteEconomics(json, SystemEconomics(system, economics));
    json.EndObject();
}

void WriteSystem(TJsonWriter &json, const TSystem &system, int slot,
                 const TEconomicsSettings &economics)
{
    json.BeginObject();
    json.Integer(QStringLiteral("Slot"), slot);
    json.String(QStringLiteral("SystemName"), QString::fromStdString(system.SystemName()));
    json.Integer(QStringLiteral("ApplicationType"), system.ApplicationType());
    json.Integer(QStringLiteral("FlowType"), system.FlowType());
    json.Integer(QStringLiteral("NumberOfSystems"), system.NumberOfSystems());
    // The share the drive's power follows, given for the systems that have one: the
    // results of a project without static heads read as they always have.
    if (const int share = system.EffectiveStaticHeadShare(); share != 0)
        json.Integer(QStringLiteral("StaticHeadShare"), share);
    json.Number(QStringLiteral("AnnualHours"), system.AnnualHours());
    json.Number(QStringLiteral("Co2Factor"), system.Co2Factor());
    json.Number(QStringLiteral("MotorPowerRebateAmount"), system.MotorPowerRebateAmount());
    json.Number(QStringLiteral("NetDriveCost"), system.NetDriveCost());
    json.Number(QStringLiteral("InstallationCost"), system.InstallationCost());
    json.Key(QStringLiteral("Methods"));
    json.BeginArray();
    // Every method from 1 to Methods is written, each as its own object tagged with its number.
    for (int method = 1; method <= Methods; ++method)
        WriteMethod(json, system, method, economics);
    json.EndArray();
    json.EndObject();
}

void WriteTotals(TJsonWriter &json, const TAnalysis &analysis, int method,
                 const TEconomicsSettings &economics)
{
    json.BeginObject();
    json.Integer(QStringLiteral("Method"), method);
    for (const TNamedTotal &total : Totals)
        json.Number(Name(total.name), (analysis.*total.getter)(method));
    json.Key(QStringLiteral("Columns"));
    json.BeginArray();
    for (int column = 1; column <= Columns; ++column) {
        json.BeginObject();
        for (const TNamedColumnTotal &total : ColumnTotals)
            json.Number(Name(total.name), (analysis.*total.getter)(method, column));
        json.EndObject();
    }
    json.EndArray();
    if (method == PresentMethod)
        WriteEconomics(json, ProjectEconomics(analysis, economics));
    json.EndObject();
}

} // namespace

QString ResultsJson(const TProject &project, const TNrxEnergyProjectAnalysis &analysis,
                    const TEconomicsSettings &economics)
{
    TJsonWriter json;
    json.BeginObject();
    json.Integer(QStringLiteral("ProjectType"), project.ProjectType);
    json.Integer(QStringLiteral("SystemCount"), analysis.SystemCount());
    json.Bool(QStringLiteral("PowerUnitKw"), analysis.PowerUnitKw());
    json.Key(QStringLiteral("Systems"));
    json.BeginArray();
    // Slots with no system are skipped, so Systems can hold fewer entries than SystemCount. Each
    // entry's Slot key tells which slot it came from.
    for (int slot = 1; slot <= analysis.SystemCount(); ++slot) {
        if (const TSystem *system = analysis.System(slot))
            WriteSystem(json, *system, slot, economics);
    }
    json.EndArray();
    json.Key(QStringLiteral("Totals"));
    json.BeginArray();
    // One totals object per method, with project-level economics on method 3 only.
    for (int method = 1; method <= Methods; ++method)
        WriteTotals(json, analysis, method, economics);
    json.EndArray();
    json.EndObject();
    return json.Text();
}
