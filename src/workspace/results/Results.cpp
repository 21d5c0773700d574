#include "workspace/results/Results.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ParameterTable.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "workspace/results/ResultFormat.h"

namespace {

// The step-2 parameters that a multi-system project copies into the shown system.
constexpr int UtilityRateId = 4;
constexpr int AlternateRateId = 5;
constexpr int DemandChargeId = 6;
constexpr int IncentiveRebateId = 7;
// The editor's field of the demand charge rebate: read with the others, never copied.
constexpr int DemandChargeRebateId = 13;

} // namespace

TResults::TResults(TProject &project, TNrxEnergyProjectAnalysis &analysis,
                   TParameterTable *parameters, QObject *parent)
    : QObject(parent), project_(project), analysis_(analysis), parameters_(parameters),
      charts_(DesignResultCharts()), printedCharts_(charts_),
      systemDataPage_(BuildSystemDataPage(nullptr, FeatureSwitches()))
{
}

TResultStepInputs TResults::CurrentStepInputs() const
{
    if (StepInputs)
        return StepInputs();
    TResultStepInputs inputs;
    inputs.projectName = project_.Customer.ProjectName;
    inputs.oneTimeRebate = analysis_.IncentiveRebateInterval() == 1;
    inputs.kvaKwIndex = project_.Utility.DemandChargeUnit;
    return inputs;
}

// The step-2 values are held once for the project but stored per system, so the shown
// system takes them before its results are read. Through the setters, so that its
// cached results are dropped; the project is not marked modified. The demand charge
// rebate is each system's own: its field holds whichever system the editor loaded last,
// and copying it would give the shown system another's rebate, and save it so.
void TResults::CopyStepValuesIntoSystem(int index, const TResultStepInputs &inputs)
{
    analysis_.SetIncentiveRebateInterval(inputs.oneTimeRebate ? 1 : 0);
    TNrxEnergySystemAnalysis *system = analysis_.System(index);
    if (parameters_ != nullptr) {
        TParameterTable &parameters = *parameters_;
        for (int id : {AlternateRateId, DemandChargeId, DemandChargeRebateId, IncentiveRebateId,
                       UtilityRateId})
            parameters.SetValue(id, parameters.ReadField(id, 0.0f));
        analysis_.SetIncentiveRebate(parameters.Value(IncentiveRebateId));
        if (system != nullptr) {
            system->SetUtilityAlternateRate(parameters.Value(AlternateRateId));
            system->SetDemandCharge(parameters.Value(DemandChargeId));
        }
    }
    if (system == nullptr)
        return;
    system->SetDemandChargeUnit(inputs.kvaKwIndex);
    if (parameters_ != nullptr)
        system->SetUtilityRate(parameters_->Value(UtilityRateId));
}

bool TResults::ShowResults(int index)
{
    const TResultStepInputs inputs = CurrentStepInputs();
    if (project_.IsMultiSystem())
        CopyStepValuesIntoSystem(index, inputs);
    if (!analysis_.IsValidSlot(index) || !analysis_.ApplySystemParameters(index))
        return false;
    // The project totals read every system, so every system takes its parameters first,
    // whatever filled its slot (an import assigns inputs only). Unchanged parameters
    // cost a comparison.
    for (int slot = 1; slot <= analysis_.SystemCount(); ++slot)
        analysis_.ApplySystemParameters(slot);
    const TNrxEnergySystemAnalysis &system = *analysis_.System(index);

    yearlyRebateRows_ =
        !IsDisabled(TFeature::MotorPowerRebate) && system.MotorPowerRebateInterval() == 0;
    texts_.Set(QStringLiteral("Co2LabelMain"), CarbonFootprintText(system));
    FillIdentificationTexts(system, index);
    FillSystemDataTexts(system);
    FillDutyCycleTexts(system);
    FillEnergyTexts(system);
    FillCo2Texts(system);
    FillMoneyTexts(system);
    FillCharts(system, inputs.projectName);
    FillLifeCycle(system, inputs.projectName);
    Q_EMIT Changed();
    return true;
}

void TResults::ResetResults()
{
    texts_.Reset();
    demandSavingsRow_ = false;
    systemLifeCycle_ = {};
    projectLifeCycle_ = {};
    Q_EMIT Changed();
}

bool TResults::ShowSystemData(int index)
{
    if (!analysis_.IsValidSlot(index))
        return false;
    systemDataPage_ = BuildSystemDataPage(analysis_.System(index), FeatureSwitches());
    if (!ShowResults(index))
        Q_EMIT Changed();
    return true;
}

void TResults::Clear()
{
    texts_ = TResultTexts{};
    charts_ = DesignResultCharts();
    printedCharts_ = charts_;
    systemDataPage_ = BuildSystemDataPage(nullptr, FeatureSwitches());
    yearlyRebateRows_ = false;
    demandSavingsRow_ = false;
    systemLifeCycle_ = {};
    projectLifeCycle_ = {};
    Q_EMIT Changed();
}

void TResults::ShowCategory(int application)
{
    int count = 0;
    double power = 0;
    for (int slot = 1; slot <= analysis_.SystemCount(); ++slot) {
        const TNrxEnergySystemAnalysis *system = analysis_.System(slot);
        if (system == nullptr || system->ApplicationType() != application)
            continue;
        ++count;
        power += analysis_.PowerUnitKw() ? system->MotorPowerKw() : system->MotorPowerHp();
    }
    const QString unit = analysis_.PowerUnitKw() ? QStringLiteral("kW") : QStringLiteral("HP");
    texts_.Set(QStringLiteral("lblApplTypeAggr_NumbOfSyst_Valu"), NumberText(count, 0));
    texts_.Set(QStringLiteral("lblApplTypeAggr_TotlPowr_Valu"),
               OneOrNoDecimalsText(power) + u' ' + unit);
    Q_EMIT Changed();
}

void TResults::SelectValues(const QString &chartName, int index)
{
    if (TChartDescription *chart = charts_.Chart(chartName)) {
        SelectChartValues(*chart, index);
        Q_EMIT Changed();
    }
}

void TResults::SelectYears(const QString &chartName, int index)
{
    if (TChartDescription *chart = charts_.Chart(chartName)) {
        SelectChartYears(*chart, index);
        Q_EMIT Changed();
    }
}

void TResults::ResetPaybackAxes()
{
    constexpr int FiveYears = 4;
    SelectChartYears(charts_.payback, FiveYears);
    SelectChartYears(charts_.projectPayback, FiveYears);
    Q_EMIT Changed();
}

QString TResults::CarbonFootprintText(const TNrxEnergySystemAnalysis &system) const
{
    QString fuel;
    switch (analysis_.CarbonMode()) {
    case 1:
        fuel = QStringLiteral("Natural Gas");
        break;
    case 2:
        fuel = QStringLiteral("Oil");
        break;
    case 3:
        fuel = project_.Globals.CarbonFootprintTitle.isEmpty()
                   ? QStringLiteral("User Defined")
                   : project_.Globals.CarbonFootprintTitle;
        break;
    default:
        fuel = QStringLiteral("Coal");
        break;
    }
    return QStringLiteral("Carbon Dioxide (CO2) savings estimation based on electricity produced "
                          "from ") +
           fuel + QStringLiteral(" at ") + NumberText(system.Co2Factor(), 3) +
           QStringLiteral(" of CO2/") + WeightName(Metric());
}

void TResults::FillLifeCycle(const TNrxEnergySystemAnalysis &system, const QString &projectName)
{
    const TEconomicsSettings &settings = ProgramSetup().Economics();
    const TLifeCycleUnits units{project_.CurrencySymbol(), project_.Globals.AutoPowerUnit,
                                Metric()};
    systemLifeCycle_ = BuildLifeCycleView(SystemEconomics(system, settings), units,
                                          QString::fromStdString(system.SystemName()));
    projectLifeCycle_ =
        BuildLifeCycleView(ProjectEconomics(analysis_, settings), units, projectName);
}

bool TResults::Metric() const
{
    return project_.Globals.DimensionMode != 0;
}

QString TResults::Currency(double value) const
{
    return CurrencyText(project_.CurrencySymbol(), value);
}
