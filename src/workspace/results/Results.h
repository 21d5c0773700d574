#pragma once

#include "workspace/charts/ResultCharts.h"
#include "workspace/results/LifeCycleView.h"
#include "workspace/results/ResultTexts.h"
#include "workspace/results/SystemDataPage.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class TNrxEnergyProjectAnalysis;
class TNrxEnergySystemAnalysis;
class TParameterTable;
class TProject;

// What the results read from steps 1 and 2 of the workspace besides the parameter
// fields: the project name field, the step-2 "One-time" choice and the "KW"/"KVA" index.
struct TResultStepInputs
{
    QString projectName;
    bool oneTimeRebate = true;
    int kvaKwIndex = 0;
};

// The results of the workspace without widgets: every result label's text and colour,
// the result charts and the step-3 system data page, as the last ShowResults left them.
// The window copies them into its controls after each call (Changed tells when); the
// report reads the same texts and paints the same charts.
//
// Every figure is a getter of the system or project analysis; this class chooses units,
// scales and formats. Numbers use the locale separators of FormatNumber.
class TResults final : public QObject
{
    Q_OBJECT

public:
    // The methods the results compare: the present system against the drive.
    static constexpr int DriveMethod = 1;
    static constexpr int PresentMethod = 3;

    // Every system computes with the project's tariff (TProject::Utility).
    TResults(TProject &project, TNrxEnergyProjectAnalysis &analysis, QObject *parent = nullptr);

    // Installed by the workspace model, which reads steps 1 and 2. Without it the inputs
    // come from the project: its name, the project analysis's rebate interval and the
    // project's demand charge unit.
    std::function<TResultStepInputs()> StepInputs;

    // Fills every result label and chart for system `index` and the project. In a
    // multi-system project the step-2 values are first copied into that system and the
    // project. An invalid index or parameters that cannot be applied leave everything
    // as it was and return false.
    bool ShowResults(int index);
    // Every result label shows "N/A"; the charts keep what they show.
    void ResetResults();
    // The settings the results are shown with changed (currency, units, CO2 factors):
    // the system and the category last shown are shown again; nothing after a reset.
    void ShowAgain();
    // The step-3 "Main System Data: " page for a valid system: its rows by the system's
    // application and hours entry, then ShowResults. False for an invalid index.
    bool ShowSystemData(int index);
    // Everything shown returns to what a results object shows before its first call, so
    // that a system that cannot be shown is not read with the one shown before it.
    void Clear();
    // The category page of an application: its number of systems and their total motor
    // power with the power unit.
    void ShowCategory(int application);

    const TResultTexts &Texts() const { return texts_; }
    // The charts as the window shows them, with the choices of their lists.
    const TResultCharts &Charts() const { return charts_; }
    // The same charts in their default view, as the report prints them: what the window
    // last showed has no say on paper.
    const TResultCharts &PrintedCharts() const { return printedCharts_; }
    const TSystemDataPage &SystemDataPage() const { return systemDataPage_; }
    // The life-cycle economics of the shown system and of the project, with the program
    // setup's economics settings.
    const TLifeCycleView &SystemLifeCycle() const { return systemLifeCycle_; }
    const TLifeCycleView &ProjectLifeCycle() const { return projectLifeCycle_; }
    // The system calculation's utility rebates of years 2 to 5: shown while the system
    // incentive is offered and the shown system's incentive is yearly.
    bool YearlyRebateRowsVisible() const { return yearlyRebateRows_; }
    // The system calculation's row of demand savings: shown while the shown system saves
    // on demand charges in any year, since the totals below it include those savings.
    bool DemandSavingsRowVisible() const { return demandSavingsRow_; }

    // The "Show values:" and "X-axis Max:" lists of the chart named `chartName`.
    void SelectValues(const QString &chartName, int index);
    void SelectYears(const QString &chartName, int index);
    // Both payback charts' "X-axis Max:" lists show their fifth entry, "5 Years".
    void ResetPaybackAxes();

Q_SIGNALS:
    // Anything shown changed.
    void Changed();

private:
    TResultStepInputs CurrentStepInputs() const;
    void FillIdentificationTexts(const TNrxEnergySystemAnalysis &system, int index);
    void FillSystemDataTexts(const TNrxEnergySystemAnalysis &system);
    void FillDutyCycleTexts(const TNrxEnergySystemAnalysis &system);
    void FillEnergyTexts(const TNrxEnergySystemAnalysis &system);
    void FillCo2Texts(const TNrxEnergySystemAnalysis &system);
    void FillMoneyTexts(const TNrxEnergySystemAnalysis &system);
    void FillCharts(const TNrxEnergySystemAnalysis &system, const QString &projectName);
    void FillLifeCycle(const TNrxEnergySystemAnalysis &system, const QString &projectName);
    QString CarbonFootprintText(const TNrxEnergySystemAnalysis &system) const;
    bool Metric() const;
    QString Currency(double value) const;

    TProject &project_;
    TNrxEnergyProjectAnalysis &analysis_;
    TResultTexts texts_;
    TResultCharts charts_;
    TResultCharts printedCharts_;
    TSystemDataPage systemDataPage_;
    TLifeCycleView systemLifeCycle_;
    TLifeCycleView projectLifeCycle_;
    bool yearlyRebateRows_ = false;
    // What ShowAgain shows again: 0 and none when nothing is shown.
    int shownSystem_ = 0;
    std::optional<int> shownCategory_;
    bool demandSavingsRow_ = false;
};
