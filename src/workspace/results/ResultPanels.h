#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPrinter;
class TFanForm;
class TFeatureSwitches;
class TLifeCycleGroup;
class TResultChartWidget;
class TResults;
class TStep4OverviewPanel;
class TSystemCalculationPanel;
struct TChartDescription;

// The results side of the workspace window: the step-4 overview with its chart bars, the
// system calculation, and the seven chart sheets of the two chart views, placed into the
// window and kept up to date with the results.
//
// It follows the results' Changed signal for as long as both live. The buttons are announced as
// signals, for the workspace flow to act on; only "&Print Page" is handled here.
class TResultPanels final : public QObject
{
    Q_OBJECT

public:
    TResultPanels(TResults &results, TFanForm &form);
    ~TResultPanels() override;
    TResultPanels(const TResultPanels &) = delete;
    TResultPanels &operator=(const TResultPanels &) = delete;

    // Every label, list and chart as the results hold them now.
    void Refresh();
    // The rows and groups shown as `switches` have them.
    void ApplySwitches(const TFeatureSwitches &switches);

    TStep4OverviewPanel *Overview() const { return overview_; }
    TSystemCalculationPanel *SystemCalculation() const { return systemCalculation_; }
    // "Life-Cycle Economics" of the project (in the overview) and of the shown system (in
    // the system calculation).
    TLifeCycleGroup *ProjectLifeCycle() const { return projectLifeCycle_; }
    TLifeCycleGroup *SystemLifeCycle() const { return systemLifeCycle_; }
    // The chart sheet of that chart's design name ("PowerChart1"), or nullptr.
    TResultChartWidget *ChartWidget(const QString &chartName) const;
    QComboBox *DefinedSystems() const;
    QLabel *ProjectName() const;

    // The chart of the active sheet of the chart view shown now; nullptr while neither
    // chart view is shown.
    const TChartDescription *ShownChart() const;
    // "&Print Page": with a chart view shown, asks for the printer and prints its active
    // chart on one page. Nothing happens while no chart view is shown or when the user
    // cancels.
    void PrintPage();
    // Asks the user for the printer; true to print. The printer dialog unless replaced
    // (tests print into a file).
    std::function<bool(QPrinter &printer)> ConfirmPrinter;

signals:
    // A chart button of the overview or the system calculation: the sheet it shows.
    void SystemChartRequested(const QString &sheet);
    // "&Payback Graph Total Project".
    void ProjectPaybackRequested();
    // "&System Calculation".
    void SystemCalculationRequested();
    // "&Edit/View System".
    void EditSystemRequested();
    // The carbon-footprint settings button.
    void CarbonFootprintSettingsRequested();
    void ExportResultsRequested();
    // "&Go Back" of either chart view.
    void ChartViewClosed();

private:
    void InstallCharts();
    void ConnectChartViewButtons();
    void InstallLifeCycleGroups();

    TResults &results_;
    TFanForm &form_;
    TStep4OverviewPanel *overview_ = nullptr;
    TSystemCalculationPanel *systemCalculation_ = nullptr;
    TLifeCycleGroup *projectLifeCycle_ = nullptr;
    TLifeCycleGroup *systemLifeCycle_ = nullptr;
    std::vector<TResultChartWidget *> charts_;
};
