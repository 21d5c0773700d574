/*
 * TResults turns the project and its analysis into the results the window and report show: label
 * texts, charts, the step-3 system data page and the life-cycle views. ShowResults is the main
 * path. It applies the project tariff and every system's parameters, then fills each part for one
 * system, records it as shown and emits Changed. ShowAgain repeats the last category and system,
 * while ResetResults and Clear clear the shown state to different degrees. Every public method
 * that changes what is shown ends in one Changed signal.
 */
#include "workspace/results/Results.h"

#include "engine/FeatureSwitches.h"
#include "engine/NrxEnergyProjectAnalysis.h"
#include "project/ProgramSetup.h"
#include "project/Project.h"
#include "project/ProjectUtility.h"
#include "workspace/results/ResultFormat.h"

// Both chart sets start in the design state, and the data page starts without a system.
TResults::TResults(TProject &project, TNrxEnergyProjectAnalysis &analysis, QObject *parent)
    : QObject(parent), project_(project), analysis_(analysis), charts_(DesignResultCharts()),
      printedCharts_(charts_), systemDataPage_(BuildSystemDataPage(nullptr, FeatureSwitches()))
{
}

TResultStepInputs TResults::CurrentStepInputs() const
{
    // An installed StepInputs takes precedence. Otherwise oneTimeRebate is true only when the
    // analysis's rebate interval is 1.
    if (StepInputs)
        return StepInputs();
    TResultStepInputs inputs;
    inputs.projectName = project_.Customer.ProjectName;
    inputs.oneTimeRebate = analysis_.IncentiveRebateInterval() == 1;
    inputs.kvaKwIndex = project_.Utility.DemandChargeUnit;
    return inputs;
}

bool TResults::ShowResults(int index)
{
    // Read before anything changes, so the step inputs describe the state the call started from.
    const TResultStepInputs inputs = CurrentStepInputs();
    // The tariff is the project's: every system computes with it, whatever loaded or
    // imported a system since. Through the setters, so only a real change drops results.
    ApplyProjectUtility(project_.Utility, analysis_);
    // The tariff goes in first, so the parameters applied next compute with it. The shown index is
    // checked and applied before any other slot, so an invalid index returns false with no text
    // changed.
    if (!analysis_.IsValidSlot(index) || !analysis_.ApplySystemParameters(index))
        return false;
    // The project totals read every system, so every system takes its parameters first,
    // whatever filled its slot (an import assigns inputs only). Unchanged parameters
    // cost a comparison.
    for (int slot = 1; slot <= analysis_.SystemCount(); ++slot)
        analysis_.ApplySystemParameters(slot);
    const TNrxEnergySystemAnalysis &system = *analysis_.System(index);

    // Years 2 to 5 of the rebates show only while the motor power rebate feature is on and the
    // system's rebate interval is 0.
    yearlyRebateRows_ =
        !IsDisabled(TFeature::MotorPowerRebate) && system.MotorPowerRebateInterval() == 0;
    // FillCharts reads the SystemIdLabel, FlowType and SystemType texts, so it runs after the text
    // fillers.
    texts_.Set(QStringLiteral("Co2LabelMain"), CarbonFootprintText(system));
    FillIdentificationTexts(system, index);
    FillSystemDataTexts(system);
    FillDutyCycleTexts(system);
    FillEnergyTexts(system);
    FillCo2Texts(system);
    FillMoneyTexts(system);
    FillCharts(system, inputs.projectName);
    FillLifeCycle(system, inputs.projectName);
    // Set only after a successful fill; ShowAgain shows this slot again.
    shownSystem_ = index;
    Q_EMIT Changed();
    return true;
}

void TResults::ResetResults()
{
    // Unlike Clear, this keeps the charts, the system data page and yearlyRebateRows_.
    shownSystem_ = 0;
    shownCategory_.reset();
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
    // A successful ShowResults emits Changed itself. On failure the new data page still needs the
    // signal, so each call emits it once.
    if (!ShowResults(index))
        Q_EMIT Changed();
    return true;
}

void TResults::ShowAgain()
{
    // The category is shown first, then the system. A system that no longer shows is forgotten, so
    // the next ShowAgain skips it.
    if (shownCategory_)
        ShowCategory(*shownCategory_);
    if (shownSystem_ > 0 && !ShowResults(shownSystem_))
        shownSystem_ = 0;
}

void TResults::Clear()
{
    shownSystem_ = 0;
    shownCategory_.reset();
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
    // Counts the systems in slots 1 to SystemCount with this application, skipping empty slots,
    // and sums their motor power in the analysis's unit; e.g. two systems of 10 and 7.5 HP give 2
    // and 17.5 HP.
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
    shownCategory_ = application;
    texts_.Set(QStringLiteral("lblApplTypeAggr_NumbOfSyst_Valu"), NumberText(count, 0));
    texts_.Set(QStringLiteral("lblApplTypeAggr_TotlPowr_Valu"),
               OneOrNoDecimalsText(power) + u' ' + unit);
    Q_EMIT Changed();
}

void TResults::SelectValues(const QString &chartName, int index)
{
    // An unknown chart name changes nothing and emits no signal.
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
    // Index 4 is the list's fifth entry.
    constexpr int FiveYears = 4;
    SelectChartYears(charts_.payback, FiveYears);
    SelectChartYears(charts_.projectPayback, FiveYears);
    Q_EMIT Changed();
}

QString TResults::CarbonFootprintText(const TNrxEnergySystemAnalysis &system) const
{
    QString fuel;
    // Modes 1, 2 and 3 pick the fuel; any other value means coal. Mode 3 uses the project's title,
    // or "User Defined" when it is empty.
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
    // Both views share these units; only the economics and the name differ.
    const TLifeCycleUnits units{project_.CurrencySymbol(), project_.Globals.AutoPowerUnit,
                                Metric()};
    systemLifeCycle_ = BuildLifeCycleView(SystemEconomics(system, settings), units,
                                          QString::fromStdString(system.SystemName()));
    projectLifeCycle_ =
        BuildLifeCycleView(ProjectEconomics(analysis_, settings), units, projectName);
}

bool TResults::Metric() const
{
    // A DimensionMode of 0 means US units; any other value means metric.
    return project_.Globals.DimensionMode != 0;
}

QString TResults::Currency(double value) const
{
    return CurrencyText(project_.CurrencySymbol(), value);
}
